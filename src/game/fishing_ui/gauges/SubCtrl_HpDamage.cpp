#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Box.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Widget.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing_ui/gauges/GaugeNoteSide.h"
#include "game/fishing_ui/gauges/SubCtrl_BendValue.h"
#include "game/fishing_ui/gauges/Sub_DamageFloat.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

constexpr Vec3 kOutOfSight{0, 0, 9999};
constexpr float kShrinkRate = 2.47f;
constexpr float kNearDistance = 10.5f;  // from here on the fish itself is in sight

// The band that the display keeps to: in pixels from the screen's sides, then in the interface's world.
constexpr float kScreenMargin = 30;
constexpr float UIMinPos = -0.5f;
constexpr float kMaxPos = 0.32f;
constexpr float kMaxPosInLessons = 0.2f;  // leaves room for the bubble

// What must stay on the screen, in interface units: to the right, and to either side.
constexpr float kBarReach = 130;
constexpr float kBubbleReach = 156;
// The bubbles hang this far below the pin, in the notes' units.
constexpr float kNotesDrop = 10;
constexpr float kNotesGap = 4;  // between a bubble and what it keeps clear of

constexpr float m_fNextDmgTime = 1;
constexpr float kLeastHeadStart = 0.35f;
constexpr float kMostHeadStart = 0.75f;

struct Mood {
    const char* iconPrefix = nullptr;
    const char* changePrefix = nullptr;
};

Mood MoodOf(FIGHTING_LOOPSTATE cycle) {
    switch (cycle) {
        using enum FIGHTING_LOOPSTATE;
        case Fighting1StepCycle: return {"greenfish_", "greenChange"};
        case Fighting2StepCycle: return {"yellowfish_", "yellowChange"};
        case Fighting3StepCycle:
        case JerkingFail1Cycle:
        case JerkingFail2Cycle:
        case RunAwayCycle: return {"redfish_", "redChange"};
        case DizzyCycle:
        case TempGroggyCycle:
        case StunCycle: return {"grayfish_"};
        case DirectionalJumpCycle: return {"purplefish_"};
        case Nil: break;
    }
    return {};
}

// What is drawn under a node and shown, in world units; none where nothing is.
std::optional<Box> BoxOf(const Node& node) {
    if (!node.IsActiveInTree()) return std::nullopt;
    Box box;
    for (const Ref<Widget>& widget : node.GetComponentsInChildren<Widget>())
        if (widget->IsActiveAndEnabled())
            box.Include(widget->Bounds().Transformed(widget->GetNode().WorldMatrix()));
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

}  // namespace

NV_COMPONENT(SubCtrl_HpDamage);

void SubCtrl_HpDamage::SetFishingInfoState(FISHINFO_STATE eState) {
    if (eState == FISHINFO_STATE::In) Init();
    m_eFishInfoState = eState;
}

void SubCtrl_HpDamage::JudgeState_Info1(FISHINFO_STATE state) {
    if (state == m_eFishInfoState) return;
    if (state == FISHINFO_STATE::Out) Out();
    if (state == FISHINFO_STATE::In) {
        Init();
        In();
    }
    m_eFishInfoState = state;
}

void SubCtrl_HpDamage::UpdateInfo_In() {
    In();
    m_eFishInfoState = FISHINFO_STATE::Nil;
}

void SubCtrl_HpDamage::Init() {
    m_3dCamera = InGameCoreCtrl::Instance().m_CamMain->GetComponent<Camera>();
    m_UICamera = PreStart::Instance()->UI_camera;
    m_sprHPCtrl->SetValueTo(1);
    m_fDamageTime = 0;
    _eCurrState = FIGHTING_LOOPSTATE::Nil;
    SetEnabled(true);
    // The first fights begin with a talk, during which nothing here is updated.
    ShowLineFigures();
}

void SubCtrl_HpDamage::In() {
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    HideLesson();
    ShowLineFigures();
    SetEnabled(true);
    Park();
    UIMaxPos = catches <= 1 ? kMaxPosInLessons : kMaxPos;
    GetNode().SetActive(true);
    if (catches != 0) Tut_Switch::sm_bTutHP = false;
}

void SubCtrl_HpDamage::ShowLineFigures() {
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    m_lineNum->SetActive(catches > 0);
    m_lineMaxNum->SetActive(catches > 1);
}

void SubCtrl_HpDamage::Out() {
    SetEnabled(false);
    Park();
}

void SubCtrl_HpDamage::Park() {
    GetNode().SetLocalPosition(kOutOfSight);
    GetNode().SetLocalScale(1);
}

