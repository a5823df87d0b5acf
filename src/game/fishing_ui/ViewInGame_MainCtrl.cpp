/*
 * Turns presses of the reel button into degrees of reeling and spins the handle to match.
 * OnReelPress records the finger, then hands over to JudgeReelPressOn or JudgeReelPressOff, which
 * set or clear m_bReelBtnDn. While a fish is on, OnUpdate reads that flag in UpdatePressValue to
 * work out the turn, and ReelHandleRun shows it, so the angle has to be computed before the handle
 * moves. The button's own motion comes after both, through RunState. Ready and ResetIt bring the
 * shared angles, flags and distances back to a start for a new cast.
 */
#include "game/fishing_ui/ViewInGame_MainCtrl.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/EquipInfo.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/SceneMode.h"
#include "game/presentation/theme/ChristmasThemeCtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

const NeededPictures kPictures({"UIAlonePic/core/reelIcon"}, "the reel's icon");

}  // namespace

namespace {

constexpr float kDegreesPerTurn = 360;
constexpr float kSkillReelShare = 0.4f;  // a skill keeps the reel turning without the finger

// Degrees of the handle to a degree reeled, and to a unit of line that the fish takes.
constexpr float kHandleTurn = -0.7f;
constexpr float kHandleTurnOnHelplessFish = -3;
constexpr float kHandleTurnPerDistance = 120;

constexpr float kReleasingSoundInterval = 1;
constexpr int kCompetitionMinutes = 15;

}  // namespace

NV_COMPONENT(ViewInGame_MainCtrl);

void ViewInGame_MainCtrl::OnCreate() {
    _instance = this;
    m_sprChallenge->SetActive(TUI_WorldSphere::sm_bChallenge);
    m_sprReady->SetActive(!TUI_WorldSphere::sm_bChallenge && !TUI_WorldSphere::sm_bChristmasActivities);
    m_reelCollider->onPress.Add(this, &ViewInGame_MainCtrl::OnReelPress);
    m_reelCollider->onDrag.Add(this, &ViewInGame_MainCtrl::OnReelDrag);
}

void ViewInGame_MainCtrl::OnUpdate() {
    const bool isFishOn = InGameStateCtrl::IsFishOn();
    if (isFishOn && !InGameData::bInputLock) {
        UpdatePressValue();
        if (m_bReelOnPress && InGameInfo::m_bInDragTime) CheckDraggingSkill();
    }
    if (isFishOn) ReelHandleRun();
    RunState();
    if (BetaMode::IsBeta && isFishOn && m_bReelOnPress)
        TargetFishInfo::m_fPressTime_Fighting += Time::Delta();
}

void ViewInGame_MainCtrl::OnReelPress(bool ispress) {
    EnterCompetition();
    // Recorded before the check for a refusal, so that the finger's state stays right while a
    // dialog is showing.
    m_bReelOnPress = ispress;
    ShowPress(ispress);
    if (m_bOnPopInfo) return;

    // A release is handled during the first guide too, so that reeling ends when the finger lifts;
    // a press in the guide goes no further.
    if (!ispress) {
        JudgeReelPressOff();
    } else if (!Tut_Switch::sm_bFirstGruid) {
        ClosemHintTextBg();
        JudgeReelPressOn();
    }
}

// A competitor's time begins with the first touch of the reel.
void ViewInGame_MainCtrl::EnterCompetition() {
    UserInfo& user = UserInfo::Instance();
    // Once a start time is set, later presses stop here, so the entry is not sent again and the
    // clock is not restarted.
    if (!user.m_strGameStartTime.empty() || !SceneMode::IsCompetition()) return;
    GoUtil::TrySendGameEntryZhuCe();
    user.m_strGameStartTime = user.m_strGameTime;
    // The player's time ends after the allotted minutes or with the competition, whichever comes
    // first: a start at 10:00 gives 10:15, but 10:08 if m_strGameOverTime is 10:08.
    const DateTime timeUp = WexoUtil::StringToDate(user.m_strGameStartTime).AddMinutes(kCompetitionMinutes);
    user.m_strGameEndTime =
        WexoUtil::DateToStr(std::min(timeUp, WexoUtil::StringToDate(user.m_strGameOverTime)));
}

