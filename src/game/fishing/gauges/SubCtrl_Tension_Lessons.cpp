// What the gauge teaches a new player: the tension, the stops that save a fish, and the stun skill.

#include "engine/tween/Tweener.h"
#include "engine/ui/Box.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/FightingUtil.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SeenBox.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/foundation/tables/CommonValue.h"
#include "game/items/EquipInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

// The panel's resting place. AskForTap puts it here, and KeepTheStopClearOfThePrompts measures its
// lift from the same y.
constexpr Vec3 kTapButtonPos{0, 141, 0};
constexpr float kClearOfPrompt = 6;  // between a stop's panel and a flick's prompt below it
constexpr Color kDangerText{1, 0.5176471f, 0, 1};
// StepStunLesson uses this as a floor for the gauge, and the end of the lesson's pause sets the
// gauge to it.
constexpr float kStunLessonTension = 0.45f;  // the least that the lesson allows

// What the first, the second and the third save say.
constexpr std::array kSnapAdvice{"New_Tension_teachingtip_05", "New_Tension_teachingtip_06",
                                 "Disconnect_teaching_03_05"};
constexpr std::array kSlackAdvice{"New_Tension_teachingtip_04", "New_Tension_teachingtip_07",
                                  "Decoupling_teaching_03_05"};

ViewInGame_MainCtrl& Reel() {
    return *InGameUICtrl::GetCtrl_Main();
}

// Switches the whole node, so the other components on it and its children go along. Use SetEnabled
// where just the one component should change.
void Show(const Ref<Component>& part, bool isShown) {
    part->GetNode().SetActive(isShown);
}

bool HasFishLostHp() {
    return TargetFishInfo::m_fCurHP != TargetFishInfo::m_fHP;
}

// Two straight lines that follow the gauge's arc closely enough.
Vec3 BubblePosition(float tension) {
    // The lines meet at the split: at 0.485 both give about (12, -10), so the bubble doesn't jump
    // there. The ends are (-184, -68) at 0 and (211, -68) at 1. Changing one line's numbers means
    // changing the other's or moving the split.
    if (tension <= 0.485f) return {tension * 404.123f - 184, tension * 119.587f - 68, 0};
    return {(1 - tension) * -386.407f + 211, (1 - tension) * 112.621f - 68, 0};
}

Vec3 StunLabelPosition(float power) {
    // The label moves left and up as the power grows, from (203, -74) when empty to (73, -19) when
    // full.
    return {power * -130 + 203, power * 55 - 74, 0};
}

void ShowHpBubble(bool isShown) {
    SubCtrl_HpDamage& bar = *InGameUICtrl::InGameFighting()->hpBar;
    Show(bar.m_wHPWidget, isShown);
    Show(bar.m_lblHPDesc, isShown);
    Show(bar.m_sprHPBG, isShown);
    Show(bar.m_sprHPArrow, isShown);
    bar.m_wHPWidget->SetAlpha(isShown ? 1 : 0);
    // The text is set only on showing; hiding leaves the old key in place.
    if (isShown) bar.m_lblHPDesc->SetKey("Anger_teaching_08");
}

}  // namespace

void SubCtrl_Tension::ResetLessons() {
    // Hiding comes first, because the tension lesson started at the end of this method shows some
    // of these parts again.
    for (const Ref<Component>& part :
         std::initializer_list<Ref<Component>>{m_wTensionWidget, HitBtn, continueTex, m_hintBgTex})
        Show(part, false);
    for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{m_hintCollider, m_firstHint, m_goLow,
                                                                  m_goHigh, m_goAngerValue, m_goAngerPoint})
        node->SetActive(false);

    // The three switches are worked out afresh from the player's progress each time the gauge
    // comes in, so a lesson that is over doesn't carry into the next fight.
    Tut_Switch::sm_bTutTension = FirstCatches::Current() == FirstCatches::kTensionLesson;
    Tut_Switch::sm_bTutBreakLine = FirstCatches::IsProtected();
    Tut_Switch::sm_bTutUnHook = FirstCatches::IsProtected();
    if (FirstCatches::IsProtected()) {
        InGameStateCtrl& session = InGameStateCtrl::Instance();
        // The protections count from zero in each protected fight. ShowStunLessonLabels also reads
        // index, and sets the mark's text while it is 0.
        session.m_UnHookNum = 0;
        session.m_breakLineNum = 0;
        session.index = 0;
    }
    if (Tut_Switch::sm_bTutTension) TensionTutCtrl();
}