void SubCtrl_HpDamage::SetShown(bool shown) {
    m_goState->SetActive(shown);
    m_tmDamageParent->SetActive(shown);
    m_goHPParent->SetActive(shown);
}

void SubCtrl_HpDamage::Pause() {
    WeXo_PauseState = std::exchange(m_eFishInfoState, FISHINFO_STATE::Out);
    WeXo_PauseHP = TargetFishInfo::m_fCurHP;
    WeXo_PauseDistance = TargetFishInfo::m_fVirDist;
    WeXo_PauseStunDMG = FightingInfo::m_fCurStunDMG;
}

void SubCtrl_HpDamage::Continue() {
    m_eFishInfoState = WeXo_PauseState;
    TargetFishInfo::m_fCurHP = WeXo_PauseHP;
    TargetFishInfo::m_fVirDist = WeXo_PauseDistance;
    FightingInfo::m_fCurStunDMG = WeXo_PauseStunDMG;
}

void SubCtrl_HpDamage::OnUpdate() {
    if (!AreGaugesLive()) return;
    if (m_eFishInfoState == FISHINFO_STATE::In) UpdateInfo_In();
    if (m_eFishInfoState == FISHINFO_STATE::Down) ShrinkAway();
    if (!m_3dCamera) m_eFishInfoState = FISHINFO_STATE::Out;

    if (m_eFishInfoState != FISHINFO_STATE::Out) {
        _UpdateFishState();
        UpdateFishPoint();
        Recore_HpUpdate();
        UpdateDamage();
    }
    StepLesson();
}

void SubCtrl_HpDamage::ShrinkAway() {
    const float scale = GetNode().LocalScale().x - kShrinkRate * Time::Delta();
    if (scale < 0) {
        Out();
        m_eFishInfoState = FISHINFO_STATE::Out;
    }
    GetNode().SetLocalScale({Vec2(std::max(scale, 0.f)), 1});
}

void SubCtrl_HpDamage::_UpdateFishState() {
    if (TargetFishInfo::m_eCycleState == _eCurrState) return;
    _eCurrState = TargetFishInfo::m_eCycleState;
    const Mood mood = MoodOf(_eCurrState);
    if (mood.iconPrefix) m_sprFishState->SetPrefix(mood.iconPrefix);
    if (!mood.changePrefix) return;

    for (int i = 0; i < m_arrSprStateChange.Count(); ++i)
        m_arrSprStateChange[i]->SetSprite(Format("{0}{1}", mood.changePrefix, i + 1));
    m_animStateChange->Stop();
    m_animStateChange->Play();
}

void SubCtrl_HpDamage::UpdateFishPoint() {
    const InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    const bool isInSight = TargetFishInfo::m_fVirDist <= kNearDistance || TargetFishInfo::m_bJump;
    const Vec3 anchor =
        isInSight ? core.m_ElementCtrl_Fish->GetPosition() : core.m_ElementCtrl_Line->GetIntersectPt();

    Vec2 onScreen = m_3dCamera->WorldToScreenPoint(anchor);
    onScreen.x = Clamp(onScreen.x, kScreenMargin, m_UICamera->PixelRect().width - kScreenMargin);
    const Vec3 point = m_UICamera->ScreenToWorldPoint({onScreen, 0});
    GetNode().SetPosition({Clamp(point.x, UIMinPos, UIMaxPos), point.y, 0});

    const float edge = PreStart::fScreenWidth() / 2;
    const float x = std::min(GetNode().LocalPosition().x, edge - kBarReach);
    GetNode().SetLocalPosition({x, GetNode().LocalPosition().y, 0});
    m_tmNotes->SetLocalX(Clamp(x, kBubbleReach - edge, edge - kBubbleReach) - x);
}

// Late, once the line's gauge has sized its figures for this frame, and the point is where the fish is.
void SubCtrl_HpDamage::OnLateUpdate() {
    // Also while the gauges stand still for a lesson's stop, whose panel comes up meanwhile.
    if (m_eFishInfoState == FISHINFO_STATE::Out || GetNode().LocalPosition() == kOutOfSight) return;
    KeepClearOfTheFigures();
}

