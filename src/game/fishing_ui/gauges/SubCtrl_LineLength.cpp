#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animation.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/gauges/SeenBox.h"
#include "game/foundation/MathUtil.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

const NeededTemplates kTemplates({"WeXo_Tutorial/WeXo_Distance"}, "the marker of the distance");

}  // namespace

namespace {

// Shares of the line that are left.
constexpr float kWarningShare = 0.2f;
constexpr float kDangerShare = 0.1f;
constexpr Color kWarningColour{1, 0.92f, 0.016f, 1};
constexpr Color kDangerColour{1, 0, 0, 1};
constexpr Color kGradientFoot = Color::Hex(0xcfeeff);

constexpr float kBurstPausePerMetre = 0.01f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinksInBurst = 2;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;

// The figure's scales, and how fast it moves between them.
constexpr float kSwollenScale = 7;
constexpr float kShakingScale = 3.5f;
constexpr float kSwellRate = 54;
constexpr float kSinkRate = 45;
constexpr float kSettleRate = 10;
constexpr float kHomingRate = 13;
constexpr Vec2 kShakeSpeed{45, 18};
constexpr Vec2 kShakeReach{2.11f, 0.51f};
// How far below its place under the gauge the figure stands once it has grown to its shaking size: in the
// open water, where it covers neither the gauge above its place nor the lesson's notes below it.
constexpr float kSwollenDrop = 204;
constexpr float kArrowPulse = 1.15f;  // the notes' arrows' pulse
constexpr float kOutOfSightZ = 9999;

constexpr int kLastMarkedCatch = 3;
constexpr float kMarkerFadeSeconds = 0.2f;
constexpr float kMarkerSeconds = 6;

Vec3 Flat(float scale) {
    return {scale, scale, 1};
}

Ref<Sprite> NewMarker(const std::string& picture, Label& figure, Vec3 position) {
    const Ref<Sprite> marker = Instantiate<Sprite>("WeXo_Tutorial/WeXo_Distance", &figure.GetNode());
    marker->SetSprite(picture);
    marker->GetNode().SetLocalPosition(position);
    TweenAlpha(Ref<Widget>(marker), 1, kMarkerFadeSeconds).OnComplete([marker] {
        marker->GetComponent<AlphaTweener>()->SetEnabled(true);
    });
    return marker;
}

}  // namespace

NV_COMPONENT(SubCtrl_LineLength);

Node& SubCtrl_LineLength::Figure() const {
    return m_lblCurrLine->GetNode();
}

void SubCtrl_LineLength::OnCreate() {
    m_vbaseDmgLblPos = Figure().LocalPosition();
}

void SubCtrl_LineLength::In() {
    HideLesson();
    SetEnabled(true);
    ResetLineText();
    GetNode().SetActive(true);
    LineTutCtrl();
}

void SubCtrl_LineLength::Out() {
    SetEnabled(false);
    m_eLineStyle = LINE_STYLE::Nil;
    ResetLineDistWarning();
    EndDistanceWarn();
    AbandonLesson();
    MakeWayForTheNotes();
}

void SubCtrl_LineLength::ResetLineText() {
    Settle();
    const float castDistance = InGameCoreCtrl::Instance().m_ElementCtrl_Lure->GetVirtualDist();
    m_lblCurrLine->SetText(LocalizationFish::GetLengthOfLineDistance(castDistance));
    m_lblMaxLine->SetText(LocalizationFish::GetLengthOfLineDistance(EquipInfo::m_fLineTotalLen));
    m_sprWarning->GetNode().SetActive(false);
}

void SubCtrl_LineLength::OnUpdate() {
    const float distance = TargetFishInfo::m_fVirDist;
    if (!AreGaugesLive() || distance <= 0) return;
    m_lblCurrLine->SetText(LocalizationFish::GetLengthOfLineDistance(distance));
    TargetFishInfo::m_fMaxDist = std::max(TargetFishInfo::m_fMaxDist, distance);
    RunLineStyle();
    StepLesson();
    DoLine_Warning(distance);
}

