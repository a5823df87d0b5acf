/*
 * Fits the shade around its target anew in every late update, then shows it only if a hit test at
 * the target's centre reaches the target. This keeps up with layouts that move and controls that
 * get covered.
 */
#include "game/tutorial/GuideShade.h"

#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/UICameraTriggerBlack.h"

namespace nv {
namespace {

constexpr float kMargin = 8;

}  // namespace

NV_COMPONENT(GuideShade);

void GuideShade::OnLateUpdate() {
    if (!m_target || !ScreenRect(m_target->GetNode())) return m_shade->SetActive(false);
    FrameTarget();
    // The input lock covers everything for a moment, which says nothing about the control.
    if (!ViewMask::IsLock()) m_shade->SetActive(IsTargetInReach());
}

bool GuideShade::IsTargetInReach() const {
    // In a fishing scene the control counts as reachable only in the Ready state.
    if (UISceneManager::IsInGame() && InGameStateCtrl::GETCurrent() != STATE_INGAME::Ready) return false;
    const Node& target = m_target->GetNode();
    const Ref<Node> hit =
        HitTest(Vec2(PreStart::Instance()->UI_camera->WorldToScreenPoint(target.Position())));
    // Either may contain the other: the hit can be a child of the target or a parent that takes
    // its taps.
    return hit && (hit->IsWithin(target) || target.IsWithin(*hit));
}

void GuideShade::FrameTarget() {
    // The margin applies on both sides, so a control of 100 by 40 gets an opening of 116 by 56.
    const Vec2 size = m_target->Size() + 2 * kMargin;
    m_shade->SetPosition(m_target->GetNode().Position());
    m_opening->SetSize(size);
    m_above->GetNode().SetLocalY(size.y / 2);
    m_below->GetNode().SetLocalY(-size.y / 2);
    m_left->GetNode().SetLocalX(-size.x / 2);
    m_right->GetNode().SetLocalX(size.x / 2);
    m_left->SetHeight(size.y);
    m_right->SetHeight(size.y);
    UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(m_target);
}

}  // namespace nv
