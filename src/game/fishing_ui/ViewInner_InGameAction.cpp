/*
 * Slides the parts of the in-game bar in and out around a cast, hands presses on its entries to
 * the in-game view, and takes the player out of the water scene. OnCreate wires the buttons and
 * fits the layout to the screen; In then claims the shared top bar through ReEnter. Active is the
 * switch behind the ready, cast and success calls: it notes in _bInAtiveOnPlay whether play is
 * under way and picks TryTweenIn or TryTweenOut. _bActiveOnSuccess has to be set before that, as
 * it cuts the slide-in down to the top part. Exit and _OnInGameAction read these flags to turn
 * down presses out of turn.
 */
#include "game/fishing_ui/ViewInner_InGameAction.h"

#include <cstddef>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/activities/windows/ViewInner_GameEntryInGame.h"
#include "game/activities/windows/ViewTiny_Challenge.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/windows/ViewTiny_GamePause.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/net/AppleReqPfu.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/CameraSub.h"
#include "game/presentation/SceneMode.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/textuiColl.h"

namespace nv {
namespace {

// Where a part of the bar stands along its axis, in and out, and how long it takes between them.
struct Slide {
    float in;
    float out;
    float seconds;
};

// The top part slides along y, the other three along x. The entries' places are relative to
// _fOffsetQuest: where that is -20 the column rests at -272 and hides at -420.
constexpr Slide kTopInfo{0, 200, 0.35f};
constexpr Slide kEntries{-252, -400, 0.35f};
constexpr Slide kEquipment{0, 150, 0.55f};
// Borrows the entries' time, so that the list and the entries move in step.
constexpr Slide kCompetitionList{-68, -443, kEntries.seconds};

constexpr int kTopBarDepth = 1;
constexpr int kBeginnerCatches = 5;
constexpr int kChallengeLevel = 7;
constexpr float kEntryLockSeconds = 0.5f;
constexpr float kSuccessTopDelay = 0.1f;

// True when the state is Ready, the power gauge is still and the rod is at rest. A missing rod
// counts as at rest. The comparison leans on the order of ROD_STATE: every value up to and
// including Idle passes.
bool IsBetweenCasts() {
    const Ref<RodCtrl> rod = InGameCoreCtrl::Instance().m_ElementCtrl_Rod;
    return InGameStateCtrl::GETCurrent() == STATE_INGAME::Ready &&
           !InGameUICtrl::GetCtrl_CastPower()->IsRunning() && (!rod || rod->m_eRodState <= ROD_STATE::Idle);
}

}  // namespace

NV_COMPONENT(ViewInner_InGameAction);

Ref<ViewInner_InGameAction> ViewInner_InGameAction::Instance() {
    return SingleView<ViewInner_InGameAction>::Instance();
}

void ViewInner_InGameAction::OnCreate() {
    IViewInner::OnCreate();
    m_btnPause->onClick.Set(this, [] { _PauseClick(); });
    m_btnChallenge->onClick.Set(this, &ViewInner_InGameAction::_BtnChallengeClick);
    InitEquipCells();
    InitFunctionList();
    InitOffers();
    InitTestControls();
    _FitPos();
}

void ViewInner_InGameAction::OnEnable() {
    constexpr int kStunLessonCatch = 4;
    constexpr int kHintsBelowLevel = 10;
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    // With 3 catches at level 2 the node is switched on; with none, with exactly 4, or from level
    // 10 up, it is left as it is.
    if (catches == 0 || catches == kStunLessonCatch || UserInfo::UserData().Level() >= kHintsBelowLevel)
        return;
    if (textuiColl::instan) textuiColl::instan->GetNode().SetActive(true);
}

// UpdataTime may take the odds gift away, so the stacking comes after it and closes the gap in the
// same frame.
void ViewInner_InGameAction::OnUpdate() {
    RefreshListBadge();
    UpdataTime();
    StackClockOffers();
}

// The free energy, the odds gift, the New Year's knots and the challenge come and go with the clock; those
// out take the highest of their places in that order, so that on a short screen none is left low, under the
// list's button, while a place above it stands empty.
void ViewInner_InGameAction::StackClockOffers() {
    const std::array<Node*, 4> offers{&m_btnDailyVitReward->GetNode(), &m_btnOddsGift->GetNode(),
                                      &m_btnXinChun->GetNode(), &m_btnChallenge->GetNode()};
    // The template's heights are read on the first pass only. Later passes would read heights that
    // the loop below has already changed.
    if (!std::exchange(m_bClockOfferYsRead, true))
        for (std::size_t i = 0; i < offers.size(); ++i) m_clockOfferYs[i] = offers[i]->LocalPosition().y;
    std::size_t next = 0;
    // With just the odds gift and the challenge out, they take places 0 and 1. An offer that is
    // not active keeps its height and uses up no place.
    for (Node* offer : offers)
        if (offer->IsActive()) offer->SetLocalY(m_clockOfferYs[next++]);
}

// The shifts are added to the present positions, so this may run only once for each bar; a second
// run would shift everything again.
void ViewInner_InGameAction::_FitPos() {
    constexpr float kEquipmentY = -39;
    constexpr float kGiftRise = 12;
    constexpr float kShortScreenDrop = -88;  // keeps the quest button clear of the top bar's back button
    const auto move = [](Node& node, Vec3 by) { node.SetLocalPosition(node.LocalPosition() + by); };

    const FitOption fit = FitMode::eFitOption;
    if (fit == FitOption::Aspect_High) move(*m_tmUp, {0, kShortScreenDrop, 0});
    if (fit == FitOption::Aspect_Higher) {
        // Kept in the field as well as applied here, because the tweens of the entries go to
        // absolute x values and would otherwise undo the shift.
        _fOffsetQuest = -20;
        move(*m_tmUp, {-21, kShortScreenDrop, 0});
        move(*m_tmBarActionEntries, {_fOffsetQuest, 0, 0});
    }
    if (fit != FitOption::Aspect_Universal) {
        m_tmBarEquip->SetLocalY(kEquipmentY);
        move(*m_tmGifts, {0, kGiftRise, 0});
    }
    // Read last, after the rise, so that PlaceGiftButtons can return to the fitted height.
    m_fPosYBtnGift = m_tmGifts->LocalPosition().y;
}

void ViewInner_InGameAction::In() {
    constexpr Vec3 kListButton{66, 62, 0};
    constexpr Vec3 kOffScreen{8888, 8888, 8888};
    IViewInner::In();
    ReEnter();
    m_btnPause->GetNode().SetActive(false);
    // Moved far away instead of switched off, since HideFromBeginners sets this node's active
    // state by the catch count and would bring it back.
    m_btnShowFunctionList->GetNode().SetLocalPosition(TUI_WorldSphere::sm_bChristmasActivities ? kOffScreen
                                                                                               : kListButton);
}

void ViewInner_InGameAction::Out() {
    IViewInner::Out();
    GetNode().SetActive(false);
}

void ViewInner_InGameAction::ReEnter() {
    const Ref<ViewInner_CommonTop> top = ViewInner_CommonTop::Instance();
    top->m_eCurrUI = CurrUIView::InGame;
    top->INCtrlBySceneType(CurrUIView::InGame);
    top->ResetTopBar(false);
    top->TryIn(kTopBarDepth, TopInMode::With_Back);

    const Ref<UI_InGame> view = UI_InGame::Existing();
    if (view && view->m_fail->RunningByActive()) view->m_fail->UpdateFishObj(true);
}

void ViewInner_InGameAction::ActiveOnReady(bool b) {
    // Cleared before Active, because TryTweenIn reads it to decide whether the entries and the
    // equipment come in too.
    _bActiveOnSuccess = false;
    Active(b);
}

void ViewInner_InGameAction::ActiveOnSuccess() {
    // Set at once, although the top comes in 0.1 seconds later, so Exit already refuses during the
    // wait.
    _bActiveOnSuccess = true;
    StartRoutine(ShowTop(kSuccessTopDelay));
}

Routine ViewInner_InGameAction::ShowTop(float time) {
    co_await Seconds(time);
    Active(true);
}

void ViewInner_InGameAction::Active(bool b) {
    // Changes before the slide begins, so an entry pressed while it is still sliding out is
    // refused by _OnInGameAction.
    _bInAtiveOnPlay = !b;
    if (!b) return TryTweenOut();
    GetNode().SetActive(true);
    TryTweenIn();
}

// Switches the three parts without a slide. Their positions and the play flags stay as they are.
void ViewInner_InGameAction::AllInfo_GO_Show(bool show) {
    m_tmBarContainerTopInfo->SetActive(show);
    m_tmBarActionEntries->SetActive(show);
    m_tmBarEquip->SetActive(show);
}

void ViewInner_InGameAction::TryTweenIn() {
    DailyVitRewardBtnAppearOrNot();
    TweenY(m_tmBarContainerTopInfo, kTopInfo.in, kTopInfo.seconds);
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true);
    // After a success the entries and the equipment are not moved; they wait for ActiveOnReady.
    if (_bActiveOnSuccess) return;

