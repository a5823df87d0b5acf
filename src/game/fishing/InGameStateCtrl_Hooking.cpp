// The hook, and the three lessons that hold it back until the player has tapped through them.

#include "engine/ui/Label.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/platform/VibratorCtrl.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/SceneMode.h"
#include "game/shell/framework/ClickDad.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

constexpr float kShownTension = 0.6f;  // while the stun lesson points at the gauge

SubCtrl_Tension& Gauge() {
    return *InGameUICtrl::GetCtrl_Tension();
}

bool IsHookLesson() {
    return FirstCatches::Current() == FirstCatches::kStrengthLesson;
}

}  // namespace

// Clears away any notice banner, then either hooks the fish at once or starts a lesson that puts
// _EnterHooking off until its last tap. The hook lesson is tested first, so it wins when a
// Tut_Switch flag is also set, and one lesson at most starts per entry.
void InGameStateCtrl::EnterHooking() {
    if (const Ref<ViewTiny_ScrollNotice> banner = GoNoticeHttp::ScrollNotice()) banner->TweenOut();
    InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::In);
    InGameUICtrl::InGameFighting()->JudgeState_ActiveTopBar(true);

    if (IsHookLesson()) {
        TutHookCtrl();
    } else if (Tut_Switch::sm_bTutorialAnger) {
        TutAngerCtrl();
    } else if (Tut_Switch::sm_bTutorialDrag) {
        TutDragCtrl();
    } else {
        _EnterHooking();
    }
}

// Puts the fish, line, rod, lure, camera and reel into the hook together. Without a lesson it runs
// straight from EnterHooking, otherwise from EndHookLesson, so none of them is told of the hook
// while a lesson waits for taps.
void InGameStateCtrl::_EnterHooking() {
    Publish(UI_STATE_INGAME::Hooking);
    if (!SceneMode::IsCompetition()) InGameUICtrl::InGameAction()->m_btnPause->GetNode().SetActive(true);

    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.m_ElementCtrl_Fish->SetFishState(FISH_STATE::Hooking);
    core.m_ElementCtrl_Line->EnableEffect(true);
    core.m_ElementCtrl_Line->SetLineState(LINE_STATE::CurveToStraight);
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::Hooking);
    core.m_ElementCtrl_Lure->SetLureState(LURE_STATE::StopAnimate);
    core.m_CamMain->SetMainCamState(MAIN_CAM_STATE::FishChase);
    core.m_ParticleCtrl->StopEffect(ParticleEffType::Circlewise, false);

    InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::In);
    Gauge().TensionValueTo(0);
    InGameUICtrl::GetCtrl_Main()->SetState(REEL_STATE::Hooking);
    VibratorCtrl::Instance()->VibeOnPlatform(ViberatorArgs::FromFishLength(TargetFishInfo::m_fFishLen));
}

// Without a lesson, Hooking lasts only until its first update. The three conditions are those that
// EnterHooking tests and must stay in step with them: moving on here during a lesson would start
// Braking before the player's last tap.
void InGameStateCtrl::UpdateHooking() {
    if (Tut_Switch::sm_bTutorialDrag || Tut_Switch::sm_bTutorialAnger || IsHookLesson()) return;
    Enter(STATE_INGAME::Braking);
}

// Does what the lesson held back. HitBtn is hidden first, because an active one makes the Tut
// methods return at once. Braking is entered here since UpdateHooking stays put as long as the
// lesson's condition holds.
void InGameStateCtrl::EndHookLesson() {
    Gauge().HitBtn->GetNode().SetActive(false);
    _EnterHooking();
    Enter(STATE_INGAME::Braking);
}

void InGameStateCtrl::TutHookCtrl() {
    // An active HitBtn means that a lesson is already waiting for a tap; starting over would set
    // index back to 0 and lose the taps counted so far.
    if (Gauge().HitBtn->GetNode().IsActive()) return;
    index = 0;
    Gauge().GetNode().SetActive(false);
    Gauge().AskForTap("FishIsHook_01", [this] { OnHookLessonTap(); });
}

// The first tap swaps the text and the second ends the lesson; with index beyond 2 nothing
// happens.
void InGameStateCtrl::OnHookLessonTap() {
    ++index;
    if (index == 1) Gauge().m_hintBgTex->SetKey("FishIsHook_02");
    if (index != 2) return;
    EndHookLesson();
    InGameUICtrl::InGameFighting()->hpBar->HPTutCtrl();
}

void InGameStateCtrl::TutAngerCtrl() {
    SubCtrl_Tension& gauge = Gauge();
    if (gauge.HitBtn->GetNode().IsActive()) return;
    index = 0;
    gauge.SetTensionValue(kShownTension);
    gauge.SetPowerValue(1);
    gauge.m_goAngerValue->SetActive(true);
    gauge.m_lblAngerValue->SetKey("Anger_teaching_01");
    gauge.AskForTap("Click__screen", [this] { OnAngerLessonTap(); });
    gauge.StartRoutine(gauge.WaitShowHitBagTex());
}

void InGameStateCtrl::OnAngerLessonTap() {
    SubCtrl_Tension& gauge = Gauge();
    ++index;
    // The first tap swaps the anger value for the anger point and drops the power from 1 to 0,
    // with the tension held at 0.6. The second clears the gauge before EndHookLesson goes on to
    // the fight.
    if (index == 1) {
        gauge.SetTensionValue(kShownTension);
        gauge.SetPowerValue(0);
        gauge.m_goAngerValue->SetActive(false);
        gauge.m_goAngerPoint->SetActive(true);
        gauge.m_lblAngerPoint->SetKey("Anger_teaching_02");
        gauge.StartRoutine(gauge.WaitShowHitBagTex());
    } else if (index == 2) {
        gauge.SetTensionValue(0);
        gauge.SetPowerValue(0);
        gauge.m_goAngerPoint->SetActive(false);
        EndHookLesson();
        index = 0;
    }
}

// One tap ends this lesson, so it needs no index. The gauge is hidden meanwhile and has to be
// shown again before the fight begins.
void InGameStateCtrl::TutDragCtrl() {
    if (Gauge().HitBtn->GetNode().IsActive()) return;
    Gauge().GetNode().SetActive(false);
    Gauge().AskForTap("Draghook_teaching_01", [this] {
        Gauge().GetNode().SetActive(true);
        EndHookLesson();
    });
}

}  // namespace nv
