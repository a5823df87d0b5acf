#include "game/tutorial/windows/ViewTiny_GuideInGame.h"

#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {
namespace {

constexpr int kDepth = 27;

}  // namespace

NV_COMPONENT(ViewTiny_GuideInGame);

void ViewTiny_GuideInGame::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_spot->Find<OnclickEnhance>("cell")->onClick.Set(this, &ViewTiny_GuideInGame::GoToBag);
}

void ViewTiny_GuideInGame::SetGo(Ref<Node> cell) {
    m_cell = cell;
    const Ref<Node> copy = cell->Clone(m_spot->Find("copy"));
    copy->SetLocalPosition(kZero);
    // Gone from this frame's picture already, beside the tips' own hand.
    if (const Ref<Node> hand = copy->FindDescendant("BlueHandGuide")) {
        hand->SetActive(false);
        hand->Destroy();
    }
}

// The equipment may still be sliding in. If it is not on show at all, the copy keeps the template's place.
void ViewTiny_GuideInGame::OnLateUpdate() {
    if (m_cell && m_cell->IsActiveInTree()) m_spot->SetPosition(m_cell->Position());
}

void ViewTiny_GuideInGame::Show() {
    UI_InGame::Instance()->m_tmReelCtrl->SetActive(false);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_GuideInGame::In() {
    IView_Tiny::In();
    mPanel->SetDepth(kDepth);
}

void ViewTiny_GuideInGame::GoToBag() {
    Close();
    ViewInner_InGameAction::Instance()->_OnInGameAction(InGameActionEntry::EntryBag);
}

void ViewTiny_GuideInGame::Close() {
    UI_InGame::Instance()->m_tmReelCtrl->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

void ViewTiny_GuideInGame::Out() {
    UserInfo::UserData().m_bFirstShowGuideInGame = true;
    IView_Tiny::Out();
}

}  // namespace nv
