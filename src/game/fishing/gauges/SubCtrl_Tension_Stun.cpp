// The stun skill: the fight's messages fill its bar, and an upward flick on the reel fires it.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FightingUtil.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/VibratorCtrl.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/resources/BetaMode.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

// Aliases for the shared fight values, so a write here changes FightingInfo itself. The first is
// the power gained so far, and the second is what the bar has reached while it catches up.
constexpr float& earned = FightingInfo::m_fCurStunDMG;
constexpr float& shown = FightingInfo::m_fPreStunDMG;

constexpr float kFullPower = 100;
// Power per second: an empty bar takes at least 1.33 seconds to fill, however much has been
// earned.
constexpr float kRiseSpeed = 75;
constexpr float kFallSpeed = 25;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kFlashSeconds = 0.15f;
constexpr int kFlickVibration = 500;
constexpr int kStunVibration = 800;

bool IsFishLost() {
    return InGameStateCtrl::GETCurrent() == STATE_INGAME::LineBreaking;
}

ViewInGame_MainCtrl& Reel() {
    return *InGameUICtrl::GetCtrl_Main();
}

}  // namespace

void SubCtrl_Tension::DizzyDamage(float fDamage) {
    // Damage counts only while the bar is still filling or has just run out. From Full until the
    // stun is over it is dropped, so a stun can't be prolonged by hits landed during it.
    if (m_ePowerState == POWER_STATE::Idle || m_ePowerState == POWER_STATE::Increase ||
        m_ePowerState == POWER_STATE::Decrease || m_ePowerState == POWER_STATE::End) {
        earned += FishAllCtrl::s_facCurr._fRageAddSpeed * fDamage;
        // A hit during a flash doesn't start another, so an earlier routine can't turn the light
        // gray in the middle of a newer one.
        if (m_flash.IsDone()) m_flash = StartRoutine(FlashLight());
        // In the lesson a hit that leaves the bar short of full stops the fight to explain it,
        // until PowerEnd sets the flag after a stun.
        if (Tut_Switch::sm_bTutorialAnger && earned < kFullPower && !Tut_Switch::sm_bTutorialAngerMaxCtrl)
            StartRoutine(PauseForStunLesson());
    }
    // A negative damage can lower the power but not take it below zero.
    earned = std::max(earned, 0.0f);
}

Routine SubCtrl_Tension::FlashLight() {
    AngerLight->SetSprite("LightShining");
    co_await Seconds(kFlashSeconds);
    AngerLight->SetSprite("LightGray");
}

void SubCtrl_Tension::UpdatePower() {
    if (Tut_Switch::sm_bTutorialAnger) ShowStunLessonLabels();
    // One state is handled per call, and a state set by a handler gets its turn at the next call.
    switch (m_ePowerState) {
        case POWER_STATE::Idle: return PowerIdle();
        case POWER_STATE::Increase: return PowerIncrease();
        case POWER_STATE::Decrease: return PowerDecrease();
        case POWER_STATE::Full: return PowerFull();
        case POWER_STATE::WaitForUnlock: return PowerWaitForUnlock();
        case POWER_STATE::FireOn: return PowerFireOn();
        case POWER_STATE::Enable: return PowerEnable();
        case POWER_STATE::End: return PowerEnd();
        default: return;
    }
}

void SubCtrl_Tension::PowerIdle() {
    // Compares the gained power with the bar to choose a direction; when they are equal the state
    // stays Idle.
    if (shown < earned) {
        m_ePowerState = POWER_STATE::Increase;
    } else if (shown > earned) {
        SetPowerValue(earned / kFullPower);
        m_ePowerState = POWER_STATE::Decrease;
    }
}

void SubCtrl_Tension::PowerIncrease() {
    shown += kRiseSpeed * Time::Delta();
    // At the maximum both values are set to 100. If a drag is still on, the state stays Increase,
    // and with a maximum of 100 the next call passes it again and repeats the check until the drag
    // is over.
    if (shown > FightingInfo::m_fStunMaxDMG) {
        earned = kFullPower;
        shown = kFullPower;
        // The two skills share the reel button, so this one waits for a drag to end.
        if (!InGameInfo::m_bInDragTime || TargetFishInfo::m_eCycleState == FIGHTING_LOOPSTATE::DizzyCycle)
            m_ePowerState = POWER_STATE::Full;
    } else if (shown > earned) {
        // Cuts off the last step's overshoot: with 30 earned and the bar at 29.5, a step of 1.25
        // would end at 30.75.
        shown = earned;
        m_ePowerState = POWER_STATE::Idle;
    }
    SetPowerValue(shown / kFullPower);
}

void SubCtrl_Tension::PowerDecrease() {
    // PowerIdle has already drawn the lower value, so this only lets the hidden counter run down
    // to it. From 50 to 40 takes 0.4 seconds, and a gain during that time ends it sooner.
    shown -= kFallSpeed * Time::Delta();
    if (earned > shown) {
        shown = earned;
        SetPowerValue(shown / kFullPower);
        m_ePowerState = POWER_STATE::Idle;
    }
    ShowStunBar(true);
}

