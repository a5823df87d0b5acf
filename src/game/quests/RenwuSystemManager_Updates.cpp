// How what the player does advances the running quests.
#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

using enum RenwuTypeState;
using Words = QuestAndAchievementCommon;

// The landing type that a "fishing" quest without a particular target asks for.
constexpr int kLandingFish = 1;
// A fight that lands this type skips the catch quests in UpdateOnFightingEnd, though its skills
// still count.
constexpr int kLandingKey = 2;
// The position in this array is the index into UseComboSuccess_Arr, so both must keep the same
// length and order.
constexpr std::array kComboTurns{5, 9, 12, 14, 15};  // by stage

// A category text that names no enumerator gives nothing, and Running, JudgeCatch and CountSkills
// then pass the quest over.
std::optional<RenwuTypeState> CategoryOf(const QuestData& row) {
    return EnumFromName<RenwuTypeState>(row.m_strCategory);
}

bool IsAny(std::string_view target) {
    return RenwuItem::IsSame_TargetAll(target);
}

bool Wants(const RenwuItem& quest, std::string_view id) {
    return IsAny(quest.Data()->m_strPerformTarget) || quest.IsSame_PerformTarget(id);
}

// The quest's row, if it has this condition and counts at the current place.
const QuestData* RowIfHere(const RenwuItem& quest, std::string_view condition) {
    const QuestData* row = quest.Data();
    if (!row || row->m_strPerformCondition != condition) return nullptr;
    // A quest accepted by IsSame_TargetAll counts at every place; any other must name the current
    // one, in whatever letter case.
    const bool here =
        RenwuItem::IsSame_TargetAll(quest) || EqualsIgnoreCase(row->m_strMap, MapInfo::CurPlace()->m_strID);
    return here ? row : nullptr;
}

void Advance(RenwuItem& quest, int steps = 1) {
    quest.SetProgress(quest.Progress() + steps);
}

// A quest with this mark is no longer announced as new.
void MarkEntered(const RenwuItem& quest) {
    // Keeps one entry per quest. The entry stores the parameter as it stands now, so callers that
    // advance the quest do so first.
    if (UserInfo::GetFirstEnter(quest.Id())) return;
    UserInfo::UserData().m_listFirstEnter.emplace_back(quest.Id(), quest.m_param->m_strParam);
}

bool WantsHookedFish(const QuestData& row) {
    return IsAny(row.m_strPerformTarget) || row.m_strPerformTarget == TargetFishInfo::CurFishData()->m_strID;
}

// Whether the landed fish is what the quest asks for; nothing for a quest that is not about catches.
std::optional<bool> JudgeCatch(const QuestData& row) {
    // The answer has three values. True adds a step, false adds none but still marks the quest as
    // entered, and nothing leaves the quest untouched. The caller has already made sure that there
    // is a current fish.
    const auto category = CategoryOf(row);
    if (!category) return std::nullopt;

    const FishData& fish = *TargetFishInfo::CurFishData();
    const std::string& target = row.m_strPerformTarget;
    const auto threshold = static_cast<float>(ToInt(row.m_strPerformParam));
    switch (*category) {
        case fishing:
            // Only the open target looks at the landing type; a named fish is matched by its id
            // alone.
            return IsAny(target) ? fish.m_iLandingType == kLandingFish
                                 : EqualsIgnoreCase(target, fish.m_strID);
        case fishsize: return ToFloat(target) <= TargetFishInfo::m_fFishWeight;
        case rareup: return fish.m_iRareRate == ToInt(target);  // exactly that rarity
        // With a target of 3, rarities 3 and below count, whereas rareup takes 3 alone.
        case raredown: return fish.m_iRareRate <= ToInt(target);
        // Both limits are inclusive: at a distance of exactly 30, a parameter of 30 satisfies
        // rangeout and rangein alike. The two time limits below work the same way.
        case rangeout: return WantsHookedFish(row) && TargetFishInfo::m_fMaxVirDist >= threshold;
        case rangein: return WantsHookedFish(row) && TargetFishInfo::m_fMaxVirDist <= threshold;
        case timeup: return WantsHookedFish(row) && TargetFishInfo::m_fHookTotalTime >= threshold;
        case timedown: return WantsHookedFish(row) && TargetFishInfo::m_fHookTotalTime <= threshold;
        default: return std::nullopt;
    }
}

