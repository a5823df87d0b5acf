/*
 * Plays a mark's appearance and disappearance as one coroutine, started either from a tiny,
 * transparent state or from the mark as it stands. It runs through PreStart, so it tests the panel
 * after each wait in case the mark has gone.
 */
#include "game/tutorial/WeXo_Destroy.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr Vec3 kSeedScale{0.01f, 0.01f, 0.1f};
constexpr float kDelay = 0.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kShownTime = 1.3f;
constexpr float kFadeTime = 0.3f;
constexpr float kLingerTime = 0.4f;

}  // namespace

NV_COMPONENT(WeXo_Destroy);

void WeXo_Destroy::Init(Action act) {
    GetNode().SetLocalScale(kSeedScale);
    GetComponent<Panel>()->SetAlpha(0);
    PreStart::GoCoroutine(ShowAndVanish(std::move(act)));
}

void WeXo_Destroy::zqw_A() {
    PreStart::GoCoroutine(ShowAndVanish({}));
}

// A mark that is destroyed early takes its action with it.
Routine WeXo_Destroy::ShowAndVanish(Action act) {
    const Ref<Panel> panel = GetComponent<Panel>();
    co_await Seconds(kDelay);
    if (!panel) co_return;
    TweenScale(GetNode(), 1, kGrowTime).SetEase(Ease::OutBack);
    TweenAlpha(panel, 1, kGrowTime);

    // This wait counts from the start of the growth: 0.5 s growing, then 0.8 s at full size. The
    // fade takes 0.3 s and the node goes 0.4 s after it began, so the fade can finish.
    co_await Seconds(kShownTime);
    if (!panel) co_return;
    TweenAlpha(panel, 0, kFadeTime);
    After(kLingerTime, [this] { GetNode().Destroy(); });
    act();
}

}  // namespace nv