void SubCtrl_Tension::PowerFull() {
    // A directional jump holds the full bar back: the state stays Full, and the flick is offered
    // once the cycle changes.
    if (TargetFishInfo::m_eCycleState == FIGHTING_LOOPSTATE::DirectionalJumpCycle) return;
    if (IsFishLost()) return SetDizzyState(POWER_STATE::Idle);
    // BlinkStunBar runs on this timer, so it starts from zero with the bar switched on.
    m_fAccumTime = 0;
    SetPowerValue(1);
    ShowStunBar(true);
    Reel().Show(MAIN_PANEL_CTRL::StunDir, true);
    Reel().SetState(REEL_STATE::Active);
    m_ePowerState = POWER_STATE::WaitForUnlock;
}

void SubCtrl_Tension::PowerWaitForUnlock() {
    if (IsFishLost()) return SetDizzyState(POWER_STATE::Idle);
    // A true answer has already booked the use of the skill, so Fire has to follow in the same
    // step.
    if (IsStunUnlock()) {
        Fire();
        m_ePowerState = POWER_STATE::FireOn;
    }
    m_goEffectPowerOn->SetActive(true);
    BlinkStunBar();
}

bool SubCtrl_Tension::IsStunUnlock() {
    // The flick isn't asked for during the line-break warning or a full pause, so the skill stays
    // ready for later.
    if (InGameStateCtrl::GETCurrent() == STATE_INGAME::LineBreakingNoti || InGameInfo::m_bAllPause)
        return false;
    if (!Reel().ReelJerkUp()) return false;
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::OnEvent("怒技—使用怒技");
    EndDrag();
    return true;
}

void SubCtrl_Tension::EndDrag() {
    ++RenwuSystemManager::UseStun_Count;
    // Stays true through the stun; PowerEnd takes it back.
    InGameInfo::m_bUseStunOk = true;
    Reel().SetState(REEL_STATE::PowerGo);
    AchievementInfo::RefreshAchvStun();
    VibratorCtrl::Instance()->VibeOnPlatform(kFlickVibration);
}

void SubCtrl_Tension::Fire() {
    using enum INGAME_EFFECT_SOUND;
    constexpr std::array kCheers{Excellent01, Excellent02, Excellent03};
    // Restarts the blink timer for the next phase.
    m_fAccumTime = 0;
    Reel().Show(MAIN_PANEL_CTRL::StunDir, false);
    InGameUICtrl::GetCtrl_SomeEffect()->Action_SkillPowerOK();
    // Worked out once, so the fish loses the same amount that a beta build shows.
    const float damage = FightingUtil::StunSkillDamage();
    FightingUtil::ReduceFishHp(damage);
    if (BetaMode::IsBeta) InGameUICtrl::InGameAction()->stunDir = damage;
    Reel().ResetTotalAngle();
    InGameCoreCtrl::Instance().PlayEffectSound(kCheers[Random::Range(0, static_cast<int>(kCheers.size()))]);
    InGameCoreCtrl::Instance().PlayEffectSound(Slash);
}

void SubCtrl_Tension::PowerFireOn() {
    m_fAccumTime = 0;
    ShowStunBar(true);
    InGameUICtrl::InGameFighting()->LineStyle(LINE_STYLE::Up);
    // The fish enters the stun cycle one step after the damage, and this state lasts for a single
    // step before the bar starts to drain.
    InGameCoreCtrl::Instance().m_ElementCtrl_Fish->SetFightingCycleState(FIGHTING_LOOPSTATE::StunCycle);
    VibratorCtrl::Instance()->Vibe(kStunVibration);
    m_ePowerState = POWER_STATE::Enable;
}

void SubCtrl_Tension::PowerEnable() {
    // Locked input stops the drain and the blinking, so the player loses no stun time to it.
    if (InGameData::bInputLock) return;
    // The gained power now serves as the clock: at a rate of 20 a second, a full bar gives a stun
    // of 5 seconds.
    earned -= FishDefData::fInvStunTime * Time::Delta();
    if (earned < 0) {
        earned = 0;
        // Cleared together with the gained power; if it stayed at 100, the next idle step would
        // take it for a loss and go to Decrease.
        shown = 0;
        InGameCoreCtrl::Instance().m_ElementCtrl_Fish->SetRandomFightingCycle();
        m_ePowerState = POWER_STATE::End;
    }
    SetPowerValue(earned / kFullPower);
    BlinkStunBar();
}

void SubCtrl_Tension::PowerEnd() {
    SetPowerValue(0);
    ShowStunBar(true);  // the blinking may have stopped on "off"
    m_goEffectPowerOn->SetActive(false);
    InGameInfo::m_bUseStunOk = false;
    InGameUICtrl::InGameFighting()->LineStyle(LINE_STYLE::End);
    Reel().SetState(REEL_STATE::PowerEnd);
    Reel().ActiveReelEffect(false);
    m_ePowerState = POWER_STATE::Idle;
    // The lesson has shown a whole stun by now, so later hits no longer stop the fight.
    if (Tut_Switch::sm_bTutorialAnger) Tut_Switch::sm_bTutorialAngerMaxCtrl = true;
}

void SubCtrl_Tension::BlinkStunBar() {
    // Switches the fill about every 0.15 seconds. It can stop on either phase, so the states that
    // follow turn the bar on themselves.
    m_fAccumTime += Time::Delta();
    if (m_fAccumTime <= kBlinkSeconds) return;
    m_fAccumTime = 0;
    ShowStunBar(!m_sprStunFill->IsEnabled());
}

}  // namespace nv
