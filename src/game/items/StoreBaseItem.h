#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/tables/PropData.h"
#include "game/items/BagViewItemType.h"

namespace nv {

struct GeneralProp;

// NilMerge is several empty slots shown as one; Extend is the cell that buys more.
enum class BagSlotType { Item, Nil, NilMerge, Extend, Max };
enum class BagViewType { Nil, Bag, Shop, SpecialChest };

// What one cell of the bag or the shop shows: a catalogue row, an owned item, or a free slot.
class StoreBaseItem {
public:
    StoreBaseItem() = default;
    // A shop cell. A row that is not of kind `pt`, and any drink asked for as PT_Drug, leaves it blank.
    StoreBaseItem(PropType pt, const PropData* pd);
    explicit StoreBaseItem(BagSlotType slot);
    StoreBaseItem(BagSlotType slot, int remainSlot);

    // The shop cell of an id. "putin" gives the Extend cell, and any other unknown id an empty slot.
    static StoreBaseItem CreateStoreItemData(std::string_view strShopId);

    // Turns the shop cell of an item into the bag cell of this owned one.
    void RefreshMyBagItem(const GeneralProp& propItem);
    void SetBoxLv() { m_nBoxLv = m_nLv; }
    bool IsRodOrReel() const;
    // -1 when this cell has more damage, else 1. Sort with `a.CompareTo(b) < 0`.
    int CompareTo(const StoreBaseItem& other) const { return m_fDMG > other.m_fDMG ? -1 : 1; }

    std::string m_strTuBiao;  // icon
    std::string m_strPropID;
    std::string m_strModelPath;
    BagViewItemType m_viewItemType = BagViewItemType::All;
    int m_nShopXuhao = 0;        // order in the shop
    int m_nShowXuhao = 0;        // order in the bag
    std::string m_strQuanCheng;  // display name
    std::string m_strPropAttr;
    int m_sortKey = 0;
    bool m_bLinkBox = false;     // comes from a chest
    bool m_bXiaoHaoPin = false;  // wears out or is used up
    bool m_bNewProp = false;
    BagViewType m_viewType = BagViewType::Nil;
    bool m_bFix = false;  // can be repaired
    int m_nBoxLv = -99;   // level gate of "go to the chest", once set
    int m_nGrade = 1;
    int m_nOpenChestLv = 0;
    BagSlotType m_shopPlace = BagSlotType::Item;
    bool m_bBaptize = false;  // can be refitted
    int m_iBapPrice = 0;
    float m_fDMG = 0;
    int m_iMaxUpgrade = 0;
    int m_nBuyAmount = 0;  // a pack, or full durability
    int m_nJewelPrice = 0;
    int m_nNaiJiu = 0;  // durability
    int m_nGoldPrice = 0;
    int m_nHaveAmount = 0;
    int m_nLv = 0;
    int m_nMaxNaiJiu = 0;
    int m_nPriceGoldFix = 0;  // per point of durability
    int m_nPriceGoldSell = 0;
    int m_nAllPriceGoldFix = 0;
    int m_nUpg = 0;
    int64_t m_nPropUID = 0;
    std::string m_strDiscount;  // of a coupon

private:
    template <class Row>
    void TakeItem(const Row& row, BagViewItemType kind);
    template <class Row>
    void TakeGear(const Row& row, BagViewItemType kind);
    void TakeSalePrice();
    void SetOrder(int order);
};

}  // namespace nv