// Late, once the figure has its size for this frame: the lesson's notes hang below the figure as it grows,
// and come back up with it, so that they never cover it.
void SubCtrl_LineLength::OnLateUpdate() {
    HangNotes();
}

// At rest the notes hang below the line's length as well; once the figure has grown down to them, they hang
// just below it. They end above the reel: where the figure grows past its shaking size for a moment and its
// notes would reach the reel, they keep out of sight meanwhile.
void SubCtrl_LineLength::HangNotes() {
    const Node& figure = Figure();
    const float foot = figure.LocalPosition().y + figure.LocalScale().y * m_lblCurrLine->Bounds().min.y;
    const Reach notes = NotesReach();
    float y = std::min(foot - kNotesGap - notes.top, 0.f);
    bool isHidden = false;
    if (const std::optional<float> reel = ReelTop(); reel && y + notes.bottom < *reel + kNotesGap) {
        y = std::min(*reel + kNotesGap - notes.bottom, 0.f);
        isHidden = foot - kNotesGap < y + notes.top;
    }
    const Vec3 at{0, y, isHidden ? kOutOfSightZ : 0};
    if (m_tmNotes->LocalPosition() != at) m_tmNotes->SetLocalPosition(at);
    KeepTheStopBelowTheNotes();
    MakeWayForTheNotes();
}

// The reel's hint, which comes back while the player waits, stands aside while a note of this gauge or a
// bubble of the fish's pin stands over it, and while it leaves the pin no room above it.
void SubCtrl_LineLength::MakeWayForTheNotes() {
    const Ref<ViewInGame_MainCtrl> main = InGameUICtrl::GetCtrl_Main();
    if (!main) return;
    Node& hint = *main->m_hintTextBg;
    const bool isAside = IsHintUnderANote() || m_bHintAsideForThePin;
    if (const Vec3 at = hint.LocalPosition(); at.z != (isAside ? kOutOfSightZ : 0))
        hint.SetLocalPosition({at.x, at.y, isAside ? kOutOfSightZ : 0});
}

bool SubCtrl_LineLength::IsHintUnderANote() const {
    const Ref<ViewInGame_MainCtrl> main = InGameUICtrl::GetCtrl_Main();
    const std::optional<Box> seen = main ? SeenBoxOf(*main->m_hintTextBg) : std::nullopt;
    if (!seen) return false;
    for (const Node* notes : {&*m_tmNotes, &*m_tmFishNotes})
        if (const std::optional<Box> box = notes->LocalPosition().z == 0 ? SeenBoxOf(*notes) : std::nullopt;
            box && box->Overlaps(*seen))
            return true;
    return false;
}

SubCtrl_LineLength::Reach SubCtrl_LineLength::NotesReach(bool isShownOnly) const {
    Reach reach;
    for (const Widget* note : {&*m_LineHint, &*m_wLineWidget}) {
        if (isShownOnly && !note->GetNode().IsActiveInTree()) continue;
        const float y = note->GetNode().LocalPosition().y;
        // As they come up they grow past their size, and the arrow pulses.
        if (const Ref<Widget> paper = note->GetNode().Find<Widget>("paper"))
            reach.bottom = std::min(reach.bottom, y + kNoteOvershoot * (paper->GetNode().LocalPosition().y +
                                                                        paper->Bounds().min.y));
        if (const Ref<Widget> arrow = note->GetNode().Find<Widget>("arrow"))
            reach.top = std::max(reach.top, y + kNoteOvershoot * (arrow->GetNode().LocalPosition().y +
                                                                  kArrowPulse * arrow->Bounds().max.y));
    }
    return reach;
}

// The top of the reel at the top of its pulse, in this gauge's units; none without a reel.
std::optional<float> SubCtrl_LineLength::ReelTop() const {
    const Ref<ViewInGame_MainCtrl> main = InGameUICtrl::GetCtrl_Main();
    const float unit = GetNode().WorldScale().y;
    if (!main || unit <= 0) return std::nullopt;
    const Box reel = main->ReelReach();
    if (reel.IsEmpty()) return std::nullopt;
    return (reel.max.y - GetNode().Position().y) / unit;
}

