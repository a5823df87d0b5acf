#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "game/fishing/actors/FishCtrl.h"

namespace nv {

// Test settings from a small JSON file under the data folder, the test fish of the current place, and the
// state of the fishing session's fish. With its fishing-test flag it adds the fishing simulation to its own
// object. A test scene carries it; the game's own start-up makes none.
class TestSwitch : public Component {
public:
    static inline bool bTestOn = false;
    static inline bool bTestFishID = false;
    static inline bool bTestSuccessFishing = false;
    static inline bool bTestFishing = true;

    // Makes an object "TestObject" with one, when there is none.
    static Ref<TestSwitch> Instance();
    static std::filesystem::path SettingsFile();  // TempFiles/TestFiles/TestSwitch.txt of the data folder

    // A missing file leaves every flag as it is; a missing key leaves its flag.
    void ReadFile();
    void UpdateFishID();
    const std::string& GetFishID() const { return m_strFishID; }
    // Appends a line to FishingData.txt in the test folder; a failure is swallowed.
    static void WriteAssertFile(const std::string& strContent);

    void Describe(Fields& fields) override { fields("FishIdx", FishIdx); }

    std::string m_strFishID;
    float m_fCastFactor = 0;
    FISH_STATE m_eFishState = FISH_STATE::InvalidState;
    int FishIdx = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Ref<TestSwitch> _instance;
};

// The fish ids that have test models, from a comma-separated text.
class TryFishOnBeta : public Component {
public:
    static Ref<TryFishOnBeta> Instance() { return _instance; }

    void SetFishText(const std::string& text);
    static bool IsAreadyFish(const std::string& fishId);
    static void To_String();

    void Describe(Fields& fields) override { fields("AreadyFishText", AreadyFishText); }

    std::string AreadyFishText;
    std::vector<std::string> _listFishAlready;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override { SetFishText(AreadyFishText); }

    static inline Ref<TryFishOnBeta> _instance;
};

}  // namespace nv
