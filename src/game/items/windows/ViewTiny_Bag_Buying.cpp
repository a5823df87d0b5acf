// Buying from the shop, buying more of a stack, and buying slots.
#include <cstdint>

#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_BuyBag.h"
#include "game/platform/UmengSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"
#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"

namespace nv {

namespace {

constexpr float kBoughtLockSeconds = 0.2f;

// The stack that a purchase of this lure, line or drink would join; 0 for none.
int64_t OwnedStack(const StoreBaseItem& item) {
    int64_t stack = 0;
    // Rods and reels do not stack, so each one bought needs a slot of its own.
    if (item.IsRodOrReel()) return stack;
    for (const GeneralProp& owned : UserInfo::UserData().m_listProp) {
        // The loop does not stop at a match, so the last stack wins: with stacks 11 and 15 of the
        // same item the result is 15.
        if (owned.m_strPropID == item.m_strPropID) stack = owned.m_nPropUID;
    }
    return stack;
}

bool IsBagFull() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    // Each record takes one slot, whatever its amount. With 20 slots, 19 records leave room and 20
    // do not.
    return static_cast<int>(data.m_listProp.size()) >= data.m_nBagSlot;
}

void ReportPurchase(const StoreBaseItem& item, bool withGold) {
    // Gear is reported as one piece, anything else by the size of its pack. A pack of 20 lures for
    // 500 gold gives an amount of 20 and a price of 500.
    UmengSDK::UseVirtualMoney(UmengSDK::JudgeEquipment(item.m_strPropID, EquipOpraType::buy, withGold),
                              item.IsRodOrReel() ? 1 : item.m_nBuyAmount,
                              withGold ? item.m_nGoldPrice : item.m_nJewelPrice);
}

}  // namespace

void ViewTiny_Bag::SendBuyItem(StoreItemPtr data, bool is_gold) {
    ReqData_TradeIn request = ItemWindows::PurchaseRequest(*data, is_gold);
    request.m_nItemUID = OwnedStack(*data);
    const bool joinsStack = request.m_nItemUID != 0;
    // Only a purchase that needs a new slot is stopped by a full bag; one that joins a stack goes
    // through.
    if (!joinsStack && IsBagFull()) {
        SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
        return;
    }
    // The random option is rolled before the request is sent, so that it travels with the
    // purchase.
    if (data->IsRodOrReel()) request.m_strItemAttr = PropCommon::GetRandomRodOption(data->m_nGrade);

    // joinsStack is captured from before the trade. Asked again afterwards, OwnedStack would also
    // find the stack just created.
    const auto onResult = [this, data, is_gold, request, joinsStack](const ResData_TradeIn& result) {
        if (result.IsCodeFail()) return ItemWindows::View_BuyFail(request, result);
        ReportPurchase(*data, is_gold);
        OnBought(data, result, joinsStack);
    };
    StandardTrade::Instance()->Judge_BuyItem(request, false, Bind(this, onResult));
}

void ViewTiny_Bag::OnBought(StoreItemPtr item, const ResData_TradeIn& result, bool joinedStack) {
    ViewMask::LockSecond(kBoughtLockSeconds);
    // The row may be missing, as the shop list holds only the tab last filled.
    if (const Ref<ViewItem_Store> cell = m_tmViewShop->Find(item->m_strPropID)) cell->ShowPrices();
    m_BagItemDetailInfo->UpdateUI();
    EquipInitialize();

    // Three endings: gear gets its own popup, a joined stack or a drink only a success message,
    // and a new stack of lures or line the offer to equip it. A first pack of a lure is therefore
    // offered, a second one is not.
    if (item->IsRodOrReel()) {
        PresentGear(item, result);
    } else if (joinedStack || item->m_viewItemType == BagViewItemType::Etc) {
        ViewTiny_Common::InstantiateSimple("_BuySuccess",
                                           [] { RenwuSystemManager::Instance().Refresh_ItemBuy(); });
    } else {
        OfferToEquip(item, result.m_nItemUID);
    }
}

void ViewTiny_Bag::PresentGear(StoreItemPtr item, const ResData_TradeIn& result) {
    const Ref<ViewTiny_ShopBuyRodOption> popup = SingleView<ViewTiny_ShopBuyRodOption>::New();
    popup->m_item_id = result.m_strItemID;
    popup->m_storeBaseItem = item;
    // Taken from the result and not from the request, so the popup shows what the trade returned.
    popup->m_rodoption = result.m_strItemAttr;
    popup->m_ViewType = ViewTiny_ShopBuyRodOption::ViewType::Shop;
    // The id is copied out of the result, which is only a reference and may be gone when the
    // player answers. Item and id are both needed, since the shop's item does not carry the id of
    // the piece bought.
    popup->m_delegateEvent = Bind(this, [this, item, uid = result.m_nItemUID](bool equip) {
        if (equip) EquipBought(*item, uid);
    });
    popup->Show();
}

void ViewTiny_Bag::OfferToEquip(StoreItemPtr item, int64_t uid) {
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewDialog(*item, "_Shop_Equip");
    dialog->SetContentsText(LocalizationFish::Get("_Shop_EquipItem", item->m_nBuyAmount));
    dialog->SetButtonNormal("_Shop_Equip");
    if (QuestMarkCtrl::AskCareOf_EquipEquip(item->m_strPropID)) dialog->SetQuestMark(1);
    // The dialog closes whatever the answer, and only the Normal button equips. The item stays in
    // the bag otherwise.
    dialog->ActJudge = Bind(this, [this, dialog, item, uid](ViewTiny_ShopBuy::ButtonType answer) {
        dialog->CloseAct();
        if (answer != ViewTiny_ShopBuy::ButtonType::Normal) return;
        EquipBought(*item, uid);
        AchievementInfo::RefreshAchvItem(item->m_strPropID);
    });
    dialog->Show();
}

// And shows it in the bag.
void ViewTiny_Bag::EquipBought(const StoreBaseItem& item, int64_t uid) {
    UserInfo::Instance().EquipItem(uid);
    UserInfo::SaveNow(item.IsRodOrReel() ? "BuyAndEquipRodReel" : "BuyAndEquipLureLine");
    EquipInfo::ResetEquipAttrSet();
    // Set before OnClickByItemUID, whose refresh fills the tab found in ITEMTYPE. On another tab
    // the new item's row might not be listed, and its details would not open.
    ITEMTYPE = item.m_viewItemType;
    OnClickByItemUID(uid);
    EquipInitialize();
}

void ViewTiny_Bag::SendBuyItemMore(StoreItemPtr data, bool is_gold) {
    const ReqData_TradeIn request = ItemWindows::PurchaseRequest(*data, is_gold);
    // The request is captured too, as a failure is explained from what was asked and what came
    // back.
    const auto onResult = [this, data, is_gold, request](const ResData_TradeIn& result) {
        if (result.IsCodeFail()) return ItemWindows::View_BuyFail(request, result);
        ReportPurchase(*data, is_gold);
        // The new amount is in the player's record; Reload carries it to the row, the panel and
        // the side bar.
        Reload(*data);
    };
    StandardTrade::Instance()->Judge_BuyItem(request, false, Bind(this, onResult));
}

void ViewTiny_Bag::OnBuySlot() {
    // Both a tap on the slot row and a target of Slot_BuyExtension lead here, so a dialog that is
    // still held must not be opened twice.
    if (_viewBuyBag) return;
    _viewBuyBag = SingleView<ViewTiny_BuyBag>::New();
    _viewBuyBag->OnShow();
}

}  // namespace nv
