/*
 * Shows an inner panel by moving it to the origin and fading it in over two frames, and hides it
 * by parking it far above.
 */
#include "game/shell/framework/IViewInner.h"

#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr Vec3 kParkedNew{0, 8006, 0};
constexpr Vec3 kParkedOut{0, 8005, 0};
constexpr float kNearlyOpaque = 0.98f;

}  // namespace

void IViewInner::In() {
    GetNode().SetLocalPosition(kZero);
    GetNode().SetActive(true);
    // The first wait comes before the alpha changes, so listeners to the before event run a frame
    // ahead of it.
    if (mPanel) PreStart::GoCoroutine(FadeIn());
}

void IViewInner::Out() {
    ActOutBefore();
    // The node stays active, so only its position makes Running false.
    GetNode().SetLocalPosition(kParkedOut);
    ActOutAfter();
}

void IViewInner::SetParent(Ref<Node> parent) {
    Park(parent ? parent : UISceneManager::IViewTiny(), kParkedNew);
}

Routine IViewInner::FadeIn() {
    ActInBefore();
    co_await NextFrame();
    if (!mPanel) co_return;
    mPanel->SetAlpha(kNearlyOpaque);
    co_await NextFrame();
    if (!mPanel) co_return;
    mPanel->SetAlpha(1);
    ActInAfter();
}

}  // namespace nv
