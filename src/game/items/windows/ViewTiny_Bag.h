#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/fishing_ui/InGameActionEntry.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagMarks.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class AutoFit_Bag;
class BagAccordion;
struct ResData_TradeIn;
class BagList;
class ViewTiny_ShopBuy;
class BagSideBar;
class OnclickEnhance;
class ViewInner_BagItemInfo;
class ViewItem_Store;
class ViewTiny_BuyBag;
class ViewTiny_Upgrade;

// The window of the bag and the equipment shop: two lists in one frame, with tabs by kind of item, the
// equipment beside them, and a detail panel that opens under a row. Its rows and that panel only post
// BagDetailEvents; the window carries them out. There is one, for the whole run.
class ViewTiny_Bag : public IView_Tiny {
public:
    // In place of an item's unique id. The last opens the sale of slots.
    static constexpr int64_t kNoItem = -9999;
    static constexpr int64_t Slot_Nil = 9007;
    static constexpr int64_t Slot_BuyExtension = 9009;

    static Ref<ViewTiny_Bag> Instance();

    // What the window shows, or will show when it is next opened.
    static inline BagViewType VIEWTYPE = BagViewType::Bag;
    static inline BagViewItemType ITEMTYPE = BagViewItemType::All;

    // ---- Opening, closing and the frame (ViewTiny_Bag.cpp). In the bag, the item named opens its details.

    void Show();
    void ShowGotoInMy(int64_t nItemUID, BagViewItemType viewType);
    void ShowGotoInShop(int64_t nItemUID, BagViewItemType viewType);
    void ShowGotoInShop(std::string_view strItemID, BagViewItemType onType, int64_t uid);
    void Exit();  // the top bar's back button

    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    // Each runs at every closing until it is replaced. Bind it to its owner, and it ends with that.
    Action ActOut;
    Action SpecialAct_Out;
    Action m_actGiftOut;

    // ---- The lists and the side bar (ViewTiny_Bag_Lists.cpp)

    static std::vector<StoreItemPtr> GetItemDataFromShop(BagViewItemType tab);
    // For the quests, when they move on. It does nothing while the window is closed.
    static void TryMark();

    void RefreshViewChange();
    void RefreshCurrent();
    void BagDetailSetByFind(int64_t uid, std::string_view id);
    // Shows an owned item in the bag; for any other, shows the shop.
    void OnClickByItemUID(int64_t nItemUID);
    void UpdateUI_Item(int64_t uid);
    void MoveItemGo(int idx);
    void ClearCache();
    void EquipInitialize();

    Action m_actInEnter;  // runs once, when the bag is next filled

    // ---- Actions on an item (ViewTiny_Bag_Actions.cpp)

    // For a window that is about to post an event on this item.
    void SetDetailData(StoreItemPtr item);
    // Shows an owned item again, after it has changed.
    void Reload(StoreBaseItem& item);

private:
    void OnCreate() override;
    void OnDestroy() override { m_subOnBagDeltailEvent.Unsubscribe(); }
    void _Show(std::string_view strDetailItem, int64_t nDetailItemUID);
    Routine _ShowIt();
    Routine _ShowPanelAnima(bool bIn);
    Routine _WaitClose();
    void OnViewButton(BagViewType view);
    void OnTab(BagViewItemType tab);
    void TogIconChange(BagViewItemType tab);
    void VisualChange();

    Ref<BagList> CurrentList() const;
    void RefreshItems(BagViewItemType tab);
    Routine WaitingForRefreshBag(BagViewItemType tab);
    Routine WaitingForRefreshShop(BagViewItemType tab);
    void Fill(const std::vector<StoreItemPtr>& items);
    void _Position_Adapt_Lv(BagViewItemType onType);
    void BagDetailFindFail();
    void _ActClickItem(Ref<ViewItem_Store> cell);
    bool _IsInfo(ViewItem_Store& cell);
    void _InfoIt(Ref<ViewItem_Store> cell);
    void _UninfoIt(Ref<ViewItem_Store> cell);
    void AskCellMark(Ref<ViewItem_Store> cell);
    void MarkCell(ViewItem_Store& cell);
    Routine _RefreshMenuMark();
    void JudgeInGameAction(InGameActionEntry entry);
    void ShowEquipItem(int64_t uid, BagViewItemType tab);
    void ShowEquipItemGoShop(BagViewItemType tab, BagViewType view);
    void ShowPackOrShop(int64_t uid, BagViewItemType tab, bool hasOthers);
    void ShowSodaOrShop(int64_t uid);

