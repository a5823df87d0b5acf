/*
 * Runs a cast as a state machine: a table gives each state optional begin, update and end steps,
 * and Enter moves from one state to the next. Ready waits for the rod to cast, Waiting asks the
 * server for a fish and rolls for the bite, and Loading brings the fish in. The answer arrives
 * through a callback into UserInfo::m_lastFishRes; leaving Waiting copies it to TargetFishInfo,
 * which the later states read. That copy has to be made before Loading begins. Retry skips the
 * cast and the request and sets up the same fish again.
 */
#include "game/fishing/InGameStateCtrl.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_CountDown.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/handbook/windows/ViewTiny_FishBookCompleted.h"
#include "game/items/EquipInfo.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/View_Loading.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

// When a fish may bite, in seconds of waiting, and with what chance in percent.
struct WaitingProcData {
    // Both arrays are read with the same m_iWaitingStep: the first roll comes at 2.0 seconds, the
    // second at 2.6.
    static constexpr std::array<float, 2> fWaitingTime{2.0f, 2.6f};
    // The last chance has to stay at 100. A failed roll there would move the step past the end of
    // both arrays, and at() would throw.
    static constexpr std::array<int, 2> nBiteChance{70, 100};
};

// Larger than both waiting times, so the clock holds nothing back: once a roll may be made, the
// first update tries 70 percent, and a failure is followed by the sure one on the next update.
constexpr float kChallengeHeadStart = 100;  // a challenge fish bites at once
constexpr float kReadyLock = 0.2f;
constexpr int kReportedCasts = 10;

// Casts are numbered from 1, because the caller raises the count before passing it. Cast 10 is
// still reported under a name ending in "-Fish_10"; cast 11 returns at once.
void ReportCast(int casts) {
    if (casts > kReportedCasts) return;
    const std::string level = std::string(Missions::TASK_04_02) + "-Fish_" + std::to_string(casts);
    UmengSDK::StartLevel(level);
    TalkingDataPlugin::OnBegin(level);
}

void ReportRetry() {
    const std::string place = TUI_WorldSphere::sm_bChallenge ? AllPlaceSubData::GetChallengePlaceName()
                                                             : ScenePlaceData::GetCurMapName();
    // An ordinary place is named in the player's language, so its key is no text and is sent as it is.
    const std::string key = place + "_Desc";
    DataEyeSDK::LevelBegin(LocalizationFish::IsExists(key) ? LocalizationFish::Get(key) : key);
}

}  // namespace

// Steps that are left out stay null, and the callers skip them. Casting and Loading have no
// update, so nothing here ends them: they last until other code calls SETCurrent. A state that is
// not listed does nothing at all.
InGameStateCtrl::StateActions InGameStateCtrl::ActionsOf(STATE_INGAME state) {
    using enum STATE_INGAME;
    using Self = InGameStateCtrl;
    switch (state) {
        case Ready: return {.begin = &Self::EnterReady, .update = &Self::UpdateReady};
        case Casting: return {.begin = &Self::EnterCasting};
        // Without names, the three values fill begin, update and end in the order in which
        // StateActions declares them.
        case Waiting: return {&Self::EnterWaiting, &Self::UpdateWaiting, &Self::ExitWaiting};
        case Loading: return {.begin = &Self::EnterLoading};
        case Hooking: return {.begin = &Self::EnterHooking, .update = &Self::UpdateHooking};
        case Braking: return {.begin = &Self::EnterBreaking, .update = &Self::UpdateBreaking};
        case Fighting: return {&Self::EnterFighting, &Self::UpdateFighting, &Self::ExitFighting};
        case Landing: return {.begin = &Self::EnterLanding, .end = &Self::ExitLanding};
        case PostLanding: return {.update = &Self::UpdatePostLanding};
        case LineBreaking: return {.begin = &Self::EnterLineBreaking};
        case LineBreakingNoti: return {.begin = &Self::EnterLineBreakingNoti};
        case Retry: return {.begin = &Self::EnterRetry};
        default: return {};
    }
}

// The old state's end step runs while _eCurrState still names the old state, and the new state is
// stored before its begin step. A begin step may therefore call Enter itself, and the right state
// is ended. All of this happens inside the call, so whatever a caller does after Enter comes on
// top of the new state's begin.
void InGameStateCtrl::Enter(STATE_INGAME nextState) {
    if (const auto end = ActionsOf(_eCurrState).end) (this->*end)();
    _eCurrState = nextState;
    if (const auto begin = ActionsOf(nextState).begin) (this->*begin)();
}

// The step is looked up before it runs. If it changes the state, the new state begins within this
// call, but its own update has to wait for the next one.
void InGameStateCtrl::Update() {
    if (const auto update = ActionsOf(_eCurrState).update) (this->*update)();
}

void InGameStateCtrl::Publish(UI_STATE_INGAME state) {
    EventManager::Notify(UIEvent_Actor::INGAME_MAIN, {state});
}