// The pin and the strength bar stand below the fish's distance and the line's length, whatever their size
// (the distance grows while a helpless fish is reeled in), and below the warnings of a slack or a tight line
// and a lesson's stop while one is up: where the line meets the water higher up, they stop under them, so
// that neither covers the other. The bubbles hang below the pin, and so clear of them too.
void SubCtrl_HpDamage::KeepClearOfTheFigures() {
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    if (unit <= 0) return;
    std::optional<float> above;
    for (const Node* figure :
         std::initializer_list<const Node*>{&*m_lineNum, &*m_lineMaxNum, &KeepWarningsClear()})
        if (const std::optional<Box> box = BoxOf(*figure))
            above = std::min(above.value_or(box->min.y), box->min.y);
    // A lesson's stop, by its panel alone (it takes taps on the whole screen).
    for (const Node* stop : {&*m_tmLessonStop, &*m_tmGaugeStop}) {
        const Ref<Widget> panel = stop->GetComponent<Widget>();
        if (!stop->IsActiveInTree() || !panel || !panel->IsActiveAndEnabled()) continue;
        const Box box = panel->Bounds().Transformed(stop->WorldMatrix());
        if (!box.IsEmpty()) above = std::min(above.value_or(box.min.y), box.min.y);
    }
    const float pin = GetNode().Position().y + kNotesDrop * unit;
    if (!above) return SetNotesTop(pin);
    // How far the pin and the bar reach above the point.
    float reach = 0;
    for (const Node* part : {&*m_goState, &*m_goHPParent})
        if (const std::optional<Box> box = BoxOf(*part))
            reach = std::max(reach, box->max.y - GetNode().Position().y);
    const float highest = *above - kNotesGap * unit - reach;
    if (GetNode().Position().y > highest) {
        const Vec3 at = GetNode().Position();
        GetNode().SetPosition({at.x, highest, at.z});
    }
    SetNotesTop(std::min(GetNode().Position().y + kNotesDrop * unit, *above - kNotesGap * unit));
}

void SubCtrl_HpDamage::SetNotesTop(float top) {
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    const float pin = GetNode().Position().y + kNotesDrop * unit;
    if (const float y = kNotesDrop + (top - pin) / unit; m_tmNotes->LocalPosition().y != y)
        m_tmNotes->SetLocalY(y);
}

// The warnings stand where the template puts them unless a note of the tension gauge that is up reaches their
// band there (beside its needle at either end of it, on a short screen): then they come up below it.
const Node& SubCtrl_HpDamage::KeepWarningsClear() {
    if (!m_fCautionY) m_fCautionY = m_tmCaution->LocalPosition().y;
    float cautionY = *m_fCautionY;
    const float unit = m_tmCaution->Parent()->WorldScale().y;
    Box band;
    for (const Ref<Widget>& widget : m_tmCaution->GetComponentsInChildren<Widget>(Search::All))
        band.Include(widget->Bounds().Transformed(widget->GetNode().WorldMatrix()));
    if (!band.IsEmpty() && unit > 0) {
        const float shift = (*m_fCautionY - m_tmCaution->LocalPosition().y) * unit;
        const float bandTop = band.max.y + shift;
        const float bandBottom = band.min.y + shift;
        float lowest = bandTop;
        for (const Ref<GaugeNoteSide>& note : m_tmGaugeNotes->GetComponentsInChildren<GaugeNoteSide>()) {
            const Ref<Widget> whole = note->GetNode().GetComponent<Widget>();
            if (!whole || whole->Alpha() <= 0 || !note->Paper().IsActiveAndEnabled()) continue;
            const Box paper = note->Paper().Bounds().Transformed(note->Paper().GetNode().WorldMatrix());
            if (paper.max.y >= bandBottom && paper.min.y <= bandTop) lowest = std::min(lowest, paper.min.y);
        }
        if (lowest < bandTop)
            cautionY -= (bandTop - lowest + kNotesGap * m_tmNotes->Parent()->WorldScale().y) / unit;
    }
    if (m_tmCaution->LocalPosition().y != cautionY) m_tmCaution->SetLocalY(cautionY);
    return *m_tmCaution;
}

void SubCtrl_HpDamage::Recore_HpUpdate() {
    m_sprHPCtrl->SetValueTo(TargetFishInfo::m_fHP > 0 ? TargetFishInfo::m_fCurHP / TargetFishInfo::m_fHP : 0);
}

void SubCtrl_HpDamage::UpdateDamage() {
    if (TargetFishInfo::m_eCycleState == FIGHTING_LOOPSTATE::DizzyCycle) return;
    m_fDamageTime += Time::Delta();
    if (m_fDamageTime < m_fNextDmgTime) return;
    m_fDamageTime = Random::Range(kLeastHeadStart, kMostHeadStart);
    JudgeDamage();
}

void SubCtrl_HpDamage::JudgeDamage() {
    const int damage = TruncToInt(FightingProcData::fDamage);
    if (damage < 1) return;
    m_damageFloat->DamageOnce(Format("-{0:f0}", damage));
    TargetFishInfo::m_fMaxDMGPerSec = std::max(TargetFishInfo::m_fMaxDMGPerSec, static_cast<float>(damage));
    FightingProcData::fDamage = 0;
}

}  // namespace nv