void ViewInGame_MainCtrl::ShowPress(bool ispress) {
    const bool isChristmas = TUI_WorldSphere::sm_bChristmasActivities;
    m_goReelPressHalo->SetActive(ispress && !isChristmas);
    if (!isChristmas || !ChristmasThemeCtrl::Instance) return;
    if (ispress) {
        ChristmasThemeCtrl::Instance->ReelOnPressState();
    } else {
        ChristmasThemeCtrl::Instance->ReelNotPressState();
    }
}

void ViewInGame_MainCtrl::JudgeReelPressOn() {
    InGameUICtrl::InGameAction()->CloseFunc();
    // Set before the cast is judged, because CheckEnergy clears it again when it refuses.
    m_bReelBtnDn = true;
    if (InGameStateCtrl::GETCurrent() == STATE_INGAME::Ready) return PressWhileReady();
    if (!InGameStateCtrl::IsFishOn()) return;

    m_fRotAngle = 0;
    m_TouchParticleSys->Play();
    InputFightingLoop(true);
    // SetState may refuse this while a skill's motion runs. The press still counts, as reeling
    // depends on m_bReelBtnDn and not on the state.
    SetState(REEL_STATE::PressActive);
    InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::Reeling);
    InGameCoreCtrl::SafeStopEffectSound(INGAME_EFFECT_SOUND::ReelReleasing);
    m_goGuideHand->SetActive(false);
    InGameStateCtrl::Instance().RestoreTime();
}

void ViewInGame_MainCtrl::JudgeReelPressOff() {
    if (InGameStateCtrl::IsFishOn() || InGameStateCtrl::GETCurrent() == STATE_INGAME::LineBreakingNoti) {
        m_fRotAngle = 0;
        m_fTotRotAngle = 0;
        InputFightingLoop(false);
        InGameCoreCtrl::SafeStopEffectSound(INGAME_EFFECT_SOUND::Reeling);
    }
    m_bReelBtnDn = false;
}

void ViewInGame_MainCtrl::UpdatePressValue() {
    const Ref<FishCtrl> fish = InGameCoreCtrl::Instance().m_ElementCtrl_Fish;
    if (fish && fish->IsPauseForBeginner) return;
    const bool isGaugeLesson = Tut_Switch::sm_bTutDistance || Tut_Switch::sm_bTutTension;
    if (isGaugeLesson && InGameStateCtrl::GETCurrent() == STATE_INGAME::Braking) return;

    // At a reel speed of 2 and a frame of 0.02 s the turn is 0.02 * 360 * 2 = 14.4 degrees, or
    // 5.76 when a skill alone keeps the reel going.
    const float turn = Time::Delta() * kDegreesPerTurn * EquipInfo::m_fReelSpeed;
    if (m_bReelBtnDn || InGameInfo::m_bUseDargOk || InGameInfo::m_bUseStunOk) {
        m_fRotAngle = m_bReelBtnDn ? turn : turn * kSkillReelShare;
        m_fTotRotAngle += m_fRotAngle;
    } else {
        m_fRotAngle = 0;
        m_fTotRotAngle = 0;
    }
}

void ViewInGame_MainCtrl::ReelHandleRun() {
    const float paidOut = TargetFishInfo::m_fVirDist - m_fPrevDist;
    // Updated before any return, so that the difference covers one frame; otherwise line taken
    // during a press would turn the handle all at once on release.
    m_fPrevDist = TargetFishInfo::m_fVirDist;
    if (m_fRotAngle > 0) RotateReelHandle();
    if (m_bReelOnPress || paidOut <= 0 || InGameInfo::m_bInDragTime) return;

    // Line running out turns the handle the other way from reeling: 0.05 units give 6 degrees.
    m_tmReelHandle->Rotate({0, 0, paidOut * kHandleTurnPerDistance});
    // An empty lattime lets the sound play at once the first time; after that it begins again at
    // most once a second while line runs out.
    if (!lattime || Time::Now() - *lattime > kReleasingSoundInterval) {
        InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::ReelReleasing);
        lattime = Time::Now();
    }
}

