/*
 * Fills the cells that the bag and the shop show. A shop cell starts from a catalogue row: the
 * constructor finds the row's real type and copies its fields, gear through TakeGear and the rest
 * through TakeItem alone. A free slot comes from the slot constructors and has no item id.
 * RefreshMyBagItem lays an owned item's state over a cell already built from the catalogue,
 * because it reads the kind, id, full durability and repair price from that first step.
 */
#include "game/items/StoreBaseItem.h"

#include <algorithm>

#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// The bag lists kind after kind, then its free slots.
constexpr int kRodSortKey = 1000;
constexpr int kReelSortKey = 2000;
constexpr int kLureSortKey = 3000;
constexpr int kLineSortKey = 4000;
constexpr int kOtherSortKey = 5000;
constexpr int kSlotSortKey = 6000;

// All slots share kSlotSortKey, so these orders alone tell them apart: single empty slots, then
// the merged one, then slots with no order of their own, then the last cell.
constexpr int kEmptySlotOrder = 9007;
constexpr int kMergedSlotsOrder = 9008;
constexpr int kSlotOrder = 9999;
constexpr int kLastOrder = 999999;

// The division drops the remainder before the caller multiplies by the amount owned: a pack of 3
// sold for 100 gives 33 a piece, so three pieces bring 99. A count of 0 is taken as 1.
int PricePerPiece(const auto& pack) {
    return pack.m_nGoldSell / std::max(pack.m_nCnt, 1);
}

}  // namespace

template <class Row>
void StoreBaseItem::TakeItem(const Row& row, BagViewItemType kind) {
    // Taken from the view that is open at this moment; RefreshMyBagItem later sets Bag whatever it
    // was.
    m_viewType = ViewTiny_Bag::VIEWTYPE;
    m_viewItemType = kind;
    m_strPropID = row.m_strID;
    m_strQuanCheng = LocalizationFish::Get(row.m_strID);
    m_strTuBiao = row.m_strIcon;
    m_bXiaoHaoPin = PropCommon::IsXiaoHaoPin(row.m_strID);
    m_nGrade = row.m_nStar;
    m_nLv = row.m_nLv;
    m_nOpenChestLv = row.m_nOpenChestLv;
    m_nShowXuhao = row.m_nShowOrder;
    m_nShopXuhao = row.m_nShopOrder;
    m_nGoldPrice = row.m_nGoldBuy;
}

template <class Row>
void StoreBaseItem::TakeGear(const Row& row, BagViewItemType kind) {
    TakeItem(row, kind);
    m_nJewelPrice = row.m_nJewelBuy;
    // A shop cell shows gear as new, so current and full durability start equal. RefreshMyBagItem
    // lowers only the current one.
    m_nBuyAmount = m_nNaiJiu = m_nMaxNaiJiu = row.m_nMaxNaiJiu;
    m_nPriceGoldFix = row.m_nGoldRepair;
    // Gear marked repairable but with a repair price below 1 gets no repair.
    m_bFix = row.m_bRepairable && row.m_nGoldRepair >= 1;
    m_bLinkBox = row.m_bLinkChest;
    m_bBaptize = row.m_bBaptize;
    m_iBapPrice = row.m_iBapPrice;
    m_fDMG = row.m_fDMG;
    m_iMaxUpgrade = PropCommon::_GetMaxUpgradeNum(&row);
}

// A null `pd` fails each cast and leaves the cell blank as well. m_shopPlace stays Item in a blank
// cell, so it can't be used to detect one.
StoreBaseItem::StoreBaseItem(PropType pt, const PropData* pd) {
    using enum PropType;
    if (const auto* rod = dynamic_cast<const PropData_Rod*>(pd); rod && pt == PT_Rod) {
        TakeGear(*rod, BagViewItemType::Rod);
        m_strModelPath = rod->m_strModel;
    } else if (const auto* reel = dynamic_cast<const PropData_Reel*>(pd); reel && pt == PT_Reel) {
        TakeGear(*reel, BagViewItemType::Reel);
        m_strModelPath = reel->m_strReelModel;
    } else if (const auto* lure = dynamic_cast<const PropData_Lure*>(pd); lure && pt == PT_Lure) {
        TakeItem(*lure, BagViewItemType::Lure);
        m_strModelPath = lure->m_strModel;
        m_nJewelPrice = lure->m_nJewelBuy;
        m_nBuyAmount = lure->m_nCnt;
    } else if (const auto* line = dynamic_cast<const PropData_Line*>(pd); line && pt == PT_Line) {
        TakeItem(*line, BagViewItemType::Line);
        m_strModelPath = line->m_strModel;
        m_nJewelPrice = line->m_nCashBuy;
        m_nBuyAmount = line->m_nCnt;
    } else if (const auto* other = dynamic_cast<const PropData_Other*>(pd); other && pt == PT_Other) {
        TakeItem(*other, BagViewItemType::Etc);
        m_strModelPath = other->m_strModel;
        m_nJewelPrice = other->m_nJewelBuy;
        m_nBuyAmount = other->m_nCnt;
        m_fDMG = other->m_fDrugAssignDMG;
    }
}

