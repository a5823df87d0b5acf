/*
 * Builds the competition entries and the rival figures from table rows whose columns are named by
 * position, t0 onwards, so moving a column means changing the reads here. NpcDmgRank also gathers
 * its figures into two arrays, from which m_iDMG and m_iTime draw independently: a damage from one
 * column may meet a time from another.
 */
#include "game/foundation/tables/GameEntryItemData.h"

#include "engine/core/Random.h"
#include "game/foundation/tables/ColumnReader.h"

namespace nv {

namespace {

// Integer division turns the draw into an index from 0 to 4: 23456 gives 2, and the upper bound
// 49999 gives 4, the last figure.
int DrawFigure(const std::array<int, 5>& figures) {
    return figures[Random::Range(0, 49999) / 10000];
}

}  // namespace

GameEntryItemData::GameEntryItemData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t0", m_iSession);
    read("t1", m_idx);
    read("t2", m_strBg);
    read("t3", m_strName);
    read("t4", m_iMinLevel);
    read("t5", m_iMaxLevel);
    read("t6", m_strFirstIcon);
    read("t7", m_iFirstCount);
    read("t8", m_strSecondIcon);
    read("t9", m_iSecondCount);
    read("t10", m_strItemTitle);
    read("t11", m_strStartTime);
    read("t12", m_strEndTime);
    read("t13", m_strTypeSprite);
}

NpcDmgRank::NpcDmgRank(const Json::Value& row) {
    const ColumnReader read(row);
    read("t0", m_iLv);
    read("t1", m_iDmg1);
    read("t2", m_iDmg2);
    read("t3", m_iDmg3);
    read("t4", m_iDmg4);
    read("t5", m_iDmg5);
    read("t6", m_iTime1);
    read("t7", m_iTime2);
    read("t8", m_iTime3);
    read("t9", m_iTime4);
    read("t10", m_iTime5);
    // Copies, so they must follow the reads; a later change to a single field does not reach the
    // draws.
    m_ListDmg = {m_iDmg1, m_iDmg2, m_iDmg3, m_iDmg4, m_iDmg5};
    m_ListTime = {m_iTime1, m_iTime2, m_iTime3, m_iTime4, m_iTime5};
}

NpcDmgPARM::NpcDmgPARM(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iLevel);
    read("t2", m_fFishLengthD);
    read("t3", m_fFishLengthAdd);
    read("t4", m_fWightAdd);
    read("t5", m_fHpD);
}

int NpcDmgRank::m_iDMG() const {
    return DrawFigure(m_ListDmg);
}

int NpcDmgRank::m_iTime() const {
    return DrawFigure(m_ListTime);
}

}  // namespace nv
