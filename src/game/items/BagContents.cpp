/*
 * Turns the saved items and the catalogue rows into the cells that the bag and the shop list, and
 * works out prices and equipment totals for them. BagItems wraps each owned item through
 * OwnedItem, filters by tab, and then pads the list with cells for free, extendable or used-up
 * slots. GetItemDataFromShop runs each category through Offers, where items tied to a chest must
 * also pass CheckItemFromGacha. Both ability functions share Totals, so worn and tried equipment
 * are added up in the same way. Nothing is cached here: each call reads the player's data afresh.
 */
#include "game/items/BagContents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipAbilityInfo.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/player/GeneralProp.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv::BagContents {

namespace {

using Tab = BagViewItemType;

constexpr int kShortestTab = 5;
constexpr int kNotOnSale = -999;  // as a shop order
constexpr int kDrinkPlaces = 3;
constexpr float kUpgradeRefund = 0.8f;
constexpr std::array<std::string_view, 4> kWithoutRefund{"Rod_0017_01", "Rod_0018_01", "Sr_0017_01",
                                                         "Sr_0018_01"};

// Roughly the best first. Level and grade may each ask for a swap, which is no ordering that a library sort
// accepts.
void BubbleSort(ItemList& items) {
    // The number of passes is fixed, so this ends even for pairs that would swap both ways. Level
    // 10 grade 1 before level 5 grade 3 is swapped for the grade, and in the reverse order for the
    // level.
    for (std::size_t unsorted = items.size(); unsorted > 1; --unsorted) {
        for (std::size_t i = 0; i + 1 < unsorted; ++i) {
            const StoreBaseItem& first = *items[i];
            const StoreBaseItem& second = *items[i + 1];
            if (first.m_nLv < second.m_nLv || first.m_nGrade < second.m_nGrade)
                std::swap(items[i], items[i + 1]);
        }
    }
}

// A count of zero or less adds nothing; AddEmptyItemList relies on this when the items already
// fill the rows.
void AppendSlots(ItemList& items, BagSlotType kind, int count = 1) {
    for (int i = 0; i < count; ++i) items.push_back(std::make_shared<StoreBaseItem>(kind));
}

// Example: 8 slots, 3 items, 6 visible rows and room to grow. Of the 5 free slots, min(6 - 3, 5) =
// 3 become Nil cells, then one NilMerge cell carries the whole count of 5, and an Extend cell ends
// the list.
void AddEmptyItemList(ItemList& items, int visibleRows) {
    const SaveData_UserInfo& data = UserInfo::UserData();
    // Counts every saved item, even one that OwnedItem rejects, since it takes up a slot all the
    // same.
    const int free = data.m_nBagSlot - static_cast<int>(data.m_listProp.size());
    const bool canGrow = GameData::GetBuySlot(data.m_nBagSlot) != nullptr;
    // A bag that can no longer grow gets no Extend cell, so one more plain cell is wanted in its
    // place.
    const int wanted = visibleRows + (canGrow ? 0 : 1);

    AppendSlots(items, BagSlotType::Nil, std::min(wanted - static_cast<int>(items.size()), free));
    if (free >= 1) items.push_back(std::make_shared<StoreBaseItem>(BagSlotType::NilMerge, free));
    if (canGrow) {
        AppendSlots(items, BagSlotType::Extend);
    } else if (free <= 0) {
        AppendSlots(items, BagSlotType::Max);
    }
}

// Brings a short tab to five cells: 2 items leave 3 missing, which become 2 Nil cells and 1
// Extend. From five items on, the rules of the full bag apply.
void ExtendEmptyItem(ItemList& items, int visibleRows) {
    const int missing = kShortestTab - static_cast<int>(items.size());
    if (missing <= 0) return AddEmptyItemList(items, visibleRows);
    AppendSlots(items, BagSlotType::Nil, missing - 1);
    AppendSlots(items, BagSlotType::Extend);
}

// Whether the player's king chest, or a later one, holds the item. A player without one is offered nothing.
bool CheckItemFromGacha(const StoreBaseItem& item) {
    const GachaData* current = GameData::GetBoxData_King(UserInfo::UserData().Level());
    // An item below the current chest's level is refused even if a chest holds it.
    if (!current || item.m_nLv < current->m_iMinLevel) return false;
    return std::ranges::any_of(GameData::GetBoxDataList_King(), [&](const GachaData* chest) {
        return chest->m_iMinLevel >= current->m_iMinLevel &&
               std::ranges::count(chest->m_listItem, item.m_strPropID, &GachaItemData::m_strItemID) > 0;
    });
}

ItemList Offers(PropType kind, const auto& rows) {
    ItemList offers;
    for (const auto* row : rows) {
        // Rows marked as not for sale are dropped before a cell is built for them.
        if (row->m_nShopOrder == kNotOnSale) continue;
        const auto item = std::make_shared<StoreBaseItem>(kind, row);
        if (item->m_bLinkBox) {
            if (!CheckItemFromGacha(*item)) continue;
            item->SetBoxLv();
        }
        offers.push_back(item);
    }
    return offers;
}

// With no tried item, all four pieces are the worn ones. Otherwise the tried item replaces the
// piece of its own kind and the rest stay.
EquipAbilityInfo Totals(const StoreBaseItem* tried) {
    using enum PropType;
    EquipAbilityInfo totals;
    for (const PropType kind : {PT_Rod, PT_Reel, PT_Lure, PT_Line}) {
        const bool isGear = kind == PT_Rod || kind == PT_Reel;
        // The lookup by kind finds the slot: where it yields no row for the tried id, the worn
        // piece is counted.
        if (const PropData* row = tried ? PropCommon::GetPropItem(kind, tried->m_strPropID) : nullptr) {
            // A tried rod or reel that the player does not own counts without extra attributes and
            // at upgrade 0.
            const GeneralProp* owned = isGear ? UserInfo::Instance().GetProp(tried->m_nPropUID) : nullptr;
            totals.EquipProp(row, kind, owned ? owned->m_strAttr : "", owned ? owned->m_nUpgrade : 0);
        } else if (isGear) {
            totals.EquipProp(EquipInfo::GetCurProp(kind), kind, EquipInfo::GetCurEquipAttr(kind),
                             EquipInfo::GetCurEquipUPG(kind));
        } else {
            totals.EquipProp(EquipInfo::GetCurProp(kind), kind);
        }
    }
    // The drinks are those in the drink places, whatever item is being tried.
    totals.EquipProp(nullptr, PT_Drug, {}, 0, EquipInfo::GetCurDrugProps());
    return totals;
}

}  // namespace

