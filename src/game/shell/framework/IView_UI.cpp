/*
 * Shows and hides a scene's main view, locking input briefly after each so that taps do not land
 * during the change.
 */
#include "game/shell/framework/IView_UI.h"

#include "engine/core/Log.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// Lower than TinyPanelMgr::m_iDepthStart, so popups are drawn above the scene's view.
constexpr int kDepth = 1;
constexpr Vec3 kParked{0, 0, 8000};
constexpr float kInLockSeconds = 0.15f;
constexpr float kOutLockSeconds = 0.1f;

}  // namespace

void IView_UI::In() {
    // Without a panel the view is only moved into place: no events run and input is not locked.
    if (!mPanel) {
        GetNode().SetLocalPosition(kZero);
        Log::Info("Panel not exists! -->{}", GetNode().Name());
        return;
    }
    BringIn();
    ViewMask::LockSecond(kInLockSeconds);
}

void IView_UI::Out() {
    DisMiss();
    ViewMask::LockSecond(kOutLockSeconds);
}

void IView_UI::SetParent(Ref<Node> parent) {
    SetPanelDepth(kDepth);
    Park(parent ? parent : UISceneManager::IViewScene(), kParked);
}

}  // namespace nv
