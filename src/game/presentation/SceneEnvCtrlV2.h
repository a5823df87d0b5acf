#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace nv {

class DateTime;
class Light;

// The surroundings of the fishing scene: sky, scenery and light. Every ten minutes of the device's
// clock hold a day, a dusk and a night, which fade into each other and count for the equipment's
// bonuses. A challenge or a competition keeps its own fixed look while the time of day goes on.
class SceneEnvCtrlV2 : public Component {
public:
    enum class DayState { baitian, bangwan, wanshang };

    static inline Ref<SceneEnvCtrlV2> Instance;

    static DayState DayStateAt(const DateTime& clock);

    // The place's pictures: day, dusk, night, and an extra one for the shadow layer.
    void LoadOn(std::vector<TexturePtr> textures);

    // How much of day, dusk and night shows now; the three add up to 1.
    Vec3 HourShares() const { return m_shares; }

    void Describe(Fields& fields) override;

    DayState m_eCurrDayState = DayState::baitian;
    bool m_bNowNext = false;  // asks for the next time of day, and stops the clock from choosing

    Slot<Node> m_tmSkyParent{this, "m_tmSkyParent"};
    Slot<Node> m_tmStageParent{this, "m_tmStageParent"};

private:
    struct Lighting {
        Color mainColor;
        float mainIntensity = 0;
        float dusk = 0;  // the point lights
        float night = 0;
    };

    struct CrossFade {
        Lighting from;
        Lighting to;
        Vec3 fromShares;
        float progress = 0;
    };

    void OnCreate() override;
    void OnStart() override { StartRoutine(Opening()); }
    void OnUpdate() override;
    Routine Opening();

    // SceneEnvCtrlV2_SetUp.cpp
    void CreateMaterials();
    void PlaceScenery();
    void DressForChallenge();
    void DressForCompetition();
    void ShowPictures(const TexturePtr& sky, const TexturePtr& stage);

    void DriftSky();
    void ChangeDayState(DayState state);
    // Puts the pictures of a coming time of day up ahead of it.
    void PutUpAhead(DayState state) const;
    void AdvanceFade(float step);
    Lighting LightingOf(DayState state) const;
    void ApplyLighting(const Lighting& lighting);
    void PulseMoon();
    void FlyBird();

    Slot<Node> m_tmStageA{this, "m_tmStageA"};
    Slot<Node> m_tmStageB{this, "m_tmStageB"};
    Slot<Node> m_tmStageC{this, "m_tmStageC"};
    Slot<Node> m_tmStageD{this, "m_tmStageD"};
    Slot<Node> m_tmStageShadow{this, "m_tmStageShadow"};
    Slot<Light> m_lightMain{this, "m_lightMain"};
    Slot<Light> m_light_Huanghun{this, "m_light_Huanghun"};
    Slot<Light> m_light_Wanshang{this, "m_light_Wanshang"};

    std::array<TexturePtr, 3> m_texSky;  // by DayState
    TexturePtr m_texSkyChallenge;
    TexturePtr m_texSkyChallengeTwo;
    TexturePtr m_texGameEntryBg;
    std::vector<TexturePtr> m_texStage;
    std::vector<TexturePtr> m_birdFrames;

    MaterialPtr m_matSky;
    MaterialPtr m_matStageA;
    MaterialPtr m_matStageB;
    MaterialPtr m_matStageC;
    MaterialPtr m_matStageD;
    MaterialPtr m_matStageShadow;

    int stageIdx = 1;
    bool _bInitDone = false;
    bool m_bAutoSwitch = false;
    float m_fChangeDuration = 5;
    float _fCheckIt = 0;
    float _fCacheOffsetX = 1;
    bool _bCurrDir = true;  // the next fade goes towards the sky's second picture and layer B
    std::optional<CrossFade> m_fade;
    Vec3 m_shares{1, 0, 0};
    float m_moonTime = 0;
};

}  // namespace nv