void SubCtrl_LineLength::RunLineStyle() {
    switch (m_eLineStyle) {
        case LINE_STYLE::Nil: return;
        case LINE_STYLE::Up: return DoLine_Up();
        case LINE_STYLE::Down: return DoLine_Down();
        case LINE_STYLE::Shake: return DoLine_Shake();
        case LINE_STYLE::End: return DoLine_End();
    }
}

void SubCtrl_LineLength::LineStyleTo(LINE_STYLE eEffect) {
    // Through the stun lesson its panels and notes stand in the water where the grown figure would, and the
    // game stops at them, a growing figure with it: the figure keeps its size there.
    if (Tut_Switch::sm_bTutorialAnger && (eEffect == LINE_STYLE::Up || eEffect == LINE_STYLE::Down)) return;
    // A style that starts from rest starts from the pulse's size, if one runs.
    if (m_eLineStyle == LINE_STYLE::Nil) m_fStyleScale = Figure().LocalScale().x;
    m_eLineStyle = eEffect;
}

void SubCtrl_LineLength::SetStyleScale(float scale) {
    m_fStyleScale = scale;
    Figure().SetLocalScale(Flat(scale));
}

void SubCtrl_LineLength::DoLine_Up() {
    if (TargetFishInfo::m_bJump) return;
    const float scale = m_fStyleScale + kSwellRate * Time::Delta();
    SetStyleScale(std::min(scale, kSwollenScale));
    if (scale > kSwollenScale) m_eLineStyle = LINE_STYLE::Down;
    ApproachRest();
}

void SubCtrl_LineLength::DoLine_Down() {
    const float scale = m_fStyleScale - kSinkRate * Time::Delta();
    SetStyleScale(std::max(scale, kShakingScale));
    ApproachRest();  // on its way down to the water
    if (scale >= kShakingScale) return;
    m_shakeAngle = Vec2(0);
    m_eLineStyle = LINE_STYLE::Shake;
}

void SubCtrl_LineLength::DoLine_Shake() {
    m_shakeAngle += kShakeSpeed * Time::Delta();
    const Vec2 offset = kShakeReach * Vec2(std::sin(m_shakeAngle.x), std::cos(m_shakeAngle.y));
    Figure().SetLocalPosition(Rest() + Vec3(offset, 0));
}

void SubCtrl_LineLength::DoLine_End() {
    const float scale = m_fStyleScale - kSettleRate * Time::Delta();
    if (scale < 1) return Settle();
    SetStyleScale(scale);
    ApproachRest();
}

void SubCtrl_LineLength::Settle() {
    m_eLineStyle = LINE_STYLE::Nil;
    m_shakeAngle = Vec2(0);
    m_fStyleScale = 1;
    Figure().SetLocalScale(1);
    Figure().SetLocalPosition(m_vbaseDmgLblPos);
}

Vec3 SubCtrl_LineLength::Rest() const {
    const float grown = std::clamp((m_fStyleScale - 1) / (kShakingScale - 1), 0.f, 1.f);
    return m_vbaseDmgLblPos - Vec3(0, SwollenDrop() * grown, 0);
}

// On a short screen the notes that hang below the grown figure would reach the reel: there it stands only as
// low as leaves them above it, and no higher than leaves the line's length clear above it. So it does while
// the fish's pin and a bubble of it stand below it.
float SubCtrl_LineLength::SwollenDrop() const {
    const std::optional<float> reel = ReelTop();
    if (!reel) return kSwollenDrop;
    const Reach notes = NotesReach();
    const Box figure = m_lblCurrLine->Bounds();
    // Grown to its shaking size and dropped by d, its foot stands at base + shaking * bottom - d, and the
    // notes hang from there (HangNotes).
    const float foot = m_vbaseDmgLblPos.y + kShakingScale * figure.min.y;
    float room = foot - kNotesGap - notes.top + notes.bottom - (*reel + kNotesGap);
    if (const float unit = GetNode().WorldScale().y; m_fFootAbove && unit > 0)
        room = std::min(room, foot - (*m_fFootAbove - GetNode().Position().y) / unit);
    const Node& length = m_lblMaxLine->GetNode();
    const float under = length.LocalPosition().y + m_lblMaxLine->Bounds().min.y - kNotesGap;
    const float least = m_vbaseDmgLblPos.y + kShakingScale * figure.max.y - under;
    return std::clamp(room, std::min(least, kSwollenDrop), kSwollenDrop);
}

