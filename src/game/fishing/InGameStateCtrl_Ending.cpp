// How a fight ends: the landing or the lost fish, and the record of either.

#include <cmath>

#include "engine/core/Format.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"
#include "game/fishing_ui/windows/ViewTiny_GamePause.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/items/EquipInfo.h"
#include "game/net/GoDoor.h"
#include "game/net/GoUtil.h"
#include "game/platform/StatisticsRecords.h"
#include "game/platform/VibratorCtrl.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/TwinkleObject.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

using Fish = TargetFishInfo;
using Sound = INGAME_EFFECT_SOUND;

void EndFightMusic() {
    // The Christmas activity starts neither the surroundings' sound nor the fight music in the
    // other states, so there is nothing to swap back.
    if (TUI_WorldSphere::sm_bChristmasActivities) return;
    InGameCoreCtrl::Instance().StopFightingSound();
    InGameCoreCtrl::Instance().PlayEnvirSound();
}

// Shared by the landing and the lost fish, so both leave the same controls closed. The pause
// button is hidden before the pause window is closed.
void CloseFightControls() {
    InGameUICtrl::InGameAction()->m_btnPause->GetNode().SetActive(false);
    ViewTiny_GamePause::CloseAfterTheFight();
    InGameUICtrl::GetCtrl_Main()->TweenReelActive(false);
    InGameUICtrl::InGameFighting()->JudgeState_ActiveTopBar(false);
    InGameUICtrl::GetCtrl_TensionCaution()->JudgeState(Tension_CautionState::Out);
}

// The list of challenge states is looked up only during a challenge; elsewhere the place index
// need not be valid.
bool IsLastChallengeFish() {
    return TUI_WorldSphere::sm_bChallenge &&
           UserInfo::Instance().m_listChallengeState.at(ViewTiny_ChallengeShow::m_sIPlace) ==
               FiveFishState::FishFive;
}

void CountCatch() {
    FishingPlayData& play = UserInfo::PlayData();
    ++play.m_nCatchCnt;
    // The second counter rises only on the stage of the drag lesson, the first with every call.
    if (ScenePlaceData::LastEnterStageIdx == FirstCatches::kDragLessonStage) ++play.m_nSceneCatchCnt;
}

// A discount coupon that was won is reported by its discount, anything else by its count.
std::string DropText(const ResData_TryFish& roll, bool isWin) {
    if (roll.m_strDropItemID.empty()) return {};
    const UserInfo& user = UserInfo::Instance();
    // The discount needs all three: a win, one of these two coupon types and coupon data. If one
    // is missing, the count is reported, so three of item "A" give "A_3".
    const bool isDiscount =
        user.ECouponType == CouponType::Coupon_Upgrade || user.ECouponType == CouponType::Coupon_Refit;
    if (isWin && isDiscount && user.CurCouponData)
        return Format("{0}_{1}", roll.m_strDropItemID, user.CurCouponData->strDiscountNum);
    return Format("{0}_{1}", roll.m_strDropItemID, roll.m_iDropItemCount);
}

// Reads shared data at the moment of the call, so the catch must have been counted and the reason
// for a loss stored by then. The duration is rounded up: 12.3 seconds become 13. Both the fish
// data and its map row must be set.
FightingResult RecordOf(const ResData_TryFish& roll, bool isWin, float seconds) {
    const bool isChristmas = TUI_WorldSphere::sm_bChristmasActivities;
    return {.FishID = isChristmas ? LocalMsg::GetChristmasFishID() : Fish::CurFishData()->m_strID,
            .Weight = roll.m_fFishWeight,
            .Duration = std::ceil(seconds),
            .GotchTime = WexoUtil::GetDate8Now(),
            .Level = UserInfo::UserData().Level(),
            .CastingCnt = UserInfo::PlayData().m_nCastingCnt,
            .CatchCnt = UserInfo::PlayData().m_nCatchCnt,
            .DmgNeed = TruncToInt(Fish::CurrMapFishData()->m_RDGM),
            .DmgSelf = TruncToInt(EquipInfo::CurrSelfDamage),
            .IsWin = isWin,
            .LoseWhy = static_cast<int>(isWin ? Fish::LineBreak::None : Fish::m_lastLineBreakWhy),
            .Drop = DropText(roll, isWin)};
}

}  // namespace

