#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/aquarium/scene/SwimmingFish.h"
#include "game/foundation/tables/Data_Aquarium.h"

namespace nv {

// A fish that is only there to be looked at. It has no record, and swims at one pace.
class TigerAquaFishObject : public SwimmingFish {
public:
    struct Pace {
        float forward;
        float cruising;      // times its turns and its pull to the centre
        float centerSpread;  // how far above or below the middle its centre may be
    };

    void Init(const Data_AquaFish& style, Ref<Camera> camera, float depth, Pace pace);

private:
    void OnUpdate() override;
    float NextCenterHeight() const override;
    Vec3 PullVector(float) const override { return m_PosCenter - GetNode().LocalPosition(); }
    float ForwardSpeed() const override { return m_TiggerFishVelocity; }

    float m_TiggerFishVelocity = 0;
};

}  // namespace nv