    TweenX(m_tmBarActionEntries, _fOffsetQuest + kEntries.in, kEntries.seconds);
    TweenX(m_tmBarEquip, kEquipment.in, kEquipment.seconds);
    TutorialHooks::OnActionBarSlid(true);
    TryMark(kQuestHandDepth);
    UpdateGiftState();
    ViewX_QQQuest::DailyQuestCompleteNum(0);
    if (SceneMode::IsCompetition()) {
        ViewX_QQQuest::HidePanel();
        GameEntryAnchorIn();
    } else {
        // Emptied at once, so that GameEntryAnchorIn finds no child in the next competition and
        // attaches the panel afresh.
        m_tmGameEntryParent->DestroyChildrenNow();
    }
    HideFromBeginners();
}

// At 4 catches the list's button, the equipment and the button group are hidden; at 5 they show.
// The mark on the list also needs a count of new things above zero.
void ViewInner_InGameAction::HideFromBeginners() {
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    const bool shown = catches >= kBeginnerCatches;
    m_btnShowFunctionList->GetNode().SetActive(shown);
    m_goEquipParent->SetActive(shown);
    m_goBtnParent->SetActive(shown);
    m_objMarkFunc->SetActive(shown && UserInfo::Instance().m_iMarkNewShowCount > 0);
    // Only the welcome after a quest window gives the reel back, so without one it is never taken.
    if (catches == 0 && ViewX_QQQuest::IsQuestWindowToCome()) Tut_Switch::sm_bFirstGruid = true;
}

