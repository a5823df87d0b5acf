/*
 * Reads a fish's prize row: three columns of its own, then four prize slots of four columns each,
 * driven by a table of column keys.
 */
#include "game/foundation/tables/PropAwardData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

namespace {

// One row per slot, ordered as id, least count, most count, probability. The loop runs over
// propinfo, so this table needs at least as many rows.
constexpr const char* kSlotColumns[4][4] = {
    {"t3", "t4", "t5", "t50"},
    {"t6", "t7", "t8", "t80"},
    {"t9", "t10", "t11", "t110"},
    {"t12", "t13", "t14", "t140"},
};

}  // namespace

PropAwardData::PropAwardData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_propID);
    read("t2", m_propProbability);
    read("t41", m_desc);
    for (size_t slot = 0; slot < propinfo.size(); ++slot) {
        const auto [id, least, most, probability] = kSlotColumns[slot];
        read(id, propinfo[slot].m_propID);
        read(least, propinfo[slot].m_propIDMinNum);
        read(most, propinfo[slot].m_propIDMaxNum);
        read(probability, propinfo[slot].m_propIDProbability);
    }
}

}  // namespace nv
