// Filling the two lists, opening a row, the quest marks, and the ways in from the side bar.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/fishing_ui/InGameActionEntry.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/AutoFit_Bag.h"
#include "game/items/windows/BagAccordion.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/BagMarks.h"
#include "game/items/windows/BagSideBar.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/SaveData_EquipOnEquip.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

namespace {

using Tab = BagViewItemType;

constexpr float kSettleSeconds = 0.1f;
// Outlasts the fill that the tap starts, which waits a few frames and kSettleSeconds.
constexpr float kSlotLockSeconds = 0.8f;
constexpr float kSelectLockSeconds = 0.3f;

// The shop opens scrolled past the gear that the player has outgrown.
float ShopStart(Tab tab, int level) {
    constexpr float kTop = 645;
    const bool isGear = tab == Tab::All || tab == Tab::Rod || tab == Tab::Reel;
    const bool isTackle = tab == Tab::Lure || tab == Tab::Line;
    // Levels up to 15 start at the top on every tab.
    if (level <= 15) return 0;
    // From level 16 to 30, gear and tackle both start at 1012 - 645 = 367, other tabs at 0.
    if (level <= 30) return isGear || isTackle ? 1012 - kTop : 0;
    // Above level 30 the two part: lures and lines start at 467, rods and reels at 712. Drinks
    // stay at 0.
    if (isTackle) return 1112 - kTop;
    return isGear ? 1357 - kTop : 0;
}

}  // namespace

std::vector<StoreItemPtr> ViewTiny_Bag::GetItemDataFromShop(Tab tab) {
    return BagContents::GetItemDataFromShop(tab);
}

Ref<BagList> ViewTiny_Bag::CurrentList() const {
    // Whatever is not Bag counts as the shop, as in Fill and VisualChange.
    return VIEWTYPE == BagViewType::Bag ? m_tmViewBag : m_tmViewShop;
}

// ---- Filling

void ViewTiny_Bag::RefreshViewChange() {
    VisualChange();
    RefreshCurrent();
}

void ViewTiny_Bag::RefreshCurrent() {
    // Ends a selection of items to sell, which would not survive the refill. OnTab leads to the
    // same call, but it is not reached when the tab is Null.
    _CancelClick();
    // Null keeps the list as it is. Chest is shown under All, as OnTab has no event for it.
    if (ITEMTYPE != Tab::Null) OnTab(ITEMTYPE == Tab::Chest ? Tab::All : ITEMTYPE);
}

void ViewTiny_Bag::RefreshItems(Tab tab) {
    // The old marks are cleared before the fill, because the new rows ask for theirs while it
    // runs.
    TryMark();
    _CancelClick();
    // The shop has no list of everything, so All becomes Rod. The fill stores that in ITEMTYPE, so
    // a later switch to the bag opens on the rods as well.
    StartRoutine(VIEWTYPE == BagViewType::Bag ? WaitingForRefreshBag(tab)
                                              : WaitingForRefreshShop(tab == Tab::All ? Tab::Rod : tab));
}

Routine ViewTiny_Bag::WaitingForRefreshBag(Tab tab) {
    // Lives as long as the routine, so it covers the waits and also ends at the early co_return.
    const InputHold hold;
    // Has to come before the first wait, since OnTab reads it as soon as the routine has started.
    ITEMTYPE = tab;
    Fill(BagContents::BagItems(tab, m_fit->m_iShowItemNum));
    m_tmViewBag->m_view->ResetPosition();
    // The unique id is tried first, then the item id. The row is kept in a local, so the target
    // can be forgotten at once and the next fill does not open it again.
    Ref<ViewItem_Store> wanted = m_tmViewBag->Find(m_nDetailTarget);
    if (!wanted) wanted = m_tmViewBag->Find(m_strDetailTarget);
    BagDetailFindFail();

    co_await NextFrame();
    // Emptied before it is called, so it runs once, and an action that it sets itself is kept for
    // the next fill.
    std::exchange(m_actInEnter, nullptr)();
    co_await RealSeconds(kSettleSeconds);
    if (!wanted) co_return;
    // _ActClickItem ignores a list that still coasts or a row that still moves, so the row is
    // opened only after the list has settled.
    co_await NextFrame();
    _ActClickItem(wanted);
}

Routine ViewTiny_Bag::WaitingForRefreshShop(Tab tab) {
    const InputHold hold;
    ITEMTYPE = tab;
    Fill(GetItemDataFromShop(tab));
    co_await NextFrame();
    // Scrolled a frame after the fill, by the player's level. The hold then lasts for
    // kSettleSeconds more.
    _Position_Adapt_Lv(tab);
    co_await RealSeconds(kSettleSeconds);
}