void ViewInner_InGameAction::TryTweenOut() {
    TweenX(m_tmBarActionEntries, _fOffsetQuest + kEntries.out, kEntries.seconds);
    TutorialHooks::OnActionBarSlid(false);
    TweenY(m_tmBarContainerTopInfo, kTopInfo.out, kTopInfo.seconds);
    ViewInner_CommonTop::Instance()->SwitchTopBar(false, true);
    TweenX(m_tmBarEquip, kEquipment.out, kEquipment.seconds);
    if (SceneMode::IsCompetition()) GameEntryAnchorOut();
}

void ViewInner_InGameAction::GameEntryAnchorIn() {
    constexpr float kPanelX = 240;
    constexpr float kListY = 87;
    const Ref<ViewInner_GameEntryInGame> panel = ViewInner_GameEntryInGame::Instance();
    panel->In();
    // Attached only while the parent is empty, so a repeated slide-in leaves the panel where it
    // is. The height needs setting just once, as the tween below moves x alone.
    if (m_tmGameEntryParent->ChildCount() == 0) {
        panel->GetNode().SetParent(m_tmGameEntryParent);
        panel->m_ListObjTm->SetLocalY(kListY);
    }
    panel->Show();
    panel->GetNode().SetLocalX(kPanelX);
    TweenX(panel->m_ListObjTm, kCompetitionList.in, kCompetitionList.seconds);
    ShadeOffers(true, kCompetitionList.seconds);
}

