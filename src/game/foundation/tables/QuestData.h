#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// One quest: its goal, its rewards and its link in the chain of a place.
struct QuestData {
    QuestData() = default;
    explicit QuestData(const Json::Value& row);

    static constexpr int kMainType = 1;
    static constexpr int kDailyType = 11;  // every other type is a main quest

    std::string m_strID;
    int m_iType = 0;
    int m_iRewardExp = 0;
    int m_iRewardGold = 0;
    int m_iRewardJewel = 0;
    std::string m_strRewardItem;  // empty for none
    std::string m_strRewardItemCount;
    std::string m_strRewardItem1;
    std::string m_strRewardItemCont1;
    std::string m_strNPCId;  // sprite of the quest giver
    std::string m_strMap;    // a place id, or "all"
    std::string m_strCategory;
    std::string m_strPerformCondition;
    std::string m_strPerformTarget;
    std::string m_strPerformParam;  // the goal count, or a distance or time
    int m_iCompleteByCash = 0;
    std::string m_strPrevQuestID;
    std::string m_strNextQuestID;
    int m_iMinLevel = 0;
    int m_iMaxLevel = 0;
    int m_iDailyRandomPoint = 0;

    // Text keys of the giver's lines.
    std::string m_strAcceptDialog;
    std::string m_strCompleteDialog;

    // These belong to the quest system.
    bool isComplete = false;
    bool isReward = false;
};

// A milestone reward, found by position: three for the daily quests of each stage from row 0, three for the
// collection of each place from row 30.
struct QuestDataPeck {
    explicit QuestDataPeck(const Json::Value& row);

    int _taskId = 0;
    std::string _taskMapId;
    std::string _taskRewardId1;
    int _taskRewardCount1 = 0;
    std::string _taskRewardId2;
    int _taskRewardCount2 = 0;
    int _taskProgress = 0;
};

// What resetting the daily quests costs from a level on.
struct DailyQuestResetData {
    explicit DailyQuestResetData(const Json::Value& row);

    std::string m_strID;
    int m_iLevel = 0;
    std::string m_strItemID;
    int m_iCount = 0;
};

}  // namespace nv
