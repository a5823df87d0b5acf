#include <algorithm>

#include "game/fishing/FightingUtil.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/SpecialData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/items/EquipInfo.h"
#include "game/platform/VibratorCtrl.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/resources/BetaMode.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

// What one drag event must cover. Slower movements never add up to a flick.
constexpr float kSidewaysFlick = 20;
constexpr float kUpwardFlick = 50;

constexpr Vec2 kUsualReach{400, 400};
constexpr Vec2 kPromptReach{500, 530};
constexpr Vec2 kPromptReachCentre{0, 110};

constexpr float kGearDamageShare = 0.35f;
constexpr float kPullShare = 0.1f;  // of the fish's run-away distance
constexpr float kNearestPull = 10;

constexpr float kStunLessonDelay = 0.1f;
constexpr float kDragLessonDelay = 0.5f;
constexpr Vec3 kStunLessonPosition{0, 260, 0};
constexpr Vec3 kDragLessonPosition{0, 141, 0};
constexpr Vec3 kUsualLessonTextPosition{0, 22, 0};
constexpr float kLessonPadding = 12;   // above and below the lesson's words on its panel
constexpr float kClearOfPrompt = 6;    // between the panel and the prompt's words at their largest
constexpr float kPromptPulse = 1.08f;  // the prompt's words grow and shrink by this

// The gauge's tap button is then the only way on, and no skill's lesson may take it.
bool IsFightStopped() {
    return InGameCoreCtrl::Instance().IsPauseForBeginner();
}

// What a lesson moved of a flick's prompt, and where it stood in the template.
struct MovedPrompt {
    Ref<Node> words;
    float wordsY = 0;
    Ref<Node> way;
    Vec3 wayScale{1};
};
MovedPrompt s_moved;

void PutBackPrompt() {
    if (s_moved.words) s_moved.words->SetLocalY(s_moved.wordsY);
    if (s_moved.way) s_moved.way->SetLocalScale(s_moved.wayScale);
    s_moved = {};
}

// The top of the arrows in the prompt's space, about whose origin (the reel's middle) they turn and shrink.
float ArrowsTop(const Node& way) {
    float top = 0;
    for (const Node* arrow : way.ChildSpan()) {
        const Ref<Widget> widget = arrow->GetComponent<Widget>();
        if (!widget || !arrow->IsActive()) continue;
        const Mat4 toPrompt = glm::inverse(way.Parent()->WorldMatrix()) * arrow->WorldMatrix();
        top = std::max(top, widget->Bounds().Transformed(toPrompt).max.y);
    }
    return top;
}

// The lesson's panel holds its words alone, the call to tap being hidden, and stands clear above the words of
// the flick's prompt that it explains. On a screen shorter than 2:3 the prompt, which keeps to the reel at
// the bottom, comes up towards the middle, where the panel stands: the panel then rises, but no higher than
// the template's panel reaches (the fish's pin and strength stand above it), and the prompt's words come down
// the rest of the way, their arrows drawing closer together under them.
void FitSkillLesson(SubCtrl_Tension& gauge, Node& promptWords) {
    PutBackPrompt();
    Node& tap = gauge.HitBtn->GetNode();
    Widget& plate = *gauge.HitBtn->GetComponent<Widget>();
    const Label& words = *gauge.m_hintBgTex;
    const float middle = tap.LocalPosition().y;  // of the words too
    const float highest = tap.LocalPosition().y + gauge.TapPanelHeight() / 2;
    const float height = words.PrintedSize().y + 2 * kLessonPadding;
    plate.SetHeight(height);

    // In the panel's space, then in the prompt's: the two differ by a shift alone.
    const Node& panel = *tap.Parent();
    Node& prompt = *promptWords.Parent();
    const float toPrompt = prompt.ToLocal(panel.ToWorld(kZero)).y;
    const Box wordsBox = promptWords.GetComponent<Widget>()->Bounds();
    const float wordsTop = promptWords.LocalPosition().y + wordsBox.max.y * kPromptPulse;
    const float shortBy = wordsTop + kClearOfPrompt - (middle - height / 2 + toPrompt);
    if (shortBy <= 0) return;
    const float lift = std::clamp(highest - (middle + height / 2), 0.0f, shortBy);
    tap.SetLocalY(tap.LocalPosition().y + lift);
    if (lift >= shortBy) return;

    s_moved.words = promptWords;
    s_moved.wordsY = promptWords.LocalPosition().y;
    promptWords.SetLocalY(s_moved.wordsY - (shortBy - lift));
    const Ref<Node> way = prompt.Find("way");
    const float arrowsTop = way ? ArrowsTop(*way) : 0;
    const float room = promptWords.LocalPosition().y + wordsBox.min.y * kPromptPulse - kClearOfPrompt;
    if (arrowsTop <= room || room <= 0) return;
    s_moved.way = way;
    s_moved.wayScale = way->LocalScale();
    way->SetLocalScale(s_moved.wayScale * (room / arrowsTop));
}

