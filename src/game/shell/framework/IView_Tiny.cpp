/*
 * Ties a popup to the popup stack through its own events: the bring-in pushes it and the end of a
 * dismissal pops it, whichever way it was dismissed.
 */
#include "game/shell/framework/IView_Tiny.h"

#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr Vec3 kParked{0, 8001, 0};
constexpr float kInLockSeconds = 0.15f;

}  // namespace

IView_Tiny::IView_Tiny() {
    _evtBringInBefore.Add(this, &IView_Tiny::InBefore);
    _evtDisMissAfter.Add(this, &IView_Tiny::OutAfter);
}

void IView_Tiny::In() {
    ViewMask::LockSecond(kInLockSeconds);
    GetNode().SetActive(true);
    BringIn();
}

void IView_Tiny::InOver(float time) {
    if (!mPanel) {
        GetNode().SetLocalPosition(kZero);
        return;
    }
    // With a time of 0.3, input is locked for 0.15 seconds.
    ViewMask::LockSecond(time / 2);
    BringIn();
}

void IView_Tiny::SetParent(Ref<Node> parent) {
    if (!parent) parent = UISceneManager::IViewTiny();
    // A popup already under this parent keeps its depth, position and scale.
    if (GetNode().Parent() == parent) return;
    // This also fills mPanel from the popup's own node if need be; Push ignores a popup without a
    // panel.
    SetPanelDepth(TinyPanelMgr::m_iDepthStart);
    Park(parent, kParked);
}

void IView_Tiny::InBefore() {
    TinyPanelMgr::Push(this);
}

void IView_Tiny::OutAfter() {
    TinyPanelMgr::Pop(this);
    AdjustChildPanelDepth();
}

void IView_Tiny::AdjustChildPanelDepth() {
    if (!m_bAdjustChildPanelDepth || !mPanel) return;
    for (const Ref<Panel>& panel : GetNode().GetComponentsInChildren<Panel>(Search::All)) {
        // The popup's own panel is passed over; with that at 35, the first other gets 36.
        if (panel == mPanel || &panel->GetNode() == &GetNode()) continue;
        panel->SetDepth(mPanel->Depth() + 1);
        return;
    }
}

}  // namespace nv