void SubCtrl_Tension::AskForTap(std::string_view hintKey, Action onTap) {
    // Position and height are restored on each request, since a stop may have lifted the panel and
    // a lesson may have resized it.
    HitBtn->GetNode().SetLocalPosition(kTapButtonPos);
    HitBtn->GetComponent<HitArea>()->SetEnabled(true);  // a skill's lesson may have borrowed it
    HitBtn->GetComponent<Widget>()->SetHeight(TapPanelHeight());
    Show(HitBtn, true);
    Show(continueTex, true);
    Show(m_hintBgTex, true);
    m_hintBgTex->SetKey(std::string(hintKey));
    HitBtn->onClick.Set(std::move(onTap));
}

float SubCtrl_Tension::TapPanelHeight() {
    // Measured on the first call and remembered, so that call has to come before anything resizes
    // the panel. A height of 0 or less counts as not yet measured.
    if (m_fTapPanelHeight <= 0) m_fTapPanelHeight = HitBtn->GetComponent<Widget>()->Height();
    return m_fTapPanelHeight;
}

// The stun bar fills on while a stop holds the fight, and the flick's prompt may come up over the reel
// meanwhile: the stop's panel then stands above it.
void SubCtrl_Tension::KeepTheStopClearOfThePrompts() {
    Node& tap = HitBtn->GetNode();
    const Ref<UI_InGame_SomeEffectCtrl> effects = InGameUICtrl::GetCtrl_SomeEffect();
    const Ref<Widget> plate = HitBtn->GetComponent<Widget>();
    // World height of one local unit. The prompts are measured in world space and the panel is
    // moved in its parent's, so the lift is divided by this, and a parent without height ends the
    // method early.
    const float unit = tap.Parent() ? tap.Parent()->WorldScale().y : 0;
    if (!tap.IsActiveInTree() || !InGameCoreCtrl::Instance().IsPauseForBeginner() || !effects || !plate ||
        unit <= 0)
        return;
    const Box box = plate->Bounds().Transformed(tap.WorldMatrix());
    // The bottom edge is worked out as if the panel stood at its resting place. Measured where it
    // is now, a lifted panel would already look clear, drop back in the next frame and then rise
    // again.
    const float bottom = box.min.y + (kTapButtonPos.y - tap.LocalPosition().y) * unit;  // at its place
    // Starting from the resting place lets the panel come down by itself once no prompt is in its
    // way. Among several prompts the highest decides: with a unit of 1, a bottom at 100 and a
    // prompt's top at 110, y becomes 141 + 10 + 6 = 157.
    float y = kTapButtonPos.y;
    for (const Ref<Node>& prompt : effects->m_tmPrompts->Children())
        if (const std::optional<Box> seen = SeenBoxOf(*prompt); seen && seen->max.x > box.min.x &&
                                                                seen->min.x < box.max.x &&
                                                                seen->max.y + kClearOfPrompt * unit > bottom)
            y = std::max(y, kTapButtonPos.y + (seen->max.y - bottom) / unit + kClearOfPrompt);
    if (tap.LocalPosition().y != y) tap.SetLocalY(y);
}

// A second in which to read, before a tap can dismiss anything.
Routine SubCtrl_Tension::WaitShowHitBagTex() {
    // The button's node stays active and only its picture and hit area are switched, so the panel
    // keeps its place and its handler through the wait.
    const auto offerTap = [this](bool isOffered) {
        HitBtn->GetComponent<Widget>()->SetEnabled(isOffered);
        HitBtn->GetComponent<HitArea>()->SetEnabled(isOffered);
        Show(m_hintBgTex, isOffered);
    };
    offerTap(false);
    Show(continueTex, false);
    co_await Seconds(1);
    offerTap(true);
    // The hint's own label now carries the invitation to tap, while continueTex stays hidden.
    m_hintBgTex->SetKey("Click__screen");
}

// ---- The tension lesson

void SubCtrl_Tension::TensionTutCtrl() {
    _stopNum = 0;
    Show(m_wTensionWidget, true);
    // The bubble is active but transparent, so it can follow the needle unseen until
    // TutTensionAnim_Begin gives it its first words.
    m_wTensionWidget->SetAlpha(0);
    StartRoutine(OpeningHint());
}

Routine SubCtrl_Tension::OpeningHint() {
    // The collider covers the opening lines and is taken away before the clock stops, so that the
    // press on the reel can get through.
    m_hintCollider->SetActive(true);
    co_await Seconds(0.5f);

    m_firstHint->SetActive(true);
    lbl_fistTex->SetKey("New_Tension_teachingtip_01");
    m_fistHintBg->Restart();
    co_await Seconds(1.5f);

    Nooperation();
    co_await Seconds(0.3f);

    // Time stands still until the player takes the reel.
    m_hintCollider->SetActive(false);
    if (!Reel().m_bReelBtnDn) Time::SetScale(0);
    // Lets StepTensionLesson answer the reel button: its next step with the button down sets the
    // time scale back to 1.
    newTutUpdate = true;
    co_await Seconds(0.3f);

    Reel().ClosemHintTextBg();
    Time::SetScale(1);
}

