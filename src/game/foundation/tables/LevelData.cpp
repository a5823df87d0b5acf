/*
 * Copies one row of the level table into a LevelData.
 */
#include "game/foundation/tables/LevelData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

LevelData::LevelData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iLevel);
    // The upper bound comes first: t2 ends the level's band, t3 starts it.
    read("t2", m_iNeedExpToNextLv);
    read("t3", m_iNeedExpToThisLv);
    read("t4", m_fLvDamage);
    read("t5", m_fLvLineLength);
}

}  // namespace nv