void ViewInner_InGameAction::GameEntryAnchorOut() {
    const Ref<ViewInner_GameEntryInGame> panel = ViewInner_GameEntryInGame::Instance();
    panel->SetTimeObjState(false);
    TweenX(panel->m_ListObjTm, kCompetitionList.out, kCompetitionList.seconds);
}

void ViewInner_InGameAction::CloseChallengeFishShow() {
    if (!TUI_WorldSphere::sm_bChallenge) return;
    // Asks for an existing window, so that none is made merely to be closed.
    if (const auto fishShow = SingleView<ViewTiny_TiggerStartFishShow>::Existing()) fishShow->Close();
}

void ViewInner_InGameAction::_OnInGameAction(InGameActionEntry entry) {
    CloseChallengeFishShow();
    // A press during play goes no further, though the challenge's fish window has been closed by
    // then.
    if (_bInAtiveOnPlay) return;
    ViewMask::LockSecond(kEntryLockSeconds);
    UI_InGame::Instance()->JudgeInGameAction(entry);
    CloseFunc();
}

void ViewInner_InGameAction::_PauseClick() {
    UI_InGame::Instance()->m_tmReelCtrl->SetActive(false);
    CameraSub::SetDepth(1);
    SingleView<ViewTiny_GamePause>::Instance()->Show();
}

// Copies the flag at the moment of the call. Nothing here watches it, so a change shows only after
// another call.
void ViewInner_InGameAction::IsShowBtnChallenge() {
    m_btnChallenge->GetNode().SetActive(AppleReqPfu::isShowChallengeBtn);
}

void ViewInner_InGameAction::_BtnChallengeClick() {
    // Level 6 gets the notice, with 7 as the level to reach; level 7 goes on.
    if (UserInfo::UserData().Level() < kChallengeLevel)
        return PreStart::EasySmallMark("_Level_Open", kChallengeLevel);
    CloseFunc();
    Exit();
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->_Challenge();
}

void ViewInner_InGameAction::Exit() {
    constexpr float kUnseen = 0.001f;
    // Comes before the checks, so the house menu's energy button is refreshed even when leaving is
    // refused.
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->DailyVitRewardBtnAppearOrNot();
    // Leaving is refused during play, while only the top is back after a success, and until the
    // rod and the power gauge are at rest.
    if (_bInAtiveOnPlay || _bActiveOnSuccess || !IsBetweenCasts()) return;

    UmengSDK::FinishLevel(MapInfo::CurPlace()->m_strID);
    TalkingDataPlugin::OnCompleted(MapInfo::CurPlace()->m_strID);
    if (eFunctionType == FunctionType::Open) CloseFunc();

    const Ref<ViewInner_CommonTop> top = ViewInner_CommonTop::Instance();
    if (TUI_WorldSphere::sm_bChallenge) {
        // Has to come before _wait, which clears the challenge flag; with the flag off this call
        // does nothing.
        CloseChallengeFishShow();
        top->m_eCurrUI = CurrUIView::Challenge;
        // A challenge ends without a change of scene here. The routine is static and is started
        // through PreStart, so it does not hang on this bar.
        PreStart::GoCoroutine(_wait());
    }
    top->m_LeadScencOut_Hand->SetActive(false);
    top->GetNode().SetParent(UISceneManager::IViewTiny());
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    InGameUICtrl::GetCtrl_Main()->m_widgetReel->SetAlpha(kUnseen);
}

// Ends the challenge mode, and celebrates a chapter that has just been finished.
Routine ViewInner_InGameAction::_wait() {
    TUI_WorldSphere::sm_bChallenge = false;
    co_await NextFrame();
    // Without a finished chapter the routine ends after one frame. Otherwise the chapter is opened
    // after 0.3 seconds and the firework follows 0.05 seconds later.
    if (!ViewInGame_Success::sm_bChallengeWait) co_return;
    co_await Seconds(0.3f);
    SingleView<ViewTiny_Challenge>::Instance()->ClickCurrentChapter();
    co_await Seconds(0.05f);
    ViewTiny_ChallengeShow::PlayFirework();
}

}  // namespace nv
