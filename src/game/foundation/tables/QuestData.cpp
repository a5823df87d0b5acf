/*
 * Loads quests, milestone rewards and daily reset costs from JSON rows. A quest also gets two text
 * keys that are built from its id rather than read. Its progress flags start false and are not
 * part of the table.
 */
#include "game/foundation/tables/QuestData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

QuestData::QuestData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strID);
    read("t2", m_iType);
    read("t4", m_iRewardExp);
    read("t5", m_iRewardGold);
    read("t6", m_iRewardJewel);
    read("t7", m_strRewardItem);
    read("t8", m_strRewardItemCount);
    read("t9", m_strRewardItem1);
    read("t10", m_strRewardItemCont1);
    read("t11", m_strNPCId);
    read("t12", m_strMap);
    read("t13", m_strCategory);
    read("t14", m_strPerformCondition);
    read("t15", m_strPerformTarget);
    read("t16", m_strPerformParam);
    read("t17", m_iCompleteByCash);
    read("t18", m_strPrevQuestID);
    read("t19", m_strNextQuestID);
    read("t20", m_iMinLevel);
    read("t21", m_iMaxLevel);
    read("t23", m_iDailyRandomPoint);
    // Must follow the read of t1, because both keys embed the id: "Q1" gives "_Q1_INTR" and
    // "_Q1_ACHIEVE".
    m_strAcceptDialog = "_" + m_strID + "_INTR";
    m_strCompleteDialog = "_" + m_strID + "_ACHIEVE";
}

// Records are found by their position in the table, so _taskId doesn't select one, and reordering
// rows changes which milestone a reward belongs to.
QuestDataPeck::QuestDataPeck(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", _taskId);
    read("t2", _taskMapId);
    read("t4", _taskRewardId1);
    read("t5", _taskRewardCount1);
    read("t6", _taskRewardId2);
    read("t7", _taskRewardCount2);
    read("t14", _taskProgress);
}

DailyQuestResetData::DailyQuestResetData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strID);
    read("t2", m_iLevel);
    read("t3", m_strItemID);
    read("t4", m_iCount);
}

}  // namespace nv
