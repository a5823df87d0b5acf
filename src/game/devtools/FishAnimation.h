#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/foundation/Singleton.h"

namespace nv {

// Builds a fish's movement clips from curve text files, so that a clip can be tried on a model without
// baking the fish again. The files lie under the data folder: TempFiles/FishAnimation/<fish id>/ani_swim.txt
// and its kin. A curve starts with a line holding "N" (its second field the property index, its third the
// bone path below the fish), and its keys follow as "time,value" lines.
class FishAnimation : public Singleton<FishAnimation> {
public:
    static constexpr std::array<const char*, 5> AnimateName___{"ani_swim", "ani_jump", "ani_splash",
                                                               "ani_scamper", "ani_jump_high"};
    static constexpr std::array<const char*, 4> AnimateName{"Swim", "Jump", "Splash", "Scamp"};
    static constexpr std::array<const char*, 10> kProperties{
        "m_LocalRotation.x", "m_LocalRotation.y", "m_LocalRotation.z", "m_LocalRotation.w",
        "m_LocalPosition.x", "m_LocalPosition.y", "m_LocalPosition.z", "m_LocalScale.x",
        "m_LocalScale.y",    "m_LocalScale.z"};

    // Reads the four clips onto the fish; without a reference model, loads the fish's model first and hands
    // it to the callback.
    void AddFishAnimation(const std::string& strID, Ref<Node> objReadFish, Callback<Ref<Node>> CallBack = {});
    void AddFishAnimation();
    // Returns whether the clip was added; a fish without its folder keeps its clips.
    bool ReadAnimateToFile(const std::string& strFishID, const std::string& strAnimateName, Ref<Node> objFish,
                           const std::string& strAnimateNewName);
    void SetWriteFish(Ref<Node> objWriteFish) { m_objWriteFish = std::move(objWriteFish); }
    void WriteAnimateToFile(const std::string&, const std::string&, Ref<Node>) {}

    static std::filesystem::path GetFileFolderPath(const std::string& strFishID);
    static std::filesystem::path GetFilePath(const std::string& strFishID, const std::string& strAnimateName);
    static void GetString(const std::string& strLine, bool bParent, std::string& strProperty,
                          std::string& strPath);
    // The property of an index, or with bExact the index of a property ("" for none).
    static std::string GetCryptProperty(const std::string& strContent, bool bExact);
    void ChangeBoneName(Node& tran);
    std::string GetCryptPath(const std::string& strPath) const;

    std::map<std::string, std::string> m_DicBoneName;
    std::string m_strFishID;
    Ref<Node> m_objReadFish;
    Ref<Node> m_objWriteFish;
};

// The test scene's control: "Read" puts the clips of the chosen fish on the scene's fish of that name.
class TestAnimate : public Component {
public:
    void Describe(Fields& fields) override { fields("m_nCurSel", m_nCurSel); }
    void Read();
    void WriteAnimations(Ref<Node> objFish);

    std::array<std::string, 5> m_strFishIDArr{"Fish_01_01_01", "Fish_01_03_14", "Fish_01_01_01",
                                              "Fish_01_01_01", "Fish_01_01_01"};
    int m_nCurSel = 0;
    Ref<Node> m_objReadFish;
    std::map<std::string, Ref<Node>> m_DicFishObj;

private:
    void OnStart() override;
};

// A button that opens the fish animation test scene, once.
class EnableFishAnimate : public Component {
public:
    void AddTestScene() {}

    std::string m_strAniamteScene = "TestFishAnimate";
    bool m_bInit = true;

private:
    void OnStart() override;
    Ref<Node> m_button;
};

}  // namespace nv