StoreItemPtr OwnedItem(const GeneralProp& prop) {
    const auto item = std::make_shared<StoreBaseItem>(StoreBaseItem::CreateStoreItemData(prop.m_strPropID));
    if (item->m_shopPlace != BagSlotType::Item) return nullptr;
    item->RefreshMyBagItem(prop);
    return item;
}

ItemList BagItems(Tab tab, int visibleRows) {
    ItemList items;
    for (const GeneralProp& prop : UserInfo::UserData().m_listProp) {
        const StoreItemPtr item = OwnedItem(prop);
        // An item missing from the catalogue is left out of the list instead of showing as a
        // broken cell.
        if (item && (tab == Tab::All || item->m_viewItemType == tab)) items.push_back(item);
    }
    if (tab == Tab::All) {
        AddEmptyItemList(items, visibleRows);
        return items;
    }
    // Etc keeps the order of the save, as the All tab does.
    if (tab != Tab::Etc) BubbleSort(items);
    ExtendEmptyItem(items, visibleRows);
    return items;
}

ItemList GetItemDataFromShop(Tab tab) {
    switch (tab) {
        case Tab::Rod: return Offers(PropType::PT_Rod, PropCommon::m_listPropRod);
        case Tab::Reel: return Offers(PropType::PT_Reel, PropCommon::m_listPropReel);
        case Tab::Lure: return Offers(PropType::PT_Lure, PropCommon::m_listPropLure);
        case Tab::Line: return Offers(PropType::PT_Line, PropCommon::m_listPropLine);
        case Tab::Etc: return Offers(PropType::PT_Other, PropCommon::m_listPropOther);
        default: return {};
    }
}

bool IsQuestOffer(const StoreBaseItem& item) {
    return !TUI_WorldSphere::sm_bChristmasActivities && UserInfo::UserData().m_strBuyId == item.m_strPropID;
}

int SalePrice(const StoreBaseItem& item) {
    if (!item.IsRodOrReel() || std::ranges::count(kWithoutRefund, item.m_strPropID) > 0)
        return item.m_nPriceGoldSell;
    const int spent = PropCommon::UpgToCurrNeedMoney(PropCommon::TryData(item.m_strPropID), item.m_nUpg);
    // Example: a price of 1000 with 333 spent on upgrades gives 0.8 * 333 = 266.4, rounded up to
    // 267, so 1267 in all.
    return item.m_nPriceGoldSell + static_cast<int>(std::ceil(kUpgradeRefund * static_cast<float>(spent)));
}

bool isSweetDontEquip() {
    std::vector<std::string> spare;
    for (const GeneralProp& prop : UserInfo::UserData().m_listProp) {
        if (PropCommon::TryType(prop.m_strPropID) == PropType::PT_Other) spare.push_back(prop.m_strPropID);
    }
    // Each place takes one of the stacks with its id. Two stacks of one drink, one of them in a place,
    // leave one to spare.
    for (int place = 1; place <= kDrinkPlaces; ++place) {
        const auto inPlace = std::ranges::find(spare, UserInfo::Instance().GetEquipSodaID(place));
        // Erasing by iterator takes away a single stack; erasing by value would remove every stack
        // with that id and hide the spare one.
        if (inPlace != spare.end()) spare.erase(inPlace);
    }
    return !spare.empty();
}

EquipAbilityInfo GetAbilityInfoMe() {
    return Totals(nullptr);
}

EquipAbilityInfo GetAbilityInfoShowNow(const StoreBaseItem& item) {
    return Totals(&item);
}

}  // namespace nv::BagContents