void InGameStateCtrl::EnterLanding() {
    Publish(UI_STATE_INGAME::Success);
    Fish::m_fHookTotalTime = Time::Now() - Fish::m_fHookBeginTime;
    // A fish landed without a fight can still have hit points, while other code takes zero as the
    // sign of a beaten fish.
    Fish::m_fCurHP = 0;

    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.m_ElementCtrl_Line->EnableEffect(false);
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::Landing);
    core.m_ElementCtrl_Fish->SetFishState(FISH_STATE::Landing);
    core.m_CamMain->SetMainCamState(MAIN_CAM_STATE::Landing);
    core.ActiveEquipment(false);
    InGameUICtrl::GetCtrl_Tension()->SetDizzyState(POWER_STATE::Invalid);
    CloseFightControls();

    EndFightMusic();
    // Has to come before the result sounds below, which it would otherwise cut off.
    InGameCoreCtrl::SafeStopAllEffectSound();
    // The last fish of a challenge gets the big sound in addition to the one chosen on the next
    // line.
    if (IsLastChallengeFish()) core.PlayEffectSound(Sound::LandingResultBig);
    core.PlayEffectSound(Fish::m_bSpecial ? Sound::LandingResultBig : Sound::LandingResult);
    CloseFight(true);
}

// Runs on leaving Landing, whatever comes next. The handbook is thus up to date before a following
// Ready checks it for a newly completed one.
void InGameStateCtrl::ExitLanding() {
    if (TUI_WorldSphere::sm_bChallenge || !IsFish()) return;
    HandBookInfo::Instance().UpdateHandBook();
}

// The state lasts until its first update. The hint is closed after Enter returns, so that it comes
// after the interface changes made by EnterReady.
void InGameStateCtrl::UpdatePostLanding() {
    Enter(STATE_INGAME::Ready);
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
}

// LoseFish stores the reason before it enters this state, because CloseFight at the end puts that
// reason in the record.
void InGameStateCtrl::EnterLineBreaking() {
    EndFightMusic();
    VibratorCtrl::Instance()->VibeOnPlatform(ViberatorArgs::gc_breakLine);
    EquipInfo::m_fCurTensRate = 0;

    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    // The line can run out in the very frame in which a lesson stops the fight.
    if (std::exchange(core.m_ElementCtrl_Fish->IsPauseForBeginner, false))
        core.m_ElementCtrl_Fish->ResumeWithOutJump();
    // The actors change state only after a lesson's pause has been lifted above.
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::LineBreaking);
    core.m_ElementCtrl_Fish->SetFishState(FISH_STATE::LineBreaking);
    core.m_ElementCtrl_Line->SetLineState(LINE_STATE::LineBreaking);
    core.m_TwinkleObject->DisableTwinkleEffectAll();
    CloseFightControls();
    InGameUICtrl::GetCtrl_Main()->ResetIt();
    InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::Out);

    // The two reel sounds are stopped by name, so that they do not run on under the snap and the
    // fail music.
    core.StopEffectSound(Sound::Reeling);
    core.StopEffectSound(Sound::ReelReleasing);
    core.PlayEffectSound(Sound::LineSnapped);
    core.PlayEffectSound(Sound::FightingFailBG);
    Publish(UI_STATE_INGAME::Fail);
    CloseFight(false);
}

// A fish can be landed or lost without a fight: in the fast mode, or while a lesson holds the hook.
void InGameStateCtrl::CloseFight(bool isWin) {
    // Zero means that EnterBreaking has not run since the last close, so there is nothing to count
    // or report.
    if (_fFightingBenginTime == 0) return;
    // Reading the start time also clears it, so a second call for the same fight returns above. A
    // start at 100.0 and an end at 112.3 give 12.3 seconds.
    const float seconds = Time::Real() - std::exchange(_fFightingBenginTime, 0);
    // Counted before the record is built, so that its CatchCnt includes this fish: with 7 earlier
    // catches it says 8. The catch counts even if no record is sent.
    if (isWin) CountCatch();
    if (GoDoor::V2 && UserInfo::m_lastFishRes)
        GoUtil::FightingResult(RecordOf(*UserInfo::m_lastFishRes, isWin, seconds));
}

}  // namespace nv
