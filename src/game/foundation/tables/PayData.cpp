/*
 * Copies one row of the jewel pack table into a PayData.
 */
#include "game/foundation/tables/PayData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

PayData::PayData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t0", m_iType);
    read("t1", m_iIdx);
    read("t2", m_strId);
    // The field is a float despite its prefix, so prices may have fractions.
    read("t3", m_iRMB);
    read("t4", m_iJewel);
    read("t5", m_iOrginalJewel);
    read("t6", m_bHot);
}

}  // namespace nv