void SubCtrl_LineLength::ApproachRest() {
    Figure().SetLocalPosition(
        MathUtil::VectorNearTo(Figure().LocalPosition(), Rest(), Time::Delta(), kHomingRate));
}

void SubCtrl_LineLength::DoLine_Warning(float distance) {
    if (!EquipInfo::GetCurProp(PropType::PT_Line)) return;
    const float total = EquipInfo::m_fLineTotalLen;
    const float left = total - distance;
    const float shareLeft = total > 0 ? left / total : 1;
    if (shareLeft > kWarningShare) return ResetLineDistWarning();

    if (m_bGlittering) {
        LineTextFlickering();
    } else {
        m_fGlitterFreq += Time::Delta();
        m_bGlittering = m_fGlitterFreq > left * kBurstPausePerMetre;
    }
    m_bResetWarning = false;
    if (shareLeft == kWarningShare) return;

    m_lblCurrLine->SetColor(shareLeft > kDangerShare ? kWarningColour : kDangerColour);
    m_lblCurrLine->SetGradient(kWhite, kWhite);
    SprScreenAnimCtrl(true);
    if (Figure().LocalScale().x == 1) lblAnima();
}

void SubCtrl_LineLength::ResetLineDistWarning() {
    if (m_bResetWarning) return;
    m_bResetWarning = true;
    EndBurst();
    m_lblCurrLine->SetColor(kWhite);
    m_lblCurrLine->SetGradient(kWhite, kGradientFoot);
    m_sprWarning->GetNode().SetActive(false);
    SprScreenAnimCtrl(false);
}

void SubCtrl_LineLength::LineTextFlickering() {
    m_fGlitterTime += Time::Delta();
    if (m_fGlitterTime <= kBlinkSeconds) return;
    m_fGlitterTime = 0;
    m_sprWarning->GetNode().SetActive(!m_sprWarning->GetNode().IsActive());
    if (++m_iGlitterCount >= kBlinksInBurst) EndBurst();
}

void SubCtrl_LineLength::EndBurst() {
    m_iGlitterCount = 0;
    m_fGlitterTime = 0;
    m_fGlitterFreq = 0;
    m_bGlittering = false;
}

void SubCtrl_LineLength::SprScreenAnimCtrl(bool enable) {
    m_sprScreenAnim->GetNode().SetActive(enable);
    if (enable) m_sprScreenAnim->Play();
}

void SubCtrl_LineLength::lblAnima() {
    if (m_pulse.IsPlaying()) return;
    m_pulse = TweenSequence(
        {TweenScale(&Figure(), Flat(kPulseScale), kPulseSeconds), TweenScale(&Figure(), 1, kPulseSeconds)});
}

void SubCtrl_LineLength::BeginDistanceWarn() {
    if (UserInfo::PlayData().m_nCatchCnt <= kLastMarkedCatch) StartRoutine(CreateDistanceWarn());
}

Routine SubCtrl_LineLength::CreateDistanceWarn() {
    EndDistanceWarn();
    _CurrDicWarn = NewMarker("CurrDic", *m_lblCurrLine, {45, 45, 0});
    _MaxDicWarn = NewMarker("MaxDic", *m_lblMaxLine, {51, -38, 0});
    co_await Seconds(kMarkerFadeSeconds + kMarkerSeconds);
    EndDistanceWarn();
}

void SubCtrl_LineLength::EndDistanceWarn() {
    if (_CurrDicWarn) _CurrDicWarn->GetNode().Destroy();
    if (_MaxDicWarn) _MaxDicWarn->GetNode().Destroy();
}

}  // namespace nv