StoreBaseItem::StoreBaseItem(BagSlotType slot)
    : m_viewItemType(BagViewItemType::Etc),
      m_nShowXuhao(kSlotOrder),
      m_sortKey(kSlotSortKey),
      m_viewType(ViewTiny_Bag::VIEWTYPE),
      m_nOpenChestLv(1),
      m_shopPlace(slot) {
    if (slot == BagSlotType::Nil) {
        SetOrder(kEmptySlotOrder);
        m_strQuanCheng = LocalizationFish::Get("*EmptySlot");
    } else if (slot == BagSlotType::Extend || slot == BagSlotType::Max) {
        SetOrder(kLastOrder);
    }
}

// For a slot other than NilMerge, `remainSlot` has no effect and the result is that of the
// one-argument constructor.
StoreBaseItem::StoreBaseItem(BagSlotType slot, int remainSlot) : StoreBaseItem(slot) {
    if (slot != BagSlotType::NilMerge) return;
    SetOrder(kMergedSlotsOrder);
    m_strQuanCheng = LocalizationFish::Get("_RemainSlot", remainSlot);
}

// Tries the shop's kinds from last to first and stops at the first table that has the id, so an id
// found in two tables takes the later kind. "putin" gets its meaning only after each lookup has
// failed.
StoreBaseItem StoreBaseItem::CreateStoreItemData(std::string_view strShopId) {
    for (auto kind = PropCommon::m_arrPropType_shop.rbegin(); kind != PropCommon::m_arrPropType_shop.rend();
         ++kind) {
        if (const PropData* row = PropCommon::GetPropItem(*kind, strShopId)) return {*kind, row};
    }
    return StoreBaseItem(strShopId == "putin" ? BagSlotType::Extend : BagSlotType::Nil);
}

void StoreBaseItem::RefreshMyBagItem(const GeneralProp& propItem) {
    m_viewType = BagViewType::Bag;
    m_nPropUID = propItem.m_nPropUID;
    m_bNewProp = UserInfo::Instance().IsNewProp(m_nPropUID);
    if (m_bXiaoHaoPin) m_nHaveAmount = propItem.m_nCount;
    if (IsRodOrReel()) {
        m_strPropAttr = propItem.m_strAttr;
        m_nUpg = propItem.m_nUpgrade;
        m_strQuanCheng = PropCommon::DisplayPropName(m_strPropID, m_nUpg);
        if (m_bXiaoHaoPin) {
            // For gear that wears out, the owned count is the durability left. With 100 at full,
            // 70 left and 3 gold a point, a whole repair costs 90.
            m_nNaiJiu = propItem.m_nCount;
            m_nAllPriceGoldFix = (m_nMaxNaiJiu - m_nNaiJiu) * m_nPriceGoldFix;
        }
    }

    // Starter gear, whose ids are negative, cannot be sold and comes first.
    m_nPriceGoldSell = 0;
    m_sortKey = 0;
    if (m_nPropUID > 0) TakeSalePrice();
}

bool StoreBaseItem::IsRodOrReel() const {
    return m_viewItemType == BagViewItemType::Rod || m_viewItemType == BagViewItemType::Reel;
}

// Needs m_strPropID to be in the table of the cell's kind, and m_nHaveAmount to be set already,
// since lures and lines are priced by the piece. Other kinds get a sort key and keep a sale price
// of 0.
void StoreBaseItem::TakeSalePrice() {
    switch (m_viewItemType) {
        case BagViewItemType::Rod:
            m_nPriceGoldSell = PropCommon::GetPropRod(m_strPropID)->m_nGoldSell;
            m_sortKey = kRodSortKey;
            break;
        case BagViewItemType::Reel:
            m_nPriceGoldSell = PropCommon::GetPropReel(m_strPropID)->m_nGoldSell;
            m_sortKey = kReelSortKey;
            break;
        case BagViewItemType::Lure:
            m_nPriceGoldSell = m_nHaveAmount * PricePerPiece(*PropCommon::GetPropLure(m_strPropID));
            m_sortKey = kLureSortKey;
            break;
        case BagViewItemType::Line:
            m_nPriceGoldSell = m_nHaveAmount * PricePerPiece(*PropCommon::GetPropLine(m_strPropID));
            m_sortKey = kLineSortKey;
            break;
        default: m_sortKey = kOtherSortKey;
    }
}

void StoreBaseItem::SetOrder(int order) {
    m_nShowXuhao = order;
    m_nShopXuhao = order;
}

}  // namespace nv
