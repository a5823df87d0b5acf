#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/quests/QuestAndAchievementCommon.h"
#include "game/quests/RenwuItem.h"

namespace nv {

// Holds the player's quests: a chain of main quests for each place, and today's daily quests. Features
// report what the player has done, and it advances the quests that asked for it. All of this stands still
// during the Christmas activity.
class RenwuSystemManager : public Singleton<RenwuSystemManager> {
public:
    static constexpr std::string_view ExTarget_All = "all";
    static constexpr std::string_view ExTarget_None = "none";  // means the same
    static constexpr std::string_view QuestComplete_Flag = "c";
    static constexpr size_t kDailyQuests = 8;

    // The categories that are announced in the fishing scene, and those announced elsewhere.
    static constexpr std::array<std::string_view, 15> List_JudgeStateLanding{
        "fishing",  "fishsize", "rangein", "rangeout", "rareup",  "raredown", "timeup",  "timedown",
        "dragging", "stun",     "combo",   "skills",   "consume", "playgold", "sellfish"};
    static constexpr std::array<std::string_view, 4> List_JudgeEtc{"gold", "equip", "aquarium", "box"};

    // ---- The chains (RenwuSystemManager.cpp)

    // Rebuilds everything from the save; `bReload` after a cloud download.
    void Load(bool bReload);

    QuestList TryGetQuestList_ByMapID(std::string_view mapId) const;
    // The first quest of the chain whose reward is not claimed, or null.
    std::shared_ptr<RenwuItem> TryGetQuestRunning_AtMapId(std::string_view mapId) const;
    // Also gives the quest before it. Of a finished chain, both are its last quest.
    bool TryGetQuestRunning_AtMapId(std::string_view mapId, std::shared_ptr<RenwuItem>& pre,
                                    std::shared_ptr<RenwuItem>& curr) const;
    // The unclaimed daily quests if asked for, then the running quest of each open place.
    QuestList TryGetQuestList_Running(bool haveDaily) const;

    // ---- The daily quests (RenwuSystemManager_Daily.cpp)

    // Claimed ones included. Nothing while they are locked; empty until the server has told the time.
    std::optional<QuestList> GetQuestList_CurrDaily();
    void RefreshAt_QuestDailyParam(bool bReload);
    // A new quest for each daily row of the place, in table order.
    static QuestList TakeQuestDaily_RandomOfLevel(std::string_view placeId);
    static QuestList CreatQuestDaily_RandomLv(std::string_view placeId) {
        return TakeQuestDaily_RandomOfLevel(placeId);
    }

    // ---- What the player has done (RenwuSystemManager_Updates.cpp)

    // The catch in TargetFishInfo, and the skills counted below.
    void UpdateOnFightingEnd();
    void UpdateQuest_AquaPushFish(std::string_view fishId);  // a fish was sold from a tank
    void UpdateQuest_AquaSaleAll();
    void UpdateQuest_AquaAddSlot(std::string_view tankId);
    void UpdateQuest_AquaBuy(std::string_view tankId);
    void UpdateQuest_TreasureChest(std::string_view keyId);
    void UpdateQuest_CollectGold(int earned);
    // These three replace the progress.
    void UpdateQuest_BuyGold(int count);
    void UpdateQuest_Consume(int count);
    void UpdateQuest_FishingChallenge(int count);
    void UpdateQuest_ItemUpgrade(std::string_view itemId);
    // Counts the remembered purchase, or else this item, and saves.
    void Refresh_ItemBuy(std::string_view itemId = {});
    void SetLastBuyItemId(std::string itemId) { _strLastBuyItemId = std::move(itemId); }

    // The skills of the current fight.
    static void ClearOf_QuestSkillCount();
    static inline int UseStun_Count = 0;
    static inline int UseDragging_Count = 0;
    static inline std::array<int, 5> UseComboSuccess_Arr{};  // by stage
    // The stage that is reached at this many turns of the reel, if any.
    static std::optional<int> GetSpinComboCheckIdx(int target);

    // ---- Quests that wait for their reward (RenwuSystemManager_Completion.cpp)

    void _ToCompleteList(const QuestList& quests);
    void CompleteOnce(const std::shared_ptr<RenwuItem>& quest);
    void RemoveByCompleteList(const RenwuItem& quest);
    const QuestList& GetQuestList_MainComplete() const { return _list_MainComplete; }
    // Those of the selected place. Nothing when no main quest waits anywhere.
    std::optional<QuestList> GetQuestList_MainCompleteOfStage() const;

    // Refreshes the quest marks of whatever is open.
    static void TryMark();

private:
    void AddMainQuest(std::shared_ptr<FishingQuestParam> param);
    void OnServerTime(const std::string& time);
    void DrawDailyQuests(const std::string& dayKey);

    QuestList Running(RenwuTypeState category, std::string_view condition) const;
    void UpdateQuest_CatchAny(const QuestList& running);
    void UpdateQuest_SkillUse(const QuestList& running);
    void UpdateQuest_ItemBuy(std::string_view itemId);
    void SetFirst(RenwuTypeState category, std::string_view condition, int progress);
    void CheckRunning() { _ToCompleteList(TryGetQuestList_Running(true)); }

    OrderedMap<std::string, QuestList> Dic_QuestOfMap;
    OrderedMap<std::string, std::shared_ptr<RenwuItem>> _dicQuestDaily;
    QuestList _list_AlreadyComplete;
    QuestList _list_MainComplete;
    std::string _strLastBuyItemId;
};

}  // namespace nv
