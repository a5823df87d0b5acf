// The action bar's list: five buttons that fan out from the one in the corner.
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Sprite.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/player/UserInfo.h"
#include "game/presentation/SceneMode.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

constexpr float kFoldSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;

// In the order of FoldingButtons. The row stands a little above the list's button, so that its captions keep
// clear of the screen's bottom edge.
constexpr float kRowRise = 28;
constexpr std::array<Vec3, 5> kUnfolded{
    {{0, 120, 0}, {120, kRowRise, 0}, {240, kRowRise, 0}, {0, 240, 0}, {0, 360, 0}}};

// The reel makes room for the row, and the offers on the left edge for the column, which on a short screen
// reaches up over them.
constexpr float kRaisedReelY = 90 + kRowRise;
constexpr Vec3 kRaisedReelScale{0.98f, 0.98f, 1};

void CloseAquaGuideMask() {
    if (Tut_Switch::sm_bTutAqua) PreStart::Instance()->CommonMarkDestroy(false);
}

bool HasMark(const Component& button) {
    return button.GetNode().GetComponentsInChildren<Sprite>().size() > 1;
}

}  // namespace

std::array<Ref<OnclickEnhance>, 5> ViewInner_InGameAction::FoldingButtons() const {
    return {m_btnAqua, m_btnAch, m_btnHandBook, m_btnShop, m_btnChest};
}

void ViewInner_InGameAction::InitFunctionList() {
    const auto lead = [this](OnclickEnhance& button, InGameActionEntry entry) {
        button.onClick.Set(this, &ViewInner_InGameAction::_OnInGameAction, entry);
    };
    lead(*m_btnHandBook, InGameActionEntry::EntryHandBook);
    lead(*m_btnAch, InGameActionEntry::EntryAch);
    lead(*m_btnShop, InGameActionEntry::EntryBag);
    lead(*m_btnChest, InGameActionEntry::EntryBox);
    m_btnAqua->onClick.Set(this, &ViewInner_InGameAction::_BtnAquaClick);
    m_btnShowFunctionList->onClick.Set(this, &ViewInner_InGameAction::_ShowFunctionClick);
    for (const Ref<OnclickEnhance>& button : FoldingButtons()) button->GetNode().SetActive(false);
}

void ViewInner_InGameAction::_SignMark_New() {
    const auto sign = [](NumMarkType type, const Component& button, Vec3 position) {
        MarkMgr::Instance()->SignMarkNew(
            {.m_eType = type, .m_goParent = button.GetNode(), .m_vBornPos = position});
    };
    sign(NumMarkType::Aquarium, *m_btnAqua, {51, 44, 0});
    sign(NumMarkType::Achievement, *m_btnAch, {20, 44, 0});
    sign(NumMarkType::HandBook, *m_btnHandBook, {20, 44, 0});
    sign(NumMarkType::TreasureChest, *m_btnChest, {45, 37, 0});
}

void ViewInner_InGameAction::RefreshListBadge() {
    m_twAlNew->GetNode().SetActive(HasMark(*m_btnHandBook) || HasMark(*m_btnAch));
}

void ViewInner_InGameAction::_ShowFunctionClick() {
    if (eFunctionType == FunctionType::Open) {
        CloseFunc();
    } else if (UISceneManager::IsInGame()) {
        OpenFunc();
    }
    CloseAquaGuideMask();
}

void ViewInner_InGameAction::OpenFunc() {
    eFunctionType = FunctionType::Open;
    PlayFunctionShowAnima(true);
}

// Every press of the reel comes here, and must leave a reel that is being played alone.
void ViewInner_InGameAction::CloseFunc() {
    if (std::exchange(eFunctionType, FunctionType::Close) == FunctionType::Open) PlayFunctionShowAnima(false);
}

void ViewInner_InGameAction::SetCanClickBtn(bool click) {
    for (const Ref<OnclickEnhance>& button : FoldingButtons()) button->SetIsEnabled(click);
}

// The offers on the left edge fade and take no tap while the unfolded list or a contest's ranking lies over
// them.
void ViewInner_InGameAction::ShadeOffers(bool shaded, float seconds) {
    for (Node* offers : {&*m_tmGifts, &m_btnDailyVitReward->GetNode(), &m_btnOddsGift->GetNode(),
                         &m_btnXinChun->GetNode(), &m_btnChallenge->GetNode()}) {
        TweenAlpha(Ref<Node>(offers), shaded ? 0.f : 1.f, seconds);
        for (const Ref<HitArea>& area : offers->GetComponentsInChildren<HitArea>(Search::All))
            area->SetEnabled(!shaded);
    }
}

void ViewInner_InGameAction::PlayFunctionShowAnima(bool unfold) {
    SetCanClickBtn(unfold);
    const auto buttons = FoldingButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        TweenPosition(buttons[i]->GetNode(), unfold ? kUnfolded[i] : kZero, kFoldSeconds);

    if (const Ref<UI_InGame> view = UI_InGame::Existing()) {
        TweenY(view->m_tmReelCtrl, unfold ? kRaisedReelY : 0, kFoldSeconds);
        TweenScale(view->m_tmReelCtrl, unfold ? kRaisedReelScale : kOne, kFoldSeconds);
    }
    ShadeOffers(unfold || SceneMode::IsCompetition(), kFoldSeconds);
    for (Tweener* tweener : {&*m_twRoFunc, &*m_twAlFuncV, &*m_twAlFuncH, &*m_twAlNew})
        unfold ? tweener->PlayForward() : tweener->PlayReverse();

    m_folding.Stop();
    m_folding = PreStart::GoCoroutine(SetAct(unfold));
}

// On the boot object, so that a list which is folding as the bar goes out still finishes.
Routine ViewInner_InGameAction::SetAct(bool bActive) {
    if (!bActive) co_await Seconds(kFoldSeconds);
    if (!IsAlive()) co_return;
    for (const Ref<OnclickEnhance>& button : FoldingButtons()) button->GetNode().SetActive(bActive);

    co_await Seconds(bActive ? kFoldSeconds : kSettleSeconds);
    if (!IsAlive()) co_return;
    SetCanClickBtn(true);
    if (bActive && Tut_Switch::sm_bTutAqua) Tut_Switch::TutAqua();
}

void ViewInner_InGameAction::_BtnAquaClick() {
    CloseChallengeFishShow();
    InGameCoreCtrl::Instance().m_AquaOut_AnimClose = true;
    Data_AquaCur::m_bShowArrow = false;
    Data_AquaCur::m_eLastType = SCENEType::UI_InGame;
    Data_AquaCur::SetCurAquaID(UserInfo::AquaData().m_strMainAquaID);
    CloseFunc();
    MarkMgr::Instance()->ShowMarkNew_No(NumMarkType::Aquarium);
    MarkMgr::Instance()->m_bShowAquaNew = false;
    UISceneManager::Instance()->ChangeScene(SCENEType::View_AquariumTop);
    CloseAquaGuideMask();
}

}  // namespace nv
