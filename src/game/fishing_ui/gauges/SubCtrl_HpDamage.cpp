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
#include "engine/ui/Picture.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Widget.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/gauges/GaugeNoteSide.h"
#include "game/fishing_ui/gauges/SeenBox.h"
#include "game/fishing_ui/gauges/SubCtrl_BendValue.h"
#include "game/fishing_ui/gauges/SubCtrl_Combo.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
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
constexpr float kNotesGap = 4;            // between a bubble and what it keeps clear of
constexpr float kBubbleOvershoot = 1.1f;  // how far past their size the bubbles grow as they come up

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
    if (m_eFishInfoState == FISHINFO_STATE::Out || GetNode().LocalPosition() == kOutOfSight) {
        m_lineGauge->KeepFootAbove(std::nullopt);
        m_lineGauge->PutTheHintAsideForThePin(false);
        return;
    }
    KeepClearOfTheFigures();
}

// The pin and the strength bar stand below the fish's distance and the line's length, whatever their size
// (the distance grows while a helpless fish is reeled in), and below the warnings of a slack or a tight line
// and a lesson's stop while one is up: where the line meets the water higher up, they stop under them, so
// that neither covers the other. Where a note of the line's gauge or a message of the fight would then stand
// over them, they go on down below it. The bubbles hang below the pin, and so clear of them too; while one is
// up, the pin stands high enough for it to end above the reel.
void SubCtrl_HpDamage::KeepClearOfTheFigures() {
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    if (unit <= 0) return;
    // The notes of the line's gauge where they stand in this frame (as its own late update finds), and the
    // lessons' stops clear of them and of the flicks' prompts.
    m_lineGauge->HangNotes();
    if (const Ref<SubCtrl_Tension> gauge = InGameUICtrl::GetCtrl_Tension())
        gauge->KeepTheStopClearOfThePrompts();
    std::optional<float> above;
    const auto stayBelow = [&](const Box& box) { above = std::min(above.value_or(box.min.y), box.min.y); };
    for (const Node* figure :
         std::initializer_list<const Node*>{&*m_lineNum, &*m_lineMaxNum, &KeepWarningsClear()})
        if (const std::optional<Box> box = BoxOf(*figure)) stayBelow(*box);
    // A lesson's stop, by its panel alone (it takes taps on the whole screen).
    for (const Node* stop : {&*m_tmLessonStop, &*m_tmGaugeStop}) {
        const Ref<Widget> panel = stop->GetComponent<Widget>();
        if (!stop->IsActiveInTree() || !panel || !panel->IsActiveAndEnabled()) continue;
        const Box box = panel->Bounds().Transformed(stop->WorldMatrix());
        if (!box.IsEmpty()) stayBelow(box);
    }
    // What the pin and the bar cover as they are drawn: the rings that spread from the pin as the fish
    // changes its mood stay at their full spread once they have faded out.
    Box fish;
    for (const Node* part : {&*m_goState, &*m_goHPParent})
        if (const std::optional<Box> box = SeenBoxOf(*part)) fish.Include(*box);
    const Vec3 at = GetNode().Position();
    const float reach = fish.IsEmpty() ? 0 : fish.max.y - at.y;
    const float depth = fish.IsEmpty() ? 0 : fish.min.y - at.y;
    const auto inColumn = [&](const Box& box) {
        return !fish.IsEmpty() && box.max.x > fish.min.x && box.min.x < fish.max.x;
    };
    // The bubbles hang from kNotesDrop above the point, and grow out of it past their size for a moment: in
    // their column, the pin's stack ends at their foot.
    const std::optional<Box> bubbles = fish.IsEmpty() ? std::nullopt : SeenBoxOf(*m_tmNotes);
    const float foot = bubbles
                           ? std::min(depth, kNotesDrop * unit - (m_tmNotes->Position().y - bubbles->min.y) *
                                                                     kBubbleOvershoot)
                           : depth;
    const auto inBubbles = [&](const Box& box) {
        return bubbles && box.max.x > bubbles->min.x && box.min.x < bubbles->max.x;
    };
    // The lowest that the pin may stand: its bubbles end above the reel, and the reel's hint and a prompt of
    // a flick, which stand over the reel about it, stay below the pin and its bubbles in their column.
    const Ref<ViewInGame_MainCtrl> main = InGameUICtrl::GetCtrl_Main();
    std::optional<float> lowestForPin;
    std::optional<float> lowestForBubbles = LowestForTheBubbles();
    const auto raise = [](std::optional<float>& lowest, float least) {
        lowest = std::max(lowest.value_or(least), least);
    };
    const auto keepAbove = [&](const Node& item) {
        const std::optional<Box> box = SeenBoxOf(item);
        if (!box) return;
        if (inColumn(*box)) raise(lowestForPin, box->max.y + kNotesGap * unit - depth);
        if (inBubbles(*box)) raise(lowestForBubbles, box->max.y + kNotesGap * unit - foot);
    };
    if (const Ref<UI_InGame_SomeEffectCtrl> effects = InGameUICtrl::GetCtrl_SomeEffect())
        if (const Ref<Node> prompts = effects->GetNode().Find("prompts"))
            for (const Ref<Node>& prompt : prompts->Children()) keepAbove(*prompt);
    // The reel's hint too, unless it stands aside under a note; taken apart, so that it may stand aside for
    // the pin as well (below).
    const std::optional<float> withoutHint[] = {lowestForPin, lowestForBubbles};
    const bool isHintThere = main && main->m_hintTextBg->IsActiveInTree() && !m_lineGauge->IsHintUnderANote();
    if (isHintThere) keepAbove(*main->m_hintTextBg);
    std::optional<float> lowest = lowestForPin;
    if (lowestForBubbles) raise(lowest, *lowestForBubbles);
    float y = lowest ? std::max(at.y, *lowest) : at.y;
    if (above) y = std::min(y, *above - kNotesGap * unit - reach);
    // While a bubble is up, the grown distance stands only as low as leaves the pin and its bubbles room
    // above the reel, where the line's length above it allows.
    m_lineGauge->KeepFootAbove(bubbles && lowest ? std::optional(*lowest + reach + kNotesGap * unit)
                                                 : std::nullopt);

    // The messages, where they stand in this frame (as their own late update finds).
    m_messages->KeepBelowTheDistance();
    std::vector<Box> column;
    const auto take = [&](const Node& item) {
        if (const std::optional<Box> box = SeenBoxOf(item); box && (inColumn(*box) || inBubbles(*box)))
            column.push_back(*box);
    };
    for (const Node* group : {&*m_lineGauge->m_tmNotes, &*m_messages->GetNode().Find("column")})
        if (group->LocalPosition().z == 0)  // else kept out of sight
            for (const Ref<Node>& item : group->Children()) take(*item);
    for (const Ref<GaugeNoteSide>& note : m_tmGaugeNotes->GetComponentsInChildren<GaugeNoteSide>()) {
        note->Place();
        take(note->GetNode());
    }
    // What the pin meets sends it on down below it. What only its bubbles meet, below the pin, lifts the pin
    // until they end above it, where the figures leave room; else the pin goes on down below it too.
    bool isPushed = false;
    constexpr int kMostMoves = 8;  // a few items in a column; more would only go round between them
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const auto met = std::ranges::find_if(column, [&](const Box& box) {
            const bool meetsPin = inColumn(box) && box.min.y < y + reach && box.max.y > y + depth;
            const bool meetsBubbles = inBubbles(box) && box.min.y < y + depth && box.max.y > y + foot;
            return meetsPin || meetsBubbles;
        });
        if (met == column.end()) break;
        const float lifted = met->max.y + kNotesGap * unit - foot;
        const bool onlyBubbles = !(inColumn(*met) && met->min.y < y + reach && met->max.y > y + depth);
        if (onlyBubbles && lifted > y && (!above || lifted + reach <= *above - kNotesGap * unit)) {
            y = lifted;
            continue;
        }
        y = met->min.y - kNotesGap * unit - reach;
        stayBelow(*met);
        isPushed = true;
    }
    if (y != at.y) GetNode().SetPosition({at.x, y, at.z});

    // Where that leaves no room above the reel for the pin and the bar, they keep out of sight until there
    // is, and so do their bubbles, which speak of them. Where it leaves room for the pin but none for the
    // bubbles below it, the bubbles keep out of sight alone.
    // Where only the reel's hint leaves the pin no room, the hint stands aside (the note above says as
    // much) and the pin stays in sight.
    const Box reel = main ? main->ReelReach() : Box{};
    const bool isOnTheReel = !reel.IsEmpty() && inColumn(reel) && y + depth < reel.max.y + kNotesGap * unit;
    const bool isHintInTheWay = isHintThere && lowestForPin && y < *lowestForPin &&
                                (!withoutHint[0] || y >= *withoutHint[0]) && !isOnTheReel;
    if (isHintInTheWay) {
        lowestForPin = withoutHint[0];
        lowestForBubbles = withoutHint[1];
    }
    m_lineGauge->PutTheHintAsideForThePin(isHintInTheWay);
    const bool isPinHidden = (lowestForPin && y < *lowestForPin) || (isPushed && isOnTheReel);
    KeepOutOfSight(isPinHidden);
    SetNotesTop(above ? std::min(y + kNotesDrop * unit, *above - kNotesGap * unit) : y + kNotesDrop * unit);
    const bool isSqueezed = isPinHidden || (lowestForBubbles && y < *lowestForBubbles);
    if (const Vec3 notes = m_tmNotes->LocalPosition(); notes.z != (isSqueezed ? kOutOfSight.z : 0))
        m_tmNotes->SetLocalPosition({notes.x, notes.y, isSqueezed ? kOutOfSight.z : 0});
    m_lineGauge->MakeWayForTheNotes();
}

