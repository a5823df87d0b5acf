/*
 * Drives the wait over a payment by running, on each update, the action that belongs to the
 * current state. Because a state can last many frames, a view's flag makes the repeated calls do
 * nothing while it is set. Views are fetched at first use and then kept.
 */
#include "game/payment/ui/View_PayUICtrl.h"

#include "engine/scene/Template.h"
#include "game/foundation/WexoUtil.h"
#include "game/payment/ui/ViewTiny_DialogWait.h"
#include "game/payment/ui/View_FloatWaiting.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

const NeededTemplates kTemplates({"UI/Common/View_FloatWaiting"}, "the wait over a payment");

}  // namespace

NV_COMPONENT(View_PayUICtrl);

void View_PayUICtrl::OnCreate() {
    // The order has to match PayOnUI_State, since OnUpdate uses the state as the index: DialogWait
    // is 2 and picks the third action. The last two states do nothing.
    _actPayIt = {
        [this] { SetEnabled(false); },
        [this] {
            if (!_bShowWaiting) SetShowWaiting(true);
        },
        [this] {
            if (!_bShowDialogWaiting) SetShowDialogWaiting(true);
        },
        [this] {
            if (!_bShowFloatWaiting) SetShowFloatWaiting(true);
        },
        [] {},
        [] {},
    };
}

void View_PayUICtrl::OnUpdate() {
    _actPayIt[static_cast<std::size_t>(_eDoState)]();
}

void View_PayUICtrl::SetShowDialogWaiting(bool show) {
    _bShowDialogWaiting = show;
    if (show) {
        if (!_viewDialogWait) {
            _viewDialogWait = UI_ViewPool::GiveTinyUI("ViewTiny_DialogWait").As<ViewTiny_DialogWait>();
            _viewDialogWait->ActJudge = Bind(this, [this] { SetShowDialogWaiting(false); });
        }
        _viewDialogWait->In();
        return;
    }
    // The badge has to be there first, because its m_tmCacheTarget gives the end point of the
    // flight.
    SetShowFloatWaiting(true);
    if (!_viewDialogWait) return;
    // The dialog flies to the badge's spot, as seen from its own parent.
    const Ref<Node> target = Node::Create("TempTarget");
    target->SetParent(_viewDialogWait->GetNode().Parent());
    // Setting the world position under the dialog's parent makes LocalPosition below return the
    // converted value.
    target->SetPosition(_viewFloatWaiting->m_tmCacheTarget->Position());
    _viewDialogWait->SetTarget(target->LocalPosition());
    target->Destroy();
    _viewDialogWait->Out();
}

void View_PayUICtrl::SetShowFloatWaiting(bool show) {
    _bShowFloatWaiting = show;
    if (!show) return;
    if (!_viewFloatWaiting) {
        _viewFloatWaiting = UI_ViewPool::GetCommonUI<View_FloatWaiting>("View_FloatWaiting");
        WexoUtil::SetParent(_viewFloatWaiting->GetNode(), UISceneManager::IViewTiny());
    }
    _viewFloatWaiting->In();
}

}  // namespace nv
