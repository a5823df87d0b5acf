/*
 * Lifts a control out of its window onto a panel above the mask, points a hand at it and gives the
 * shared dark its cut-out. Open notes where the control came from, OnLateUpdate keeps it moving
 * with its old parent, and Out puts it back. The hand can also be shown alone, with nothing lifted
 * and the mask's button off.
 */
#include "game/tutorial/windows/ViewTiny_CommonMask.h"

#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/tutorial/UICameraTriggerBlack.h"

namespace nv {
namespace {

constexpr int kDepth = 200;
constexpr float kHandSeconds = 3;

}  // namespace

NV_COMPONENT(ViewTiny_CommonMask);

void ViewTiny_CommonMask::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    btnMask->onClick.Set([] { UICameraTriggerBlack::Instance()->WeXo_ClickGameMaskSprite(); });
}

void ViewTiny_CommonMask::In() {
    IView_Tiny::In();
    // The mask lies at 200, the lifted control at 201 and the hand at 202, so the control stays
    // visible above the mask and the hand above both.
    mPanel->SetDepth(kDepth);
    minorPanel->SetDepth(kDepth + 1);
    mainHand->SetDepth(kDepth + 2);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CommonMask::Open(Ref<Widget> mainWidget, Ref<Node> mainChild, Vec3 handPos) {
    In();
    m_lifted = mainChild;
    // Parent, position and index must be read before SetParent below, which changes all three; Out
    // relies on them.
    mainParent = mainChild->Parent();
    m_homePosition = mainChild->LocalPosition();
    m_homeIndex = mainChild->SiblingIndex();
    m_homeInWorld = mainChild->Position();
    mainChild->SetParent(minorPanel->GetNode(), Keep::World);
    mainChild->SetLocalScale(1);
    mainHand->GetNode().SetLocalPosition(handPos);
    UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(mainWidget);
}

void ViewTiny_CommonMask::Open(Ref<Widget> mainWidget, Vec3 mianChildPos, Ref<Node> mainChild, Vec3 handPos) {
    Open(mainWidget, mainChild, handPos);
    // This position is relative to the panel that now holds the control, so it can be set only
    // after the control has been lifted. The cut-out is then set again for the new place.
    mainChild->SetLocalPosition(mianChildPos);
    UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(mainWidget);
}

void ViewTiny_CommonMask::Open(Ref<Widget> mainWidget, Ref<Node> mainChild, Vec3 handPos, Vec3 handRot) {
    Open(mainWidget, mainChild, handPos);
    mainHand->GetNode().SetEulerAngles(handRot);
}

// The control's own window may still be on its way in.
void ViewTiny_CommonMask::OnLateUpdate() {
    if (!m_lifted || !mainParent) return;
    // Follows the spot the control left, by difference and not by position, so an offset given to
    // Open is kept. If that spot slides from x 100 to 130 in a frame, control and hand both move
    // by 30.
    const Vec3 home = mainParent->ToWorld(m_homePosition);
    const Vec3 moved = home - std::exchange(m_homeInWorld, home);
    m_lifted->SetPosition(m_lifted->Position() + moved);
    mainHand->GetNode().SetPosition(mainHand->GetNode().Position() + moved);
}

void ViewTiny_CommonMask::HandAnimOpen(Vec3 handPos) {
    In();
    mainHand->GetNode().SetLocalPosition(handPos);
    btnMask->GetNode().SetActive(false);
}

void ViewTiny_CommonMask::ThreeSecondHandAnimOpen(Vec3 handPos) {
    HandAnimOpen(handPos);
    After(kHandSeconds, Bind(this, [this] { Close(false); }));
}

void ViewTiny_CommonMask::Close(bool scaleCtrl) {
    // Out reads this flag, so it has to be set first.
    isScaleCtrl = scaleCtrl;
    Out();
}

void ViewTiny_CommonMask::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (m_lifted && mainParent) {
        // The parent comes first, because sibling index and local position are relative to it.
        m_lifted->SetParent(mainParent);
        m_lifted->SetSiblingIndex(m_homeIndex);
        m_lifted->SetLocalPosition(m_homePosition);
        // The original scale isn't remembered. The control returns at 1, or mirrored at x -1 when
        // Close was given true, so a control that normally stands mirrored needs true.
        m_lifted->SetLocalScale({isScaleCtrl ? -1 : 1, 1, 1});
    }
    // From here on OnLateUpdate leaves the control alone, and a second Out wouldn't move it again.
    m_lifted = nullptr;
    IView_Tiny::Out();
}

}  // namespace nv