void SubCtrl_Tension::StepTensionLesson() {
    const bool isReeling = Reel().m_bReelBtnDn;
    if (newTutUpdate) {
        if (isReeling) {
            Time::SetScale(1);
            m_firstHint->SetActive(false);
        }
        // Runs before the bubble's part, so the count of idle steps is still the old one when the
        // player has just taken the reel.
        CtrlNoop();
    }
    if (HasFishLostHp()) {
        // The bubble stays away until the fish has lost its first health, then its text follows
        // the reel button from frame to frame.
        TutTensionAnim_Begin(isReeling ? "New_Tension_teachingtip_02" : "New_Tension_teachingtip_03", false,
                             kOne);
        if (isReeling) _stopNum = 0;
        m_firstHint->SetActive(false);
    }
    // TensionValue includes the sway, so the bubble rocks along with the needle.
    m_wTensionWidget->GetNode().SetLocalPosition(BubblePosition(TensionValue()));
}

void SubCtrl_Tension::CtrlNoop() {
    if (Reel().m_bReelBtnDn || !HasFishLostHp()) return;
    // Counts calls, not seconds: the second idle step brings it to 0.4 and calls up the reel hint,
    // and reeling sets it back to 0. The check on the time scale keeps the hint from being asked
    // for again while the clock stands still.
    _stopNum += 0.2f;
    if (_stopNum >= 0.4f && Time::Scale() > 0.5f) Nooperation();
}

void SubCtrl_Tension::Nooperation() {
    Reel().Nooperation("Coilingwheel_teaching");
}

void SubCtrl_Tension::TutTensionAnim_Begin(std::string_view desc, bool danger, Vec3 scale) {
    TutArrowShow(true);
    m_wTensionWidget->SetAlpha(1);
    m_wTensionWidget->GetNode().SetLocalScale(scale);
    m_lblTensionDesc->SetKey(std::string(desc));
    m_lblTensionDesc->SetColor(danger ? kDangerText : CommonValue::TutTextNormal);
    m_lblTensionDesc->SetOutline(danger ? kBlack : kClear);
    m_sprTutArrow->SetSprite(danger ? "NewArrow_Red" : "NewArrow_Green");
    m_sprTutBG->SetSprite(danger ? "Dialog_Red" : "Dialog_Small");
}

void SubCtrl_Tension::TutArrowShow(bool b) {
    // The arrow's picture and its motion are switched as a pair, so the tween doesn't run on a
    // hidden arrow.
    m_sprTutArrow->SetEnabled(b);
    m_tsTutArrow->SetEnabled(b);
}

// ---- The stops

void SubCtrl_Tension::PauseFight() {
    // The bubble is hidden whichever lesson is running; ResumeFight brings it back for the tension
    // lesson alone.
    Show(m_wTensionWidget, false);
    Reel().ClosemHintTextBg();
    InGameCoreCtrl::Instance().PauseForBeginner();
}

void SubCtrl_Tension::ResumeFight() {
    InGameCoreCtrl::Instance().ResumeAfterBeginner();
    InGameStateCtrl::SETCurrent(STATE_INGAME::Fighting);

    Show(m_wTensionWidget, Tut_Switch::sm_bTutTension);
    m_goLow->SetActive(false);
    m_goHigh->SetActive(false);
    Show(HitBtn, false);
    // The press is forgotten, so a reel button held down when the stop came up doesn't count as
    // reeling once the fight goes on.
    Reel().m_bReelBtnDn = false;
}

void SubCtrl_Tension::TutTensionCtrl(bool isLow, int index) {
    const auto& advice = isLow ? kSlackAdvice : kSnapAdvice;
    (isLow ? m_goLow : m_goHigh)->SetActive(true);
    // The second slack save (index 2) takes advice[1], which is New_Tension_teachingtip_07. Beyond
    // the third save the label keeps the text it had.
    if (index >= 1 && index <= std::ssize(advice)) (isLow ? m_lblLow : m_lblHigh)->SetKey(advice[index - 1]);
    AskForTap(isLow ? "Decoupling_protection" : "Breakline_protection",
              Bind(this, &SubCtrl_Tension::OnProtectionTap));
    PauseFight();
    // The stun lesson's labels say what to do in the fight, which stands still meanwhile: neither stays
    // beside the stop's own word ("Reel until…" over "Let go of the reel!"). The tap brings back one of them.
    if (Tut_Switch::sm_bTutorialAnger) {
        m_goAngerPoint->SetActive(false);
        m_goAngerValue->SetActive(false);
    }
}

