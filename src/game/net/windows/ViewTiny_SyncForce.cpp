/*
 * Shows a message whose one button runs the caller's action: Show opens the window through In,
 * then binds the button to OnSync.
 */
#include "game/net/windows/ViewTiny_SyncForce.h"

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewMask.h"

namespace nv {
namespace {

constexpr int kDepth = 500;
constexpr float kInLockSeconds = 0.15f;

}  // namespace

NV_COMPONENT(ViewTiny_SyncForce);

void ViewTiny_SyncForce::Show(std::string lblContent, Action act) {
    In();
    m_lblContent->SetText(std::move(lblContent));
    m_btnSync->onClick.Set(this, &ViewTiny_SyncForce::OnSync, std::move(act));
}

void ViewTiny_SyncForce::In() {
    ViewMask::LockSecond(kInLockSeconds);
    GetNode().SetActive(true);
    GetNode().SetLocalPosition(kZero);
    SetPanelDepth(kDepth);
}

void ViewTiny_SyncForce::OnSync(const Action& act) {
    // The circle goes up first, so that it is already on when the window is hidden and `act` runs.
    ViewMask::LockCircle(true);
    Out();
    act();
}

}  // namespace nv
