#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"

#include <algorithm>
#include <utility>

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
// The bubbles hang this far below the pin, and reach this far down from there at most; in the notes' units.
constexpr float kNotesDrop = 10;
constexpr float kNotesHeight = 160;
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
    KeepNotesClear();
}

// The bubbles hang below the pin, but never over the fish's distance and the line's length above it: there
// they drop below them. The warnings of a slack or a tight line give way to a bubble that reaches their
// band, and come up below it, so that neither covers the other.
void SubCtrl_HpDamage::KeepNotesClear() {
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    if (unit <= 0) return;
    const Ref<Widget> length = m_lineMaxNum->GetComponent<Widget>();
    const float pin = GetNode().Position().y + kNotesDrop * unit;
    const float top = length ? std::min(pin, length->Bounds().Transformed(m_lineMaxNum->WorldMatrix()).min.y -
                                                 kNotesGap * unit)
                             : pin;
    if (const float y = kNotesDrop + (top - pin) / unit; m_tmNotes->LocalPosition().y != y)
        m_tmNotes->SetLocalY(y);

    // The warnings stand where the template puts them unless a bubble that is up reaches their band there.
    if (!m_fCautionY) m_fCautionY = m_tmCaution->LocalPosition().y;
    float cautionY = *m_fCautionY;
    const bool isBubbleUp =
        (m_wHPWidget->IsActiveAndEnabled() && m_wHPWidget->Alpha() > 0) || m_hpTeaching->IsActiveAndEnabled();
    const float cautionUnit = m_tmCaution->Parent()->WorldScale().y;
    if (isBubbleUp && cautionUnit > 0) {
        Box band;
        for (const Ref<Widget>& widget : m_tmCaution->GetComponentsInChildren<Widget>(Search::All))
            band.Include(widget->Bounds().Transformed(widget->GetNode().WorldMatrix()));
        const float shift = (*m_fCautionY - m_tmCaution->LocalPosition().y) * cautionUnit;
        const float bandTop = band.max.y + shift;
        const float bandBottom = band.min.y + shift;
        const float bottom = top - kNotesHeight * unit;
        if (!band.IsEmpty() && top >= bandBottom && bottom <= bandTop)
            cautionY -= (bandTop - bottom + kNotesGap * unit) / cautionUnit;
    }
    if (m_tmCaution->LocalPosition().y != cautionY) m_tmCaution->SetLocalY(cautionY);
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
