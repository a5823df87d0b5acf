// Quests that have reached their goal and wait for their reward.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/foundation/tables/QuestData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_MainMenu.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// Sent with the quest id when a daily quest reaches its goal; the daily cell sends 2 when the
// reward is claimed by hand.
constexpr int kStatisticCompleted = 1;

// Brings the saved record of a daily quest up to date, and reports its completion once.
void RecordDaily(const RenwuItem& quest) {
    for (const auto& saved : UserInfo::UserData().m_listQuestDailyParam) {
        if (saved->m_strQuestID != quest.Id()) continue;
        saved->m_strParam = quest.m_param->m_strParam;
        // Every check of the running quests comes back here, so m_bIsComplete is what keeps the
        // statistic to one report per record. The parameter above is refreshed either way.
        if (saved->m_bIsComplete || !quest.IsComplete()) continue;
        saved->m_bIsComplete = true;
        GoUtil::DailyQuestStatistic(quest.Id(), kStatisticCompleted);
        Log::Info("daily quest complete: {}", quest.Id());
    }
}

}  // namespace

void RenwuSystemManager::_ToCompleteList(const QuestList& quests) {
    if (TUI_WorldSphere::sm_bChristmasActivities) return;
    for (const auto& quest : quests) {
        const QuestData* row = quest->Data();
        if (!row) continue;
        if (quest->IsComplete()) {
            // Set on each pass, even when CompleteOnce then lists nothing because the quest is
            // already listed or a challenge is on.
            quest->IsWaitReward = true;
            CompleteOnce(quest);
        }
        // The last quest of a chain has no successor either. RecordDaily does nothing for an id
        // that is not among the saved daily records, so it may come through here too.
        if (row->m_strNextQuestID.empty()) RecordDaily(*quest);
    }
    TryMark();
}

// Puts a finished quest in the waiting lists, where it stays until RemoveByCompleteList takes it
// out or, for a daily one, until new daily quests are drawn. The id check lets CheckRunning offer
// the same quest after every event without listing it twice. A quest that finishes during a
// challenge is listed by the first check after it.
void RenwuSystemManager::CompleteOnce(const std::shared_ptr<RenwuItem>& quest) {
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::sm_bChristmasActivities) return;
    const auto isSame = [&](const auto& listed) { return EqualsIgnoreCase(listed->Id(), quest->Id()); };
    if (std::ranges::any_of(_list_AlreadyComplete, isSame)) return;

    _list_AlreadyComplete.push_back(quest);
    if (quest->Type() == RenwuType::Main) _list_MainComplete.push_back(quest);
    // Recounted from the whole list: two daily quests and one main quest waiting pass 2.
    ViewX_QQQuest::DailyQuestCompleteNum(
        static_cast<int>(std::ranges::count(_list_AlreadyComplete, RenwuType::Daily, &RenwuItem::Type)));
}

void RenwuSystemManager::RemoveByCompleteList(const RenwuItem& quest) {
    // The id is taken before anything is erased, so the predicate never goes back to `quest`,
    // which may itself be one of the listed items.
    const auto isSame = [id = quest.Id()](const auto& listed) { return listed->Id() == id; };
    std::erase_if(_list_AlreadyComplete, isSame);
    std::erase_if(_list_MainComplete, isSame);
}

std::optional<QuestList> RenwuSystemManager::GetQuestList_MainCompleteOfStage() const {
    if (_list_MainComplete.empty()) return std::nullopt;
    QuestList quests = _list_MainComplete;
    const std::string place = ScenePlaceData::GetMapName();
    // The row is used unchecked. _ToCompleteList drops quests without one, and a direct caller of
    // CompleteOnce has to do the same. If quests wait only at other places, the result is an empty
    // list, not nothing.
    std::erase_if(quests, [&](const auto& quest) { return quest->Data()->m_strMap != place; });
    return quests;
}

void RenwuSystemManager::TryMark() {
    if (TUI_WorldSphere::sm_bChristmasActivities) return;
    QuestMarkCtrl::Refresh();
    if (UISceneManager::IsBagOrStore()) {
        ViewTiny_Bag::TryMark();
    } else if (!UISceneManager::IsInAqua() && UISceneManager::IsTreasureChest()) {
        ViewTiny_Chest::TryMark();
    }
    if (const Ref<UI_MainMenu> menu = UI_MainMenu::Instance(); menu && menu->GetNode().IsActiveInTree())
        menu->TryMark();
}

}  // namespace nv
