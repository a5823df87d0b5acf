/*
 * Loads the item catalogue and its side tables from JSON rows. Catalogue items are created as
 * their concrete kind first and then filled through the virtual ReadProp, which also stamps
 * m_ePropType; the upgrade, attribute and bag records are filled by their constructors instead.
 * Column numbers have no common meaning across kinds: t10 is the selling price of a lure, the gold
 * price of a rod and the damage of a reel.
 */
#include "game/foundation/tables/PropData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

// The base fields m_fDMG, m_nGoldUPG and m_nJewelUPG have no column for a lure and are left as
// they were, 0 on a new object.
void PropData_Lure::ReadProp(const Json::Value& row) {
    m_ePropType = PropType::PT_Lure;
    const ColumnReader read(row);
    read("t1", m_nNO);
    read("t2", m_strID);
    read("t3", m_nLv);
    read("t4", m_nCnt);
    read("t5", m_nShopOrder);
    read("t6", m_nShowOrder);
    read("t7", m_strModel);
    read("t8", m_strIcon);
    read("t9", m_nGoldBuy);
    read("t10", m_nGoldSell);
    read("t11", m_nJewelBuy);
    read("t12", m_fFishSize25);
    read("t13", m_fFishSize50);
    read("t14", m_fFishSize75);
    read("t15", m_fFishSize100);
    read("t16", m_nStar);
    read("t17", m_fFishRareAdd);
    read("t18", m_fFishWeightAdd);
    read("t19", m_nRare);
    // The numbering jumps from t19 to t21 here; t20 is not read.
    read("t21", m_nLureType);
    read("t22", m_nOpenChestLv);
}

// This kind has no selling price column, so from t10 on its numbers run one behind those of a
// lure: t10 is the jewel price here and t11 there.
void PropData_Other::ReadProp(const Json::Value& row) {
    m_ePropType = PropType::PT_Other;
    const ColumnReader read(row);
    read("t1", m_nNO);
    read("t2", m_strID);
    read("t3", m_nLv);
    read("t4", m_nCnt);
    read("t5", m_nShopOrder);
    read("t6", m_nShowOrder);
    read("t7", m_strModel);
    read("t8", m_strIcon);
    read("t9", m_nGoldBuy);
    read("t10", m_nJewelBuy);
    read("t11", m_nStar);
    read("t12", m_fDrugExp);
    read("t13", m_fDrugGold);
    read("t14", m_fDrugRare);
    read("t15", m_fDrugDMG);
    read("t16", m_fDrugSize);
    read("t17", m_fDrugStun);
    read("t18", m_fDrugAssignDMG);
    read("t19", m_nOpenChestLv);
    read("t20", m_nDrugType);
}

// The columns start at t3 and skip t22 to t25. Code that handles a rod through a PropData pointer
// sees the damage, stars and upgrade factors, while prices and durability need the derived type.
void PropData_Rod::ReadProp(const Json::Value& row) {
    m_ePropType = PropType::PT_Rod;
    const ColumnReader read(row);
    read("t3", m_strID);
    read("t4", m_nLv);
    read("t5", m_fLen);
    read("t6", m_nShopOrder);
    read("t7", m_nShowOrder);
    read("t8", m_strModel);
    read("t9", m_strIcon);
    read("t10", m_nGoldBuy);
    read("t11", m_nGoldSell);
    read("t12", m_nJewelBuy);
    read("t13", m_nStar);
    read("t14", m_fDMG);
    read("t15", m_nGoldRepair);
    read("t16", m_nMaxNaiJiu);
    read("t17", m_bRepairable);
    read("t18", m_nGoldUPG);
    read("t19", m_nJewelUPG);
    read("t20", m_bLinkChest);
    read("t21", m_nOpenChestLv);
    read("t26", m_bBaptize);
    read("t27", m_iBapPrice);
    // The upgrade limit is keyed by name for rods and reels alike, but it lands in a differently
    // named field in each, so shared code can't read it through the base.
    read("MaxUpgNum", m_nRodMaxUpgNum);
}

// Holds nearly the same data as a rod under other numbers, such as damage in t10 instead of t14.
// Copying a line between the two readers without changing its key would load the wrong column.
void PropData_Reel::ReadProp(const Json::Value& row) {
    m_ePropType = PropType::PT_Reel;
    const ColumnReader read(row);
    read("t1", m_strID);
    read("t2", m_nLv);
    read("t3", m_nShopOrder);
    read("t4", m_nShowOrder);
    read("t5", m_strIcon);
    read("t6", m_nGoldBuy);
    read("t7", m_nGoldSell);
    read("t8", m_nJewelBuy);
    read("t9", m_nStar);
    read("t10", m_fDMG);
    read("t11", m_strReelModel);
    read("t12", m_strReelBtn);
    read("t13", m_nGoldRepair);
    read("t14", m_nMaxNaiJiu);
    read("t15", m_bRepairable);
    read("t16", m_nGoldUPG);
    read("t17", m_nJewelUPG);
    read("t18", m_bLinkChest);
    read("t19", m_nOpenChestLv);
    read("t20", m_bBaptize);
    read("t21", m_iBapPrice);
    read("MaxUpgNum", m_nReelMaxUpgNum);
}

// A line leaves m_fDMG alone, since its effect on damage is the factor m_fLineTension.
void PropData_Line::ReadProp(const Json::Value& row) {
    m_ePropType = PropType::PT_Line;
    const ColumnReader read(row);
    read("t2", m_strID);
    read("t3", m_nLv);
    read("t4", m_nCnt);
    read("t5", m_fLineTension);
    read("t6", m_fLen);
    read("t7", m_nShopOrder);
    read("t8", m_nShowOrder);
    read("t9", m_strModel);
    read("t10", m_strIcon);
    read("t11", m_nGoldBuy);
    read("t12", m_nGoldSell);
    read("t13", m_nCashBuy);
    read("t14", m_nLineColor);
    read("t15", m_nStar);
    read("t16", m_nPriority);
    read("t17", m_nOpenChestLv);
}

UpgradeData::UpgradeData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_nStage);
    // A share, not a percent: 0.1 on a base damage of 200 stands for 20 more.
    read("t2", m_fPlusDMG);
    read("t3", m_fPlusPrice);
}

RodOptionData::RodOptionData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strKey);
    read("t2", m_fBase);
    read("t3", m_fAdd);
    read("t4", m_fRatio);
    read("t5", m_nNo);
}

InvenExtendData::InvenExtendData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strID);
    read("t2", m_iBeforeBagSize);
    read("t3", m_iAfterBagSize);
    read("t4", m_iGoldPrice);
    read("t5", m_iCashPrice);
}

}  // namespace nv