bool InGameStateCtrl::IsFish() {
    // A reward ID settles the answer before the fish data is touched. Without one, CurFishData
    // must already point to a fish.
    return TargetFishInfo::m_strFishRewardID().empty() && TargetFishInfo::CurFishData()->m_iLandingType == 1;
}

// Clears what the last cast left behind, whichever way it ended. The start time matters most:
// CloseFight takes any value but 0 for a fight under way, and would record a later fish that never
// fought with a duration counted from the old start.
void InGameStateCtrl::EnterReady() {
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    RestoreTime();
    _fFightingBenginTime = 0;  // the scene may have been left in mid-fight
    ViewMask::LockSecond(kReadyLock);
    core.TryHideFish();
    if (!TUI_WorldSphere::sm_bChristmasActivities) core.PlayEnvirSound();
    UserInfo::Save();
    Publish(UI_STATE_INGAME::Idle);
    MapInfo::m_strLastLeavePlaceID = MapInfo::CurPlace()->m_strID;
    EquipInfo::m_fCurTensRate = 0;
    ReadyActors();
    FightingProcData::fDamage = 0;
    FightingInfo::Reset();
    ReadyInterface();

    // The flag is cleared as it is read, so one completed handbook opens the window once and not
    // on each return to Ready.
    if (std::exchange(HandBookInfo::Instance().m_bNewCompletePokedex, false)) HandBookComplete();
    TargetFishInfo::m_lastLineBreakWhy = TargetFishInfo::LineBreak::None;
    // At most one of the two lessons is on, and the stun lesson goes first. The fight reads these
    // flags to hold the fish's cycle and to hide panels.
    Tut_Switch::sm_bTutorialAnger = FirstCatches::Current() == FirstCatches::kStunLesson;
    Tut_Switch::sm_bTutorialDrag = !Tut_Switch::sm_bTutorialAnger && FirstCatches::IsDragLesson();
}

void InGameStateCtrl::ReadyActors() {
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    // UpdateReady starts a cast as soon as it sees the rod in Casting, so the rod has to leave the
    // last cast's state before the first update.
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::Ready);
    core.m_ElementCtrl_Lure->SetLureState(LURE_STATE::Ready);
    core.m_ElementCtrl_Line->SetLineState(LINE_STATE::Ready);
    core.m_CamMain->SetMainCamState(MAIN_CAM_STATE::Ready);
    core.ActiveEquipment(true);
    // There may be no fish yet. EnterRetry, in contrast, uses the fish unchecked and needs one to
    // be present.
    if (core.m_ElementCtrl_Fish) core.m_ElementCtrl_Fish->SetFishState(FISH_STATE::Ready);
}

void InGameStateCtrl::ReadyInterface() {
    // Takes back the mark that EnterRetry sets, which would otherwise keep the next cast from
    // rolling a new fish.
    InGameUICtrl::GetCtrl_CastPower()->State_Success = CASTING_SUCCESS_STATE::Normal;
    InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::Out);
    InGameUICtrl::GetCtrl_Main()->Ready();
    ResetFightPanel();

    const Ref<ViewInner_InGameAction> actionBar = InGameUICtrl::InGameAction();
    actionBar->AllInfo_GO_Show(true);
    JudgePresent();
    actionBar->ActiveOnReady(true);
    UserInfo::DestroyItemDurationZero();
    ViewInner_InGameAction::Refresh(true);
}

// Shared by Ready and Retry, so that a new cast and a second try both start with the warning, the
// top bar and the gauge at rest.
void InGameStateCtrl::ResetFightPanel() {
    InGameUICtrl::GetCtrl_TensionCaution()->JudgeState(Tension_CautionState::Safety);
    InGameUICtrl::InGameFighting()->JudgeState_ActiveTopBar(false);
    InGameUICtrl::GetCtrl_Tension()->SetDizzyState(POWER_STATE::Idle);
}

void InGameStateCtrl::JudgePresent() {
    UserInfo::Instance().AppendFirstEnter(MapInfo::CurPlace()->m_strID);
}

void InGameStateCtrl::HandBookComplete() {
    const Ref<ViewTiny_FishBookCompleted> popup = SingleView<ViewTiny_FishBookCompleted>::Instance();
    // The window is shared, so a close callback set by another user could still be attached and
    // would run when this one closes.
    popup->m_delegateClose = nullptr;
    popup->specialIn();
}

void InGameStateCtrl::UpdateReady() {
    const bool showsWindows = View_Loading::QuestTryShow && !TUI_WorldSphere::sm_bChallenge &&
                              !TUI_WorldSphere::sm_bChristmasActivities;
    // While the queue answers true the rod is not looked at, so no cast begins in that frame. A
    // challenge or the Christmas activity never asks the queue.
    if (showsWindows && ViewQueue::BiliBili()) return;
    if (InGameCoreCtrl::Instance().m_ElementCtrl_Rod->m_eRodState == ROD_STATE::Casting)
        Enter(STATE_INGAME::Casting);
}