void ViewTiny_Bag::Fill(const std::vector<StoreItemPtr>& items) {
    // Comes before the rows are replaced, as the open row belongs to the old contents.
    m_accordion->ClearAction();
    m_tmViewBag->GetNode().SetActive(VIEWTYPE == BagViewType::Bag);
    m_tmViewShop->GetNode().SetActive(VIEWTYPE != BagViewType::Bag);
    CurrentList()->RefreshItemList(items, Bind(this, &ViewTiny_Bag::_ActClickItem),
                                   Bind(this, &ViewTiny_Bag::AskCellMark));
}

void ViewTiny_Bag::UpdateUI_Item(int64_t uid) {
    // Only the list in sight is searched. An item on another tab has no row there and is skipped.
    if (const Ref<ViewItem_Store> cell = CurrentList()->Find(uid)) cell->UpdateOnce();
}

void ViewTiny_Bag::ClearCache() {
    m_accordion->ClearAction();
    m_tmViewShop->ClearCache();
    m_tmViewBag->ClearCache();
}

void ViewTiny_Bag::_Position_Adapt_Lv(Tab onType) {
    m_tmViewShop->SpringTo(ShopStart(onType, UserInfo::UserData().Level()));
}

void ViewTiny_Bag::MoveItemGo(int idx) {
    m_tmViewBag->MoveItemGo(idx);
}

// ---- Opening a row

void ViewTiny_Bag::BagDetailSetByFind(int64_t uid, std::string_view id) {
    m_nDetailTarget = uid;
    m_strDetailTarget = id;
    // These two ids stand for slots and name no item, so no target is kept. Slot_BuyExtension
    // opens the sale of slots as well.
    if (uid == Slot_Nil || uid == Slot_BuyExtension) BagDetailFindFail();
    if (uid == Slot_BuyExtension) OnBuySlot();
}

// Not only for a failed search: the fill calls it once the target is used, and so do Close and the
// side bar before they refill.
void ViewTiny_Bag::BagDetailFindFail() {
    m_nDetailTarget = 0;
    m_strDetailTarget.clear();
}

void ViewTiny_Bag::OnClickByItemUID(int64_t nItemUID) {
    const bool owned = UserInfo::Instance().IsExistsProp(nItemUID);
    // The tab is left alone, so the row opens only if the tab in ITEMTYPE lists the item.
    // EquipBought sets it first for that reason.
    VIEWTYPE = owned ? BagViewType::Bag : BagViewType::Shop;
    if (owned) BagDetailSetByFind(nItemUID, "");
    RefreshViewChange();
}

void ViewTiny_Bag::_ActClickItem(Ref<ViewItem_Store> cell) {
    // Opening by code passes through here like a tap, so a row asked for during a selection, a
    // slide or a scroll is silently left closed.
    if (isKeyToSell || m_accordion->IsMoving() || CurrentList()->IsCoasting()) return;
    if (_IsInfo(*cell)) m_accordion->Toggle(CurrentList(), cell);
}

// Whether the row has details to show.
bool ViewTiny_Bag::_IsInfo(ViewItem_Store& cell) {
    StoreBaseItem& item = *cell.m_data;
    // The first tap ends the new mark, for the row and the player's record, even when the row has
    // no details. Later taps find the flag false.
    if (std::exchange(item.m_bNewProp, false)) {
        UserInfo::Instance().DeleteNewItem(item.m_nPropUID);
        cell.UpdateOnce();
    }
    // The row that stands for more slots opens their sale instead of a panel, and the method then
    // returns false.
    if (item.m_shopPlace == BagSlotType::Extend) {
        OnBuySlot();
        DD::Old("背包不足—点击购买新的背包");
    }
    return item.m_shopPlace == BagSlotType::Item;
}

// The open row leaves the marks on itself to the detail panel, which marks the buttons that do what the
// quest asks, and takes them back when the panel leaves it. Its equip button stays in sight above the panel,
// which has none, and keeps its mark.
void ViewTiny_Bag::_InfoIt(Ref<ViewItem_Store> cell) {
    BagMarks::RemoveFrom(cell->GetNode());
    // Item and view must be in place before In shows the panel.
    m_BagItemDetailInfo->m_data = cell->m_data;
    m_BagItemDetailInfo->m_viewType = VIEWTYPE;
    m_BagItemDetailInfo->In();
}

void ViewTiny_Bag::_UninfoIt(Ref<ViewItem_Store> cell) {
    // Skipped when the panel no longer holds this row's item; otherwise the row takes its marks
    // back.
    if (cell->m_data == m_BagItemDetailInfo->m_data) MarkCell(*cell);
}

// ---- Quest marks