// While a bubble of the pin is up, the lowest that the pin may stand so that the bubble ends above the reel.
std::optional<float> SubCtrl_HpDamage::LowestForTheBubbles() const {
    const Ref<ViewInGame_MainCtrl> main = InGameUICtrl::GetCtrl_Main();
    if (!main || !main->m_sprReelIcon->IsActiveAndEnabled()) return std::nullopt;
    const std::optional<Box> bubbles = SeenBoxOf(*m_tmNotes);
    const Box reel = main->ReelReach();
    if (!bubbles || reel.IsEmpty()) return std::nullopt;
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    // They hang from their top, kNotesDrop above the point, and grow out of it past their size for a moment.
    const float hang = (m_tmNotes->Position().y - bubbles->min.y) * kBubbleOvershoot;
    return reel.max.y + kNotesGap * unit + hang - kNotesDrop * unit;
}

void SubCtrl_HpDamage::KeepOutOfSight(bool hidden) {
    for (Node* part : {&*m_goState, &*m_goHPParent, &*m_tmDamageParent}) {
        const Vec3 at = part->LocalPosition();
        if (const float z = hidden ? kOutOfSight.z : 0; at.z != z) part->SetLocalPosition({at.x, at.y, z});
    }
}

void SubCtrl_HpDamage::SetNotesTop(float top) {
    const float unit = m_tmNotes->Parent()->WorldScale().y;
    const float pin = GetNode().Position().y + kNotesDrop * unit;
    if (const float y = kNotesDrop + (top - pin) / unit; m_tmNotes->LocalPosition().y != y)
        m_tmNotes->SetLocalY(y);
}

// The warnings stand where the template puts them unless a note of the tension gauge that is up reaches their
// band there (beside its needle at either end of it, on a short screen), or a message of the fight does (its
// column dropped below the grown distance): then they come down below it.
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
        // So do they below a message of the fight that reaches them, where its column stands in this frame.
        m_messages->KeepBelowTheDistance();
        if (const Ref<Node> column = m_messages->GetNode().Find("column");
            column && column->LocalPosition().z == 0)
            for (const Ref<Node>& item : column->Children())
                if (const std::optional<Box> message = SeenBoxOf(*item);
                    message && message->max.x > band.min.x && message->min.x < band.max.x &&
                    message->max.y >= bandBottom && message->min.y <= bandTop)
                    lowest = std::min(lowest, message->min.y);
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