    void OnBagDetailEvent(const EventArgs& args);
    void _OnDetailEvent(BagDetailEvent evt, StoreItemPtr data);
    void Equip(const StoreBaseItem& item);
    void OpenUpgrade(StoreItemPtr item);
    void OpenRefit(StoreItemPtr item);
    void AskToRepair(StoreItemPtr item);
    void Repair(StoreItemPtr item, Ref<ViewTiny_ShopBuy> dialog);
    Routine _OnGoChest();

    // ---- Buying (ViewTiny_Bag_Buying.cpp)
    void SendBuyItem(StoreItemPtr data, bool is_gold);
    void OnBought(StoreItemPtr item, const ResData_TradeIn& result, bool joinedStack);
    void PresentGear(StoreItemPtr item, const ResData_TradeIn& result);
    void OfferToEquip(StoreItemPtr item, int64_t uid);
    void EquipBought(const StoreBaseItem& item, int64_t uid);
    void SendBuyItemMore(StoreItemPtr data, bool is_gold);
    void OnBuySlot();

    // ---- Selling (ViewTiny_Bag_Selling.cpp)
    void AskToSell(StoreItemPtr item);
    void AskToUse(StoreItemPtr item);
    void Sell(StoreItemPtr item, int gold, int count, Ref<ViewTiny_ShopBuy> dialog);
    void AfterSale(int gold);
    void _KeyToSellClick();
    void _SureClick();
    void _CancelClick();
    void SetThreeBtnState(bool choosing);
    void KeyToSell(std::vector<StoreItemPtr> items);
    void SellAll(const std::vector<StoreItemPtr>& items, int total);

    Slots<OnclickEnhance> m_tabs{this, "m_tabs"};  // by BagViewItemType
    Slot<OnclickEnhance> m_btnBag{this, "m_btnBag"};
    Slot<OnclickEnhance> m_btnStore{this, "m_btnStore"};
    Slot<Node> m_goTitleBag{this, "m_goTitleBag"};
    Slot<Node> m_goTitleShop{this, "m_goTitleShop"};
    Slot<AutoFit_Bag> m_fit{this, "area"};
    Slot<BagAccordion> m_accordion{this, "area"};
    Slot<BagList> m_tmViewBag{this, "bagList"};
    Slot<BagList> m_tmViewShop{this, "shopList"};
    Slot<BagSideBar> m_sideBar{this, "sideBar"};
    Slot<ViewInner_BagItemInfo> m_BagItemDetailInfo{this, "detail"};

    // For selling several items at once. The two shades cover the tabs and the side bar meanwhile.
    Slot<OnclickEnhance> m_btnKeyToSell{this, "m_btnKeyToSell"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<OnclickEnhance> m_btnCancel{this, "m_btnCancel"};
    Slot<Node> m_spTopB{this, "m_spTopB"};
    Slot<Node> m_spRightB{this, "m_spRightB"};
    bool isKeyToSell = false;

    BagMarks m_marks;
    ISubscriber m_subOnBagDeltailEvent;
    Ref<ViewTiny_Upgrade> m_viewUpgrade;
    Ref<ViewTiny_BuyBag> _viewBuyBag;
    BagViewType m_lastViewType = BagViewType::Nil;
    bool Isplayonfisrtin = false;  // the rod tab has been chosen since the opening
    // The item to open once the bag has been filled.
    int64_t m_nDetailTarget = 0;
    std::string m_strDetailTarget;
};

}  // namespace nv
