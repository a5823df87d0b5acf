#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Ref.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/scene/AquaFishObject.h"
#include "game/fishing_ui/ShownFish.h"

namespace nv {

// The close-up. It takes one fish out of its swimming, glides it in front of the viewer, lets a finger
// spin it, and gives it back. A fish that is sold or moved meanwhile is simply forgotten.
class AquaFishInfoCamera : public Component {
public:
    static inline Ref<AquaFishInfoCamera> Instance;

    // False while another fish is gliding in, and for a fish that is not in the scene.
    bool ShowFishInfo(const FishingAquaFish& record);
    void HideFishInfo() { m_phase = Phase::Closing; }
    Ref<AquaFishObject> ShownFish() const { return m_fish; }
    // Makes the dark backdrop for a close-up, hidden, unless there is one. Nothing shows it yet.
    static void CreateBlackPanel();

private:
    enum class Phase { GlidingIn, Shown, Closing };

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    bool Glide(Vec3 target);
    void Spin();
    void GiveBack();

    Ref<AquaFishObject> m_fish;
    Phase m_phase = Phase::Closing;
    Vec3 m_originPosition{};
    Vec3 m_originScale{};
    Vec3 m_vTargetCenterPos{};
    Vec3 m_vTargetEndPos{};
    float m_spinRate = 0;  // degrees a second
};

}  // namespace nv
