/*
 * Moves a coin or jewel from where it was spawned to its counter in the top bar, then has the
 * counter swell and replay its gain. The flight runs on the flying node, the pulse on PreStart, so
 * that it outlives that node.
 */
#include "game/rewards/windows/GoldPosition.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/shell/home/RoleValue.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kScatterRadius = 50;
constexpr float kLandedWithin = 5;

Routine PulseCounter(Ref<RoleValue> counter) {
    const auto scaleTo = [counter](float scale, float seconds) {
        // The counter can go away between the steps, so it is tested each time.
        if (!counter) return;
        for (const Ref<Node>& part : counter->PulsingParts()) TweenScale(part, scale, seconds);
    };
    scaleTo(1.3f, 0.2f);
    co_await Seconds(0.1f);
    if (counter) RoleValueCtrl::Instance()->ReplayGain(counter->ValueKind());
    co_await Seconds(0.1f);
    scaleTo(1, 0.1f);
}

}  // namespace

NV_COMPONENT(GoldPosition);

Routine GoldPosition::anim() {
    const Ref<Node> bar = ViewInner_CommonTop::Instance()->m_tmTopBar;
    const Ref<RoleValue> counter = bar->Find<RoleValue>(bCash ? "bg/info/Jewel" : "bg/info/Gold");
    const float radians = Random::Range(0, 360);
    TweenPosition(GetNode(), kScatterRadius * Vec3(std::sin(radians), std::cos(radians), 0), 0.5f);
    co_await Seconds(0.6f);

    // Keeping the world position avoids a jump; under the new parent the target is simply its
    // origin.
    GetNode().SetParent(counter->PulsingParts().front(), Keep::World);
    TweenPosition(GetNode(), kZero, 1);
    co_await Until([this] { return glm::length(Vec2(GetNode().LocalPosition())) <= kLandedWithin; });
    GetNode().Destroy();
    PreStart::GoCoroutine(PulseCounter(counter));
}

}  // namespace nv
