#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/scene/SwimmingFish.h"

namespace nv {

enum class AquaFishState { MoveFree, Show };

// One fish of the tank being viewed. It is as large as its record has grown, and holds still while the
// close-up has it.
class AquaFishObject : public SwimmingFish {
public:
    void Init(std::shared_ptr<FishingAquaFish> record);

    const FishingAquaFish& Record() const { return *m_record; }
    // From a half when caught to 1 when grown.
    float GrownShare() const;

    AquaFishState m_enFishState = AquaFishState::MoveFree;

private:
    void OnUpdate() override;
    bool IsSwimmingFree() const override { return m_enFishState == AquaFishState::MoveFree; }
    void OnEscaped() override;
    void OnBoundsUpdated() override;
    float NextCenterHeight() const override;
    Vec3 PullVector(float delta) const override;
    void Grow();

    std::shared_ptr<FishingAquaFish> m_record;
    float m_fishModelSize = 1;
    float m_untilGrowth = 0;
    bool m_bGoalUp = false;
    float m_fGoalPosY = 0;  // the drift up or down
    // A starred fish would pay when tapped. Nothing raises this: the reward is switched off.
    bool m_bSpe = false;
};

}  // namespace nv
