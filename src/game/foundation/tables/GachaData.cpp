/*
 * Reads chests, their prizes, coupons and wheel sectors from JSON rows, one constructor per table,
 * with a ColumnReader matching column names to members. The rows come out unlinked: a new
 * GachaData has empty prize and coupon lists, which have to be filled before anything can be drawn
 * from them.
 */
#include "game/foundation/tables/GachaData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

GachaData::GachaData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strID);
    read("t2", m_iType);
    read("t3", m_iMinLevel);
    read("t4", m_iJewelPrice);
    read("t5", m_iJewelPriceTen);
    read("t6", m_iGoldPrice);
    read("t7", m_iGoldPriceTen);
    read("t8", m_iKeyPrice);
    read("t9", m_fPcount);
}

GachaItemData::GachaItemData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strKingBoxID);
    read("t2", m_strItemID);
    read("t3", m_iMinCount);
    read("t4", m_iMaxCount);
    read("t5", m_fRatio);
    // The last column of a prize; m_iPCount has none and starts at 0.
    read("t6", m_fPoint);
}

ItemCouponData::ItemCouponData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strCouponType);
    read("t2", m_strItemID);
    read("t3", m_iMinCount);
    read("t4", m_iMaxCount);
    read("t5", m_fRatio);
}

FortuneWheelData::FortuneWheelData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_index);
    read("t2", m_spriteId);
    read("t3", m_iconId);
    read("t4", m_probability);
}

}  // namespace nv
