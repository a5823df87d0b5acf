/*
 * Turns one JSON row of a shop table into a GiftData or a LimitTheShop. Each constructor wraps its
 * row in a ColumnReader and binds column keys to fields, so the key strings are the contract with
 * the table.
 */
#include "game/foundation/tables/GiftData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

GiftData::GiftData(const Json::Value& row) {
    const ColumnReader read(row);
    read("ProductID", GiftLevel);
    read("t2", ItemRodId);
    read("t3", ItemReelId);
    read("t4", ItemKeyId);
    read("t5", ItemKeyCount);
    read("t6", ItemGoldId);
    read("t7", ItemGoldCount);
    read("t8", ItemLineId);
    read("t9", ItemLineCount);
    read("t10", ItemLureId);
    read("t11", ItemLureCount);
    read("t15", Price);
    read("t16", PriceRatio);
    read("t22", SweetOneId);
    read("t23", SweetOneCount);
    read("t24", SweetTwoId);
    read("t25", SweetTwoCount);
    // Whole yields the number that the cast turns into a float, so the field's type doesn't mean
    // the column carries a fraction.
    RodDmg = static_cast<float>(read.Whole("t2_dmg"));
    ReelDmg = static_cast<float>(read.Whole("t3_dmg"));
}

LimitTheShop::LimitTheShop(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strGroup);
    read("t2", m_iLevel);
    read("t3", m_strItemIdx);
    read("t4", m_iUpGradeLev);
    read("t5", m_strAttrBute1);
    read("t6", m_strAttrBute2);
    read("t7", m_strAttrBute3);
    read("t8", m_strAttrBute4);
    read("t9", m_strAttrBute5);
    read("t10", m_iItemCnt);
    read("t11", m_iItemType);
    read("t12", m_iItemPrice);
    // Stored as a percent; GetWeigth divides by 100, so 25 here is given out as 0.25.
    read("t13", m_fWeight);
}

}  // namespace nv
