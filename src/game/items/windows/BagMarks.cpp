/*
 * Puts quest marks on the tabs, cells and buttons that lead the player to a quest's item.
 * _RefreshDicGod turns the open equipment quests into a list of goal, tab and item id, and must
 * run before the other methods, which only compare against that list. Marks are added through
 * AddMark, which remembers them so that a node gets no second one and _ClearMarkCache can remove
 * them all. Coupon marks go to MarkMgr and are not remembered here.
 */
#include "game/items/windows/BagMarks.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Widget.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/CouponType.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuItem.h"
#include "game/quests/RenwuMarkDetail.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {

namespace {

using enum RenwuGoalState;

constexpr Vec3 kOnViewButton{-44, 3, 0};  // at the corner, clear of the stats above
constexpr Vec3 kOnBagCell{-185, 0, 0};
constexpr Vec3 kOnShopCell{170, 8, 0};
// The mark's bubble lies at its picture's top left, this far from the picture's middle.
constexpr Vec2 kBubble{-32, 34};
// How far the bubble's middle stands inside a button's top right corner: on the button, not in the bonus
// box above it.
constexpr Vec2 kInsideCorner{16, 4};
constexpr Vec3 kCouponOnUpgradeButton{-49, 28, 0};
constexpr Vec3 kCouponOnRefitButton{-40, 28, 0};

// A missing button counts as not offered, so callers needn't test for null.
bool IsOffered(Ref<OnclickEnhance> button) {
    return button && button->GetNode().IsActive() && button->isEnabled();
}

// Works back from the bubble to the picture's middle. A 200 by 80 button has its corner at (100,
// 40); the result is (116, 2), which puts the bubble at (84, 36), 16 left of the corner and 4
// below it.
Vec3 OnCornerOf(const Node& button) {
    const Vec2 half = button.GetComponent<Widget>()->Size() / 2.f;
    return {half.x - kInsideCorner.x - kBubble.x, half.y - kInsideCorner.y - kBubble.y, 0};
}

}  // namespace

void BagMarks::RemoveFrom(Node& target, std::string_view mark) {
    // Removed at once, because a new mark may be added to the same node straight after.
    if (const Ref<Node> node = target.Find(mark)) node->DestroyNow();
}

void BagMarks::_ClearMarkCache() {
    for (const RenwuMarkDetail& mark : _listMarkCacheItem) mark.KillMark();
    _listMarkCacheItem.clear();
}

void BagMarks::_RefreshDicGod() {
    _dicMarkGod.clear();
    for (const RenwuGoalState goal : {buyit, equipit, upgradeit}) {
        for (const auto& quest : QuestMarkCtrl::AskCare_ExsitList(RenwuTypeState::equip, goal)) {
            const StoreBaseItem item = StoreBaseItem::CreateStoreItemData(quest->Data()->m_strPerformTarget);
            // Only rods and reels can meet an upgrade goal. For the other goals, an id that no
            // table knows yields a slot instead of an Item and is dropped.
            const bool applies =
                goal == upgradeit ? item.IsRodOrReel() : item.m_shopPlace == BagSlotType::Item;
            if (applies) _dicMarkGod.push_back({goal, item.m_viewItemType, item.m_strPropID});
        }
    }
}

void BagMarks::_RefreshMenuMark(const Tabs& tabs, Ref<Node> otherView) {
    const bool inShop = ViewTiny_Bag::VIEWTYPE == BagViewType::Shop;
    for (const Target& target : _dicMarkGod) {
        // Buying is done in the shop, and equipping and upgrading in the bag. A goal that belongs
        // to the other view marks the button leading there; one in this view marks its tab, unless
        // that tab is already open and the cells can show it.
        if ((target.goal == buyit) != inShop) {
            AddMark(*otherView, kOnViewButton);
        } else if (target.tab != ViewTiny_Bag::ITEMTYPE) {
            AddMark(*tabs.at(target.tab), kZero);
        }
    }
}

void BagMarks::_AskBagMark(ViewItem_Store& cell) {
    // The upgrade mark sits on the cell itself, since the upgrade button is in the detail panel.
    // The equip mark goes on the cell's own button.
    AskItem(upgradeit, *cell.m_data, cell.GetNode(), kOnBagCell);
    if (IsOffered(cell.m_btnEquip)) AskItem(equipit, *cell.m_data, cell.m_btnEquip->GetNode(), kZero);
}

void BagMarks::_AskStoreMark(ViewItem_Store& cell) {
    AskItem(buyit, *cell.m_data, cell.GetNode(), kOnShopCell);
}

// The upgrade and refit buttons are new at every update, and so have no old marks.
void BagMarks::_AskDetail(ViewInner_BagItemInfo& panel) {
    for (const Ref<OnclickEnhance>& button :
         {Ref<OnclickEnhance>(panel.m_btnBuyCash), Ref<OnclickEnhance>(panel.m_btnBuyGold)}) {
        // The buy buttons outlast an update, so a mark for the item shown before must go even if
        // the button is no longer offered.
        RemoveFrom(button->GetNode());
        if (IsOffered(button))
            AskItem(buyit, *panel.m_data, button->GetNode(), OnCornerOf(button->GetNode()));
    }
    // AddMark makes this test too, but the coupon marks below don't pass through it.
    if (TUI_WorldSphere::sm_bChristmasActivities) return;
    if (IsOffered(panel.m_btnUpgrade)) {
        AskItem(upgradeit, *panel.m_data, panel.m_btnUpgrade->GetNode(),
                OnCornerOf(panel.m_btnUpgrade->GetNode()));
        MarkMgr::Ask_CouponMark(CouponType::Coupon_Upgrade, &panel.m_btnUpgrade->GetNode(),
                                kCouponOnUpgradeButton);
    }
    if (IsOffered(panel.m_btnPropBap)) {
        MarkMgr::Ask_CouponMark(CouponType::Coupon_Refit, &panel.m_btnPropBap->GetNode(),
                                kCouponOnRefitButton);
    }
}

void BagMarks::AskItem(RenwuGoalState goal, const StoreBaseItem& item, Node& target, Vec3 offset) {
    const auto isWanted = [&](const Target& wanted) {
        // The goal must match as well as the id: an item that is to be bought gets no mark on its
        // upgrade button.
        return wanted.goal == goal && wanted.id == item.m_strPropID;
    };
    if (std::ranges::any_of(_dicMarkGod, isWanted)) AddMark(target, offset);
}

void BagMarks::AddMark(Node& target, Vec3 offset) {
    const auto isThere = [&](const RenwuMarkDetail& mark) {
        // An entry without a mark node doesn't count, so its target can be marked again.
        return mark.m_goMark && mark.m_goTarget == &target;
    };
    if (TUI_WorldSphere::sm_bChristmasActivities || std::ranges::any_of(_listMarkCacheItem, isThere)) return;
    RenwuMarkDetail& mark = _listMarkCacheItem.emplace_back();
    // The target and offset are filled in before the load, which is handed the entry itself.
    mark.m_goTarget = &target;
    mark.m_vMarkOffset = offset;
    WexoUtil::LoadMarkOfQuest(mark);
}

}  // namespace nv