// Until the next Ready, a pause of the application saves nothing.
void InGameStateCtrl::EnterCasting() {
    UserInfo::SaveNot();
}

void InGameStateCtrl::EnterWaiting() {
    m_iWaitingStep = 0;
    m_fWaitingTime = TUI_WorldSphere::sm_bChallenge ? kChallengeHeadStart : 0;
    // The callback captures nothing and writes only static data, so it may come back in any later
    // state. A failed answer changes neither the last roll nor the game mode.
    MsgManager::RequestFish([](std::shared_ptr<ResData_TryFish> answer) {
        if (answer->IsCodeFail()) return;
        UserInfo::m_lastFishRes = answer;
        InGameInfo::SetGameMode(answer->m_nPlayMode);
    });
    StandardTrade::Consumble();
    ReportCast(++UserInfo::PlayData().m_nCastingCnt);
}

// The clock also runs while the answer is outstanding. If the answer comes at 3.0 seconds, both
// waiting times have passed: the 70 percent roll is made at once, and after a failure the sure one
// follows in the next frame.
void InGameStateCtrl::UpdateWaiting() {
    m_fWaitingTime += Time::Delta();
    // Normal mode cannot go on without a roll. The other mode can, and ExitWaiting then leaves the
    // target fish as it is.
    if (InGameInfo::IsNormalMode() && !UserInfo::m_lastFishRes) return;
    if (m_fWaitingTime < WaitingProcData::fWaitingTime.at(m_iWaitingStep)) return;
    if (IsHookingFailed()) {
        ++m_iWaitingStep;
    } else {
        Enter(STATE_INGAME::Loading);
    }
}

bool InGameStateCtrl::IsHookingFailed() const {
    // With a chance of 70, the numbers 0 to 69 are a bite and those from 70 up are a failure.
    return Random::Range(0, 100) >= WaitingProcData::nBiteChance.at(m_iWaitingStep);
}

// Enter calls this before EnterLoading, so TryFish already finds the new fish in TargetFishInfo.
void InGameStateCtrl::ExitWaiting() {
    using Fish = TargetFishInfo;
    if (!UserInfo::m_lastFishRes) return;
    const ResData_TryFish& roll = *UserInfo::m_lastFishRes;
    Fish::SetFishData(roll.m_strFishID);
    Fish::m_fFishLen = roll.m_fFishLength;
    Fish::m_fFishWeight = roll.m_fFishWeight;
    // The server may give a separate length for working out HP. With 55 there and a real length of
    // 42, 55 is used; with 0 there, 42 is.
    Fish::m_fFishLenRelateHP = roll.m_fFishLengthForHP > 0 ? roll.m_fFishLengthForHP : roll.m_fFishLength;
    Fish::m_nFishExp = roll.m_iRewardExp;
    Fish::m_nFishGold = roll.m_iRewardGold;
    Fish::m_nFishScore = roll.m_iRewardScore;
    Fish::m_nFishGrade = roll.m_iFishGrade;

    const std::vector<const MapFishData*>& rows = MapInfo::CurPlace()->m_fishes;
    const auto row = std::ranges::find(rows, roll.m_strFishID, &MapFishData::m_strFishID);
    // A fish that is not listed for this place leaves the earlier map row in force.
    if (row != rows.end()) Fish::SetMapFishData(*row);
    Fish::m_fMaxDMGPerSec = 0;
    Fish::m_fMaxDist = 0;
}

void InGameStateCtrl::EnterLoading() {
    InGameCoreCtrl::Instance().TryFish();
}

// Sets up another try at the fish already in TargetFishInfo: no request is sent and no cast is
// counted. The fight's start time is set anew when the first run begins.
void InGameStateCtrl::EnterRetry() {
    ReportRetry();
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::Retry);
    core.m_ElementCtrl_Lure->SetLureState(LURE_STATE::Retry);
    core.m_ElementCtrl_Line->SetLineState(LINE_STATE::Retry);
    core.m_CamMain->SetMainCamState(MAIN_CAM_STATE::Retry);
    core.m_ElementCtrl_Fish->SetFishState(FISH_STATE::Ready);
    core.m_ParticleCtrl->TryShowEffect(ParticleEffType::Circlewise, kZero);

    InGameUICtrl::GetCtrl_Main()->SetState(REEL_STATE::Retry);
    // This keeps the camera from rolling a new fish when it has settled.
    InGameUICtrl::GetCtrl_CastPower()->State_Success = CASTING_SUCCESS_STATE::Retry;
    FightingInfo::Reset();
    ResetFightPanel();

    const FishData& fish = *TargetFishInfo::CurFishData();
    TargetFishInfo::m_fJumpOdds = fish.m_fJumpPercent;
    InGameUICtrl::GetCtrl_CountDown()->StartCounting();
    Publish(UI_STATE_INGAME::Retry);
    // The hit points are filled up for landing type 1 alone; other catches keep the value they
    // have.
    if (fish.m_iLandingType == 1) TargetFishInfo::m_fCurHP = TargetFishInfo::m_fHP;
}

}  // namespace nv