// Borrows the gauge's tap button for its text alone, so that the flick reaches the reel. The words stand in
// the middle of the panel, which has no call to tap under them.
void ShowSkillLesson(std::string key, Vec3 position, const Node& prompt) {
    InGameUICtrl::GetCtrl_Main()->m_hintTextBg->SetActive(false);  // the panel says it
    SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    gauge.HitBtn->GetNode().SetActive(true);
    gauge.HitBtn->GetNode().SetLocalPosition(position);
    gauge.HitBtn->GetComponent<HitArea>()->SetEnabled(false);
    gauge.continueTex->GetNode().SetActive(false);
    gauge.m_hintBgTex->GetNode().SetActive(true);
    gauge.m_hintBgTex->GetNode().SetLocalPosition(kZero);
    gauge.m_hintBgTex->SetKey(std::move(key));
    FitSkillLesson(gauge, *prompt.Find("text"));
}

}  // namespace

void ViewInGame_MainCtrl::Show(MAIN_PANEL_CTRL eDir, bool bShow) {
    if (eDir == MAIN_PANEL_CTRL::LineBreak) return;
    if (eDir == MAIN_PANEL_CTRL::ReelEffect) return ActiveReelEffect(bShow);

    ColliderSwitch(bShow);
    UI_InGame_SomeEffectCtrl& effects = *InGameUICtrl::GetCtrl_SomeEffect();
    const bool isStun = eDir == MAIN_PANEL_CTRL::StunDir;
    const bool isLeft = eDir == MAIN_PANEL_CTRL::LeftDir;
    if (isStun && bShow) {
        effects.Action_SkillPowerOpen();
        ReelJerk_Open(ReelDragType::Up);
    } else if (isStun) {
        effects.Action_SkillPowerClose();
        ReelJerk_Close(true);
    } else if (bShow) {
        effects.Action_SkillDragOpen(isLeft);
        ReelJerk_Open(isLeft ? ReelDragType::Left : ReelDragType::Right);
    } else {
        effects.Action_SkillDragClose();
        ReelJerk_Close(false);
    }
}

void ViewInGame_MainCtrl::ColliderSwitch(bool isWide) {
    m_reelCollider->SetCenter(isWide ? kPromptReachCentre : Vec2(0));
    m_reelCollider->SetSize(isWide ? kPromptReach : kUsualReach);
}

void ViewInGame_MainCtrl::ReelJerk_Open(ReelDragType type) {
    m_ReelDragType = type;
    if (type == ReelDragType::Up) {
        m_bReelJerkUpOpen = true;
        if (Tut_Switch::sm_bTutorialAnger) StartRoutine(TutAngerCtrl_Open());
    } else if (!InGameInfo::m_bInDragTime || InGameInfo::m_bUseDargOk) {
        m_bReelJerkLROpen = false;
    } else if (InGameStateCtrl::IsFishOn()) {
        m_bReelJerkLROpen = true;
        if (Tut_Switch::sm_bTutorialDrag) StartRoutine(TutDragCtrl_Open());
    }
}

void ViewInGame_MainCtrl::ReelJerk_Close(bool isUp) {
    if (isUp) {
        m_bReelJerkUpOpen = false;
        m_bReelDragUpFinish = false;
    } else {
        m_bReelJerkLROpen = false;
        m_bReelDragLeftFinish = false;
        m_bReelDragRightFinish = false;
    }
    if (isUp ? Tut_Switch::sm_bTutorialAnger : Tut_Switch::sm_bTutorialDrag) TutAngerDragCtrl_Close();
}