void ViewInGame_MainCtrl::RotateReelHandle() {
    // Ten degrees reeled turn the handle by 7, or by 30 on a helpless fish; the sign only sets the
    // direction.
    const float gearing = IsHelpless(TargetFishInfo::m_eCycleState) ? kHandleTurnOnHelplessFish : kHandleTurn;
    m_tmReelHandle->Rotate({0, 0, gearing * m_fRotAngle});
}

void ViewInGame_MainCtrl::InputFightingLoop(bool bPress) {
    const FIGHTING_LOOPSTATE cycle = TargetFishInfo::m_eCycleState;
    if (!IsHelpless(cycle)) return;
    if (cycle != FIGHTING_LOOPSTATE::DizzyCycle) ActiveReelEffect(bPress);
    InGameUICtrl::InGameFighting()->LineStyle(bPress ? LINE_STYLE::Up : LINE_STYLE::End);
}

void ViewInGame_MainCtrl::Ready() {
    TweenReelActive(true);
    ResetIt();
    m_bOnPopInfo = false;  // a refusal may have gone with the last visit, unanswered
    InGameInfo::m_bUseStunOk = false;
    TargetFishInfo::m_fVirDist = 0;
    TargetFishInfo::m_fMaxVirDist = 0;
    RenwuSystemManager::ClearOf_QuestSkillCount();
    m_eReelState = REEL_STATE::Ready;
    InGameUICtrl::GetCtrl_CastPower()->GetNode().SetActive(false);
}

void ViewInGame_MainCtrl::ResetIt() {
    m_fRotAngle = 0;
    m_fTotRotAngle = 0;
    m_bReelBtnDn = false;
    m_bCheckBoostInput = false;
    m_fAccumInactiveTime = 0;
    m_TouchParticleSys->Stop();
    ActiveReelEffect(false);
    // The baseline becomes the distance at this call, so ReelHandleRun counts only what changes
    // afterwards.
    m_fPrevDist = TargetFishInfo::m_fVirDist;
}

void ViewInGame_MainCtrl::TweenReelActive(bool isIn) {
    // Asking for the side the button is already on does nothing, so the tweens are not started
    // again. The collider follows the slide, and a button on its way out takes no press.
    if (isIn == m_bTweenReelActive) return;
    m_bTweenReelActive = isIn;
    m_reelCollider->SetEnabled(isIn);
    const auto play = isIn ? &Tweener::PlayReverse : &Tweener::PlayForward;
    (*m_tweenReel01.*play)();
    (*m_tweenReel02.*play)();
}

void ViewInGame_MainCtrl::ActiveReelEffect(bool isOn) {
    m_AuraParticleSys->Stop();
    m_AuraParticleSys->GetNode().SetActive(isOn);
    if (isOn) m_AuraParticleSys->Play();
}

ReelFace ViewInGame_MainCtrl::Face() const {
    return {m_spriteReelHandle, m_sprReelIcon, m_sprEarLeft, m_sprEarRight, m_sprEyesLeft,
            m_sprEyesRight,     m_sprNose,     m_sprNoseRed, m_sprCap};
}

void ViewInGame_MainCtrl::ShowUsualFace() {
    m_sprReelIcon->SetTexture(Texture::Load("UIAlonePic/core/reelIcon"));
    m_spriteReelHandle->SetAlpha(1);
    // The parent is switched off as a whole, and with it whatever else hangs under that node.
    m_sprEarLeft->GetNode().Parent()->SetActive(false);
}

}  // namespace nv