// What the skills of this fight add; nothing for a quest that a fight does not look at.
std::optional<int> CountSkills(const QuestData& row) {
    using Manager = RenwuSystemManager;
    const auto category = CategoryOf(row);
    if (!category) return std::nullopt;

    switch (*category) {
        case combo:
            // The target is a number of turns, which has to be turned into a stage first: 12 turns
            // is stage 2, so slot 2 is read. A number that is not in kComboTurns reads slot 0.
            return Manager::UseComboSuccess_Arr[Manager::GetSpinComboCheckIdx(ToInt(row.m_strPerformTarget))
                                                    .value_or(0)];
        // Adds both skills whatever the fish: two drags and one stun give 3. The two cases below
        // count one skill each and do look at the fish.
        case skills: return Manager::UseDragging_Count + Manager::UseStun_Count;
        case dragging: return WantsHookedFish(row) ? Manager::UseDragging_Count : 0;
        case stun: return WantsHookedFish(row) ? Manager::UseStun_Count : 0;
        // Zero leaves the progress as it is. That of playgold and consume is set by
        // UpdateQuest_BuyGold and UpdateQuest_Consume instead.
        case playgold:
        case consume:
        case sellfish: return 0;
        default: return std::nullopt;
    }
}

// Whether the bought tank costs at least as much as the wanted one, in a currency that it is sold for.
bool IsTankAsDear(std::string_view boughtId, std::string_view wantedId) {
    const Data_Aquarium* bought = GameData::GetAquarium(boughtId);
    const Data_Aquarium* wanted = GameData::GetAquarium(wantedId);
    // The floor of 1 rules out a currency in which both tanks cost 0. If the wanted tank costs 0
    // cash and 500 gold, one bought for 0 cash and 300 gold fails; without the floor, 0 >= 0 would
    // let it pass.
    return bought && wanted &&
           (bought->m_iCashCount >= std::max(1, wanted->m_iCashCount) ||
            bought->m_iGoldCount >= std::max(1, wanted->m_iGoldCount));
}

// A better rod, reel or line will do; a lure or drink has to be its equal.
bool IsItemAsGood(std::string_view bought, std::string_view wanted) {
    for (const PropType kind : PropCommon::m_arrPropType_drug) {
        // The first kind that holds both ids decides. Ids that share no kind fall through to the
        // last line, which accepts only the very same item.
        if (!PropCommon::IsExistProp(kind, bought) || !PropCommon::IsExistProp(kind, wanted)) continue;
        const int have = PropCommon::ComparePropValue(false, bought, kind);
        const int need = PropCommon::ComparePropValue(false, wanted, kind);
        // The conditional binds more loosely than ||, so the kind picks the comparison: a value of
        // 3 against a wanted 2 passes for a rod and fails for a lure.
        return kind == PropType::PT_Lure || kind == PropType::PT_Drug ? have == need : have >= need;
    }
    return bought == wanted && PropCommon::GetPropOther(bought);
}

}  // namespace

// Exact matches only: 9 gives 1, while 10 gives nothing.
std::optional<int> RenwuSystemManager::GetSpinComboCheckIdx(int target) {
    const auto stage = std::ranges::find(kComboTurns, target);
    if (stage == kComboTurns.end()) return std::nullopt;
    return static_cast<int>(stage - kComboTurns.begin());
}

// UpdateOnFightingEnd reads these totals without clearing them, so this has to run between fights,
// or the uses of the last one would be added again.
void RenwuSystemManager::ClearOf_QuestSkillCount() {
    UseStun_Count = 0;
    UseDragging_Count = 0;
    UseComboSuccess_Arr.fill(0);
}

// The running quests of one kind. An empty condition stands for any.
QuestList RenwuSystemManager::Running(RenwuTypeState category, std::string_view condition) const {
    // The list is a copy that may be filtered freely, but its entries are shared pointers, so
    // progress set through them reaches the quests themselves.
    QuestList quests = TryGetQuestList_Running(true);
    std::erase_if(quests, [&](const auto& quest) {
        const QuestData* row = quest->Data();
        return !row || CategoryOf(*row) != category ||
               (!condition.empty() && row->m_strPerformCondition != condition);
    });
    return quests;
}