void ViewInGame_MainCtrl::OnReelDrag(Vec2 delta) {
    if (m_bOnPopInfo || !(m_bReelJerkLROpen || m_bReelJerkUpOpen)) return;
    if (m_ReelDragType == ReelDragType::Right && delta.x >= kSidewaysFlick) {
        m_bReelDragRightFinish = true;
        m_bReelJerkLROpen = false;
    } else if (m_ReelDragType == ReelDragType::Left && delta.x <= -kSidewaysFlick) {
        m_bReelDragLeftFinish = true;
        m_bReelJerkLROpen = false;
    } else if (m_ReelDragType == ReelDragType::Up && delta.y >= kUpwardFlick) {
        m_bReelDragUpFinish = true;
        m_bReelJerkUpOpen = false;
    }
}

void ViewInGame_MainCtrl::CheckDraggingSkill() {
    if (InGameInfo::m_bUseDargOk) return;
    if (TargetFishInfo::m_bMoveRight ? ReelJerkRight() : ReelJerkLeft()) m_bJerkOK = true;
    if (!m_bJerkOK) return;

    m_bCheckBoostInput = true;
    ++RenwuSystemManager::UseDragging_Count;
    InGameInfo::m_bUseDargOk = true;
    VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_jerkingClear);
    AchievementInfo::RefreshAchvDragging();
    m_fTotRotAngle = 0;
    DecreaseFishHealth();

    Show(MAIN_PANEL_CTRL::LeftDir, false);
    Show(MAIN_PANEL_CTRL::RightDir, false);
    m_eReelState = REEL_STATE::DraggingGo;
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::Jerking);
    core.m_ElementCtrl_Line->SetLineState(LINE_STATE::Straight);
    core.PlayEffectSound(INGAME_EFFECT_SOUND::JerkOK);
    InGameUICtrl::GetCtrl_SomeEffect()->Action_SkillDragOK();
}

void ViewInGame_MainCtrl::DecreaseFishHealth() {
    const EquipAbilityInfo& gear = EquipInfo::GetCurEquip();
    const float damage = kGearDamageShare * gear.m_nRodBaseDMGNoUPG * gear.m_fRodDragDMG +
                         kGearDamageShare * gear.m_nReelBaseDMGNoUPG * gear.m_fReelDragDMG +
                         EquipInfo::m_fPower * SpecialData::fDamageConst;
    FightingUtil::ReduceFishHp(damage);
    if (BetaMode::IsBeta) InGameUICtrl::InGameAction()->DirDam = damage;

    const float pull = kPullShare * TargetFishInfo::m_fRunAwayDist;
    const float pulledOnce = TargetFishInfo::m_fVirDist - pull;
    TargetFishInfo::m_fVirDist = pulledOnce > kNearestPull ? pulledOnce - pull : kNearestPull;
}

void ViewInGame_MainCtrl::CheckBoostInput() {
    if (!m_bCheckBoostInput || !m_bReelOnPress) return;
    m_bReelBtnDn = true;
    m_bCheckBoostInput = false;
    InputFightingLoop(true);
}

Routine ViewInGame_MainCtrl::TutAngerCtrl_Open() {
    while (IsFightStopped()) co_await NextFrame();  // the stun bar goes on filling meanwhile
    if (!m_bReelJerkUpOpen) co_return;

    ShowSkillLesson("Anger_teaching_07", kStunLessonPosition,
                    InGameUICtrl::GetCtrl_SomeEffect()->StunPrompt());
    co_await Seconds(kStunLessonDelay);
    if (m_bReelJerkUpOpen) Time::SetScale(0);
}

Routine ViewInGame_MainCtrl::TutDragCtrl_Open() {
    ShowSkillLesson("Draghook_teaching_03", kDragLessonPosition,
                    InGameUICtrl::GetCtrl_SomeEffect()->DragPrompt(m_ReelDragType == ReelDragType::Left));
    co_await Seconds(kDragLessonDelay);
    if (m_bReelJerkLROpen) Time::SetScale(0);
}

void ViewInGame_MainCtrl::TutAngerDragCtrl_Close() {
    Time::SetScale(1);
    PutBackPrompt();
    if (IsFightStopped()) return;

    SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    gauge.HitBtn->GetNode().SetActive(false);
    gauge.HitBtn->GetComponent<HitArea>()->SetEnabled(true);
    gauge.continueTex->GetNode().SetActive(false);
    gauge.m_hintBgTex->GetNode().SetActive(false);
    gauge.m_hintBgTex->GetNode().SetLocalPosition(kUsualLessonTextPosition);
}

}  // namespace nv
