/*
 * Fills an achievement from columns c1 to c11 of its table row; the type of each field decides how
 * ColumnReader converts the value.
 */
#include "game/foundation/tables/AchvData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

AchvData::AchvData(const Json::Value& row) {
    const ColumnReader read(row);
    read("c1", m_strCjId);
    read("c2", m_strKind);
    read("c3", m_strCondition);
    read("c4", m_strGoalPara);
    read("c5", m_nGoalNum);
    read("c6", m_strRewardId);
    read("c7", m_nRewardNum);
    read("c8", m_nCupType);
    read("c9", m_nIntegral);
    read("c10", m_iTitleShow);
    read("c11", m_iDescShow);
}

}  // namespace nv
