/*
 * Fills the three handbook records from JSON rows, one constructor per table. Only the plain
 * columns are set here; the pointer lists that link books, fish and grades stay empty.
 */
#include "game/foundation/tables/HandBookMainData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

HandBookMainData::HandBookMainData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strHandBookID);
    read("t2", m_strIconID);
    read("t3", m_iFishCount);
    read("t4", m_strRewardID);
    read("t5", m_iRewardCount);
    read("t6", m_iOpenLevel);
}

HandBookSubData::HandBookSubData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strSubBookFishID);
    read("t2", m_strRewardID);
    read("t3", m_iRewardCount);
}

// m_iMainBookID has no column here and keeps its 0 after construction.
BookSubGradeData::BookSubGradeData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strSubBookGradeID);
    read("t2", m_strRewardID);
    read("t3", m_iRewardCount);
}

}  // namespace nv
