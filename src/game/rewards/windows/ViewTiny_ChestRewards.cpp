/*
 * Presents the prizes of a chest draw on cards and fits that content between the chest's panel and
 * the top bar. Opening a show puts its window up, runs the caller's action, then builds cards in
 * prepared slots and plays their reveal clip. The OK button is inactive from creation and appears
 * when the reveal is nearly or wholly over. On the way out, the caller's CloseAct runs before the
 * base class does its own closing.
 */
#include "game/rewards/windows/ViewTiny_ChestRewards.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/scene/Template.h"
#include "game/items/PropCommon.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/rewards/windows/ChestItems.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/startup/PreStart.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {
namespace {

constexpr const char* kCardTemplate = "UI/Common/ChestRewardItem";
const NeededTemplates kCards({kCardTemplate}, "a card of a chest's rewards");
constexpr const char* kGoldBurst = "ChestGoldBurst";
constexpr const char* kTenPulse = "ChestTenReveal";
constexpr int kBroadcastGrade = 5;

Ref<ChestRewardItem> MakeCard(Ref<Node> slot, const StoreBaseItem& data, int count) {
    const Ref<ChestRewardItem> card = Instantiate<ChestRewardItem>(kCardTemplate, slot);
    Node& node = card->GetNode();
    node.SetLocalPosition({});
    node.SetLocalEuler({});
    node.SetLocalScale(1);
    card->Initialize_P(data);
    card->InitNameAndDur(data, count);
    return card;
}

float RevealLength(const Ref<ChestRewardItem>& card) {
    return card->Anim()->State(ChestRewardItem::kRevealClip).Length();
}

// Gear alone has a kind here; None tells Reveal to send no notice, however high the prize's grade.
ScrollNoticeItemType NoticeKind(std::string_view id) {
    if (PropCommon::IsExistProp(PropType::PT_Rod, id)) return ScrollNoticeItemType::Rod;
    if (PropCommon::IsExistProp(PropType::PT_Reel, id)) return ScrollNoticeItemType::Reel;
    if (PropCommon::IsExistProp(PropType::PT_Line, id)) return ScrollNoticeItemType::Line;
    if (PropCommon::IsExistProp(PropType::PT_Lure, id)) return ScrollNoticeItemType::Lure;
    return ScrollNoticeItemType::None;
}

void Closed(const Action& closeAct) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (closeAct) closeAct();
    RenwuSystemManager::Instance().UpdateQuest_TreasureChest("anykey");
}

}  // namespace

NV_COMPONENT(FitAboveChestPanel);
NV_COMPONENT(ViewTiny_CRSO);
NV_COMPONENT(ViewTiny_CRST);

// Works in units from the screen's centre. With a height of 1280, low is -368 and high 502;
// content from 500 to -500 at scale 1 shrinks to 0.87 and moves to y 67, which puts its ends
// exactly at 502 and -368.
void FitAboveChestPanel::OnStart() {
    const float half = PreStart::fScrrenHeight() / 2;
    const float low = kPanelTop - half;
    const float high = half - kTopBar - kMargin;
    // Content that already ends above the panel keeps its laid-out place and size; its top is not
    // looked at.
    if (bottom >= low) return;
    const float scale = std::min(1.f, (high - low) / (top - bottom));
    GetNode().SetLocalScale(GetNode().LocalScale() * scale);
    GetNode().SetLocalY(low - bottom * scale);
}

// ---- One prize

void ViewTiny_CRSO::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnSure->onClick.Set(this, [this] { ViewEffectCtrl::Close_TinyA1(this); });
    m_btnSure->GetNode().SetActive(false);
}

// The button comes half a second before the reveal clip ends.
void ViewTiny_CRSO::Open(const StoreBaseItem& data, int itemNum, Action act) {
    ViewEffectCtrl::Show_TinyA1(this);
    if (act) act();
    const Ref<ChestRewardItem> card = MakeCard(m_RewardParent.Get(), data, itemNum);
    card->Anim()->Play(ChestRewardItem::kRevealClip);
    PreStart::GoCoroutine(ShowSure(RevealLength(card) - 0.5f));
}

// This runs on PreStart rather than on the window, so the window is tested again after the wait,
// before its button is touched.
Routine ViewTiny_CRSO::ShowSure(float after) {
    const Ref<ViewTiny_CRSO> self = this;
    co_await Seconds(after);
    if (self) m_btnSure->GetNode().SetActive(true);
}

void ViewTiny_CRSO::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CRSO::Out() {
    // The exchange empties CloseAct before it runs, so a second Out would not run it again.
    Closed(std::exchange(CloseAct, {}));
    RenwuSystemManager::Instance().UpdateQuest_FishingChallenge(1);
    IView_Tiny::Out();
}

// ---- Ten prizes

void ViewTiny_CRST::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnSure->onClick.Set(this, [this] { ViewEffectCtrl::Close_TinyA1(this); });
    m_btnSure->GetNode().SetActive(false);
}

void ViewTiny_CRST::Open(const std::vector<GeneralProp>& listData, const std::vector<int>& listNum,
                         Action act) {
    ViewEffectCtrl::Show_TinyA1(this);
    if (act) act();
    StartRoutine(Reveal(listData, listNum));
}

// Both lists are taken by value, because the routine goes on over many frames after Open has
// returned.
Routine ViewTiny_CRST::Reveal(std::vector<GeneralProp> listData, std::vector<int> listNum) {
    const float popupLength = m_anim->State(kTenPulse).Length();
    // Bounded by the slots as well as the prizes, so neither index can run past its list.
    const size_t shown = std::min(listData.size(), m_listRewardParent.size());
    for (size_t i = 0; i < shown; ++i) {
        const StoreBaseItem data = StoreBaseItem::CreateStoreItemData(listData[i].m_strPropID);
        // The counts of the trade win; a prize beyond their end falls back to its own count.
        const int count = i < listNum.size() ? listNum[i] : listData[i].m_nCount;
        const Ref<ChestRewardItem> card = MakeCard(m_listRewardParent[i], data, count);
        const float length = RevealLength(card);
        const bool golden = data.m_nGrade >= kBroadcastGrade;
        // The length was read at normal speed, and the wait below uses it unscaled. For a clip of
        // 2 s, a golden card plays in about 1.33 s and is waited on for 1.5 s; another takes about
        // 1.54 s and 1.7 s.
        card->Anim()->State(ChestRewardItem::kRevealClip).speed = golden ? 1.5f : 1.3f;
        if (golden) {
            const ScrollNoticeItemType kind = NoticeKind(data.m_strPropID);
            if (kind != ScrollNoticeItemType::None) {
                GoNoticeHttp::SendAllEvent("_Play_Bulletin02", data.m_strPropID, ScrollNoticeType::Chest,
                                           kind, data.m_nGrade);
            }
        }
        card->Anim()->Play(ChestRewardItem::kRevealClip);
        co_await Seconds(golden ? length - 0.5f : length - 0.3f);
        if (golden) {
            if (const Ref<Animation> root = GetNode().GetComponent<Animation>()) root->Play(kGoldBurst);
        }
        m_anim->Play(kTenPulse);
        // The two waits add up to the pulse's full length, so it ends before the next card starts.
        co_await Seconds(popupLength - 0.5f);
        co_await Seconds(0.5f);
    }
    m_btnSure->GetNode().SetActive(true);
}

void ViewTiny_CRST::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CRST::Out() {
    Closed(std::exchange(CloseAct, {}));
    IView_Tiny::Out();
}

}  // namespace nv