void ViewTiny_Bag::TryMark() {
    const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Existing();
    // Existing is asked rather than Instance, so a quest moving on finds the window or does
    // nothing.
    if (!bag || !bag->RunningByActive() || TUI_WorldSphere::sm_bChristmasActivities) return;
    bag->m_marks._ClearMarkCache();
    bag->m_marks._RefreshDicGod();
    bag->StartRoutine(bag->_RefreshMenuMark());
}

// A frame later, when the new tab is current.
Routine ViewTiny_Bag::_RefreshMenuMark() {
    co_await NextFrame();
    BagMarks::Tabs tabs;
    for (int i = 0; i < m_tabs.Count(); ++i) tabs[static_cast<Tab>(i)] = &m_tabs[i]->GetNode();
    // The button passed is the one that leads to the other list: the shop's while the bag is
    // shown, and the bag's in the shop.
    m_marks._RefreshMenuMark(tabs, &(VIEWTYPE == BagViewType::Bag ? m_btnStore : m_btnBag)->GetNode());
}

void ViewTiny_Bag::AskCellMark(Ref<ViewItem_Store> cell) {
    // The panel keeps its last item after closing, so the item alone is no proof; a row must also
    // be open.
    if (m_accordion->OpenRow() && cell->m_data == m_BagItemDetailInfo->m_data) return;
    MarkCell(*cell);
}

void ViewTiny_Bag::MarkCell(ViewItem_Store& cell) {
    if (VIEWTYPE == BagViewType::Bag) {
        m_marks._AskBagMark(cell);
    } else {
        m_marks._AskStoreMark(cell);
    }
}

// ---- The side bar

void ViewTiny_Bag::EquipInitialize() {
    m_sideBar->UpdateEquipItem();
}

void ViewTiny_Bag::JudgeInGameAction(InGameActionEntry entry) {
    using enum InGameActionEntry;
    ViewMask::LockSecond(kSlotLockSeconds);
    const UserInfo& user = UserInfo::Instance();
    const SaveData_EquipOnEquip& worn = UserInfo::UserData().m_EquipOnEquip;
    switch (entry) {
        // Rods and reels lead to the bag in any case, while the other entries can end in the shop.
        case OpenByRod: return ShowEquipItem(worn.m_nRodUID, Tab::Rod);
        case OpenReel: return ShowEquipItem(worn.m_nReelUID, Tab::Reel);
        case OpenByLure: return ShowPackOrShop(worn.m_nBaitUID, Tab::Lure, user.HaveMoreUserLure());
        case OpenByLine: return ShowPackOrShop(worn.m_nLineUID, Tab::Line, user.HaveMoreUserLine());
        case OpenBySoda1: return ShowSodaOrShop(worn.m_nDrugUID_Place1);
        case OpenBySoda2: return ShowSodaOrShop(worn.m_nDrugUID_Place2);
        case OpenBySoda3: return ShowSodaOrShop(worn.m_nDrugUID_Place3);
        default: return;
    }
}

void ViewTiny_Bag::ShowPackOrShop(int64_t uid, Tab tab, bool hasOthers) {
    // Owning other packs is enough for the bag, even with nothing equipped: the tab then opens
    // without a row. With no pack at all, the shop opens on the same tab.
    if (hasOthers || UserInfo::Instance().IsExistsProp(uid)) return ShowEquipItem(uid, tab);
    ShowEquipItemGoShop(tab, BagViewType::Shop);
}

void ViewTiny_Bag::ShowSodaOrShop(int64_t uid) {
    // An id of 0 is an empty place. The bag is then shown only if isSweetDontEquip says so, and
    // the shop otherwise.
    if (uid != 0) return ShowEquipItem(uid, Tab::Etc);
    ShowEquipItemGoShop(Tab::Etc, BagContents::isSweetDontEquip() ? BagViewType::Bag : BagViewType::Shop);
}

void ViewTiny_Bag::ShowEquipItem(int64_t uid, Tab tab) {
    // An earlier target would let the fill click a row of its own after this one, and a second
    // click on the same row would toggle it shut.
    BagDetailFindFail();
    ShowEquipItemGoShop(tab, BagViewType::Bag);
    // The list is already filled here, because the fill runs up to its first wait inside OnTab. An
    // id without a row leaves just the tab open.
    if (const Ref<ViewItem_Store> cell = m_tmViewBag->Find(uid)) _ActClickItem(cell);
}

void ViewTiny_Bag::ShowEquipItemGoShop(Tab tab, BagViewType view) {
    ViewMask::LockSecond(kSelectLockSeconds);
    // Set before OnTab, which picks the list to fill from it. VisualChange follows and changes the
    // titles if the view is a new one.
    VIEWTYPE = view;
    OnTab(tab);
    VisualChange();
}

}  // namespace nv