void SubCtrl_Tension::OnProtectionTap() {
    // The fight resumes before the gauge is eased, and the needle is then drawn from EquipInfo's
    // current numbers instead of the value it showed during the stop.
    ResumeFight();
    FightingUtil::EaseGage(0.5f);
    TensionValueTo(EquipInfo::m_fCurTensCalc / EquipInfo::m_fTensCount);
    // With an empty bar the player gets the mark to reach, otherwise the label that follows the
    // power.
    if (Tut_Switch::sm_bTutorialAnger) (PowerValue() <= 0 ? m_goAngerPoint : m_goAngerValue)->SetActive(true);
}

void SubCtrl_Tension::ShowBeginnerPrompt(LeftOrRight side) {
    PauseFight();
    AskForTap(side == LeftOrRight::Left ? "_PleasePressReel" : "_PleaseLoosenReel", Bind(this, [this] {
                  FightingUtil::EaseGage();
                  // The rate is put at the middle before the fight goes on, so the beginner
                  // doesn't resume at the tension that caused the prompt.
                  EquipInfo::m_fCurTensRate = 0.5f;
                  ResumeFight();
              }));
}

// ---- The stun lesson

Routine SubCtrl_Tension::PauseForStunLesson() {
    // The first panel starts with an empty action. The real one is attached a frame later, so a
    // press made as the panel appears can't skip the first text.
    AskForTap("_IsTutAngerCtrl01", {});
    PauseFight();
    co_await NextFrame();
    // Two taps end this stop: the first swaps in the second text, and that panel's tap calls
    // EndStunLessonPause.
    HitBtn->onClick.Set(this, [this] {
        m_goAngerValue->SetActive(false);
        AskForTap("_IsTutAngerCtrl02", Bind(this, &SubCtrl_Tension::EndStunLessonPause));
    });
}

void SubCtrl_Tension::EndStunLessonPause() {
    ResumeFight();
    Show(continueTex, false);
    // One label at a time: the mark to pass again, not the rising power that the stop left in sight.
    if (PowerValue() < 1) {
        m_goAngerPoint->SetActive(true);
        m_goAngerValue->SetActive(false);
    }
    // The gauge and the needle are set to the same value, so what the player sees on resuming
    // agrees with the rate the fight uses.
    FightingUtil::SetGage(kStunLessonTension);
    TensionValueTo(kStunLessonTension);
}

void SubCtrl_Tension::StepStunLesson() {
    // Holds the tension at 0.45 or above, so a slack line can't interrupt the lesson. Since
    // OnUpdate calls this after its pause check, the floor isn't applied during a stop.
    if (EquipInfo::m_fCurTensRate <= kStunLessonTension) FightingUtil::SetGage(kStunLessonTension);
    if (TargetFishInfo::m_fCurHP > 0) return;
    m_goAngerValue->SetActive(false);
    m_goAngerPoint->SetActive(false);
}

// Called before the state's own step, so the labels show the state that the last step left. End
// lasts for one step, and this is where it is seen.
void SubCtrl_Tension::ShowStunLessonLabels() {
    const float power = PowerValue();
    // The note that the fish is stunned follows the stun, which runs on through a stop.
    if (m_ePowerState == POWER_STATE::End) ShowHpBubble(false);
    if (m_ePowerState == POWER_STATE::Enable && power > 0) ShowHpBubble(true);
    if (m_goLow->IsActive() || m_goHigh->IsActive()) return;  // a protection's stop, which says what to do
    // The label is moved even when it is being hidden, and the mark goes off either way, so the
    // two are never up together.
    const auto showValue = [&](const char* key, bool isShown) {
        m_goAngerValue->SetActive(isShown);
        m_goAngerValue->SetLocalPosition(StunLabelPosition(power));
        m_lblAngerValue->SetKey(key);
        m_goAngerPoint->SetActive(false);
    };
    if (m_ePowerState == POWER_STATE::Idle && power <= 0) {
        m_goAngerPoint->SetActive(true);
        if (InGameStateCtrl::Instance().index == 0) m_lblAngerPoint->SetKey("Anger_teaching_04");
        m_goAngerValue->SetActive(false);
    }
    // An empty bar has no value to point at. With power in the bar, a state without a line below,
    // such as Idle between two gains, leaves the labels as they were.
    if (power <= 0) return;

    if (m_ePowerState == POWER_STATE::Increase) showValue("Anger_teaching_05", true);
    if (m_ePowerState == POWER_STATE::WaitForUnlock) showValue("Anger_teaching_06", true);
    if (m_ePowerState == POWER_STATE::Enable) showValue("Anger_teaching_06", false);
}

}  // namespace nv