void RenwuSystemManager::UpdateOnFightingEnd() {
    if (InGameInfo::IsNormalMode()) {
        // Taken once for both passes, so a quest that the catch has just finished is still in the
        // list when the skills are counted. Completion is looked at only afterwards, in
        // CheckRunning, which also runs outside normal mode.
        const QuestList running = TryGetQuestList_Running(true);
        const FishData* fish = TargetFishInfo::CurFishData();
        if (fish && fish->m_iLandingType != kLandingKey) UpdateQuest_CatchAny(running);
        UpdateQuest_SkillUse(running);
    }
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_CatchAny(const QuestList& running) {
    for (const auto& quest : running) {
        const QuestData* row = RowIfHere(*quest, Words::QuestCondition_Catch);
        // This tests whether there is a verdict, not what it is: a catch that does not fit still
        // enters the block, adds 0 and marks the quest.
        if (const std::optional<bool> counts = row ? JudgeCatch(*row) : std::nullopt) {
            Advance(*quest, *counts ? 1 : 0);
            MarkEntered(*quest);
        }
    }
}

void RenwuSystemManager::UpdateQuest_SkillUse(const QuestList& running) {
    for (const auto& quest : running) {
        const QuestData* row = RowIfHere(*quest, Words::QuestCondition_Success);
        if (const std::optional<int> uses = row ? CountSkills(*row) : std::nullopt) Advance(*quest, *uses);
    }
}

void RenwuSystemManager::UpdateQuest_AquaPushFish(std::string_view fishId) {
    for (const auto& quest : Running(aquarium, Words::QuestCondition_Add)) {
        // Running has matched the condition already; what this adds is the test of the place. The
        // other aquarium updates count wherever the player is.
        if (!RowIfHere(*quest, Words::QuestCondition_Add)) continue;
        if (Wants(*quest, fishId)) Advance(*quest);
        // Marked even when the fish sold is not the one wanted.
        MarkEntered(*quest);
    }
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_AquaSaleAll() {
    for (const auto& quest : Running(aquarium, Words::QuestCondition_SaleAll)) {
        Advance(*quest);
        MarkEntered(*quest);
    }
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_AquaAddSlot(std::string_view tankId) {
    for (const auto& quest : Running(aquarium, Words::QuestCondition_Extension)) {
        if (Wants(*quest, tankId)) Advance(*quest);
    }
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_AquaBuy(std::string_view tankId) {
    for (const auto& quest : Running(aquarium, Words::QuestCondition_Buy)) {
        // The wanted tank itself or an open target is enough; otherwise the price decides, so a
        // dearer tank also fulfils the quest.
        if (Wants(*quest, tankId) || IsTankAsDear(tankId, quest->Data()->m_strPerformTarget)) Advance(*quest);
    }
    CheckRunning();
}

// Any chest will do, whichever the quest names.
void RenwuSystemManager::UpdateQuest_TreasureChest(std::string_view /*keyId*/) {
    // Set rather than added, so a second chest leaves the progress at 1. The empty condition takes
    // in box quests of every condition.
    for (const auto& quest : Running(box, {})) quest->SetProgress(1);
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_CollectGold(int earned) {
    const QuestList quests = Running(gold, Words::QuestCondition_Collect);
    // Only the first match in the running order receives the gold. With progress 300 and 120
    // earned it goes to 420, and a second gold quest gets nothing from this call.
    if (!quests.empty()) Advance(*quests.front(), earned);
    CheckRunning();
}

// Overwrites the progress of the first match, so callers pass the total reached so far and not an
// increase: 3 followed by 5 leaves 5, not 8.
void RenwuSystemManager::SetFirst(RenwuTypeState category, std::string_view condition, int progress) {
    const QuestList quests = Running(category, condition);
    if (!quests.empty()) quests.front()->SetProgress(progress);
    CheckRunning();
}

void RenwuSystemManager::UpdateQuest_BuyGold(int count) {
    SetFirst(playgold, Words::QuestCondition_Success, count);
}

void RenwuSystemManager::UpdateQuest_Consume(int count) {
    SetFirst(consume, Words::QuestCondition_Success, count);
}

void RenwuSystemManager::UpdateQuest_FishingChallenge(int count) {
    SetFirst(fishing, Words::QuestType_Challenge, count);
}

// Any upgrade will do, whichever item the quest names.
void RenwuSystemManager::UpdateQuest_ItemUpgrade(std::string_view /*itemId*/) {
    for (const auto& quest : Running(equip, Words::QuestCondition_Upgrade)) {
        Advance(*quest);
        // A quest that has its entry is finished with here; the entry is added before the save so
        // that the save includes it.
        if (UserInfo::GetFirstEnter(quest->Id())) continue;
        UserInfo::Instance().AppendFirstEnter(quest->Id());
        UserInfo::SaveNow("UpdateQuestItemUpgrade");
    }
    CheckRunning();
}

void RenwuSystemManager::Refresh_ItemBuy(std::string_view itemId) {
    // Returning here leaves a remembered purchase in place, so it is counted by the first call
    // after the challenge or activity.
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::sm_bChristmasActivities) return;
    // The remembered id wins over the argument. With neither there is nothing to count, and the
    // save is skipped as well.
    const std::string bought = _strLastBuyItemId.empty() ? std::string(itemId) : _strLastBuyItemId;
    if (bought.empty()) return;

    UpdateQuest_ItemBuy(bought);
    CheckRunning();
    _strLastBuyItemId.clear();
    // Saved last, so that the new progress and any completion found by CheckRunning are both
    // included.
    UserInfo::SaveNow("UpdateQuestItemBuy");
}

void RenwuSystemManager::UpdateQuest_ItemBuy(std::string_view itemId) {
    for (const auto& quest : Running(equip, Words::QuestCondition_Buy)) {
        if (IsItemAsGood(itemId, quest->Data()->m_strPerformTarget)) Advance(*quest);
    }
}

}  // namespace nv
