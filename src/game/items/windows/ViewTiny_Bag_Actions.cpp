// What the rows and the detail panel ask for: equipping, upgrades, refits, repairs and the way to the chests.
#include <cstdint>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipInfo.h"
#include "game/items/ItemTexts.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_Baptize.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv {

namespace {

constexpr float kEventLockSeconds = 0.2f;
// Serves both as the wait before leaving for the chests and as the input lock that covers it.
constexpr float kGoChestSeconds = 0.15f;

}  // namespace

void ViewTiny_Bag::SetDetailData(StoreItemPtr item) {
    // Nothing is redrawn here; the panel shows the item at its next In or UpdateUI.
    m_BagItemDetailInfo->m_data = std::move(item);
}

void ViewTiny_Bag::OnBagDetailEvent(const EventArgs& args) {
    // The item is optional in the event. Without one a null pointer is passed on, which
    // _OnDetailEvent accepts for Close alone.
    const StoreItemPtr* item = args.Find<StoreItemPtr>(1);
    _OnDetailEvent(args.Get<BagDetailEvent>(0), item ? *item : nullptr);
}

void ViewTiny_Bag::_OnDetailEvent(BagDetailEvent evt, StoreItemPtr data) {
    using enum BagDetailEvent;
    ViewMask::LockSecond(kEventLockSeconds);
    // The cases below dereference the item, so this check has to stay ahead of the switch.
    if (!data && evt != Close) return;
    switch (evt) {
        case Close:
            ItemWindows::Play(UI_SOUND::GoUI);
            // The target is dropped before the refill, which would otherwise open a row again.
            BagDetailFindFail();
            return RefreshCurrent();
        case EquipIt: return Equip(*data);
        case UpgradeIt: return OpenUpgrade(data);
        case RepairIt: return AskToRepair(data);
        case Baptize: return OpenRefit(data);
        // Both purchases take the same path, and the comparison picks the currency: BuyGold passes
        // true, BuyCash false.
        case BuyCash:
        case BuyGold: ItemWindows::Play(UI_SOUND::ShopInBuy); return SendBuyItem(data, evt == BuyGold);
        case BuyMore:
            ItemWindows::Play(UI_SOUND::ShopInBuy);
            // Here the currency is not known yet; the dialog's answer supplies the is_gold
            // argument of SendBuyItemMore.
            return ItemWindows::OfferForSale(ItemWindows::NewBuyMoreDialog(*data),
                                             Bind(this, &ViewTiny_Bag::SendBuyItemMore, data));
        case SellIt: return AskToSell(data);
        case user: return AskToUse(data);
        case GoChest: PreStart::GoCoroutine(_OnGoChest()); return;
        case ResetRodOption: return;
    }
}

// Another window may have brought a record of its own.
void ViewTiny_Bag::Reload(StoreBaseItem& item) {
    // The player's own record is the source for every copy refreshed below. An item no longer
    // owned has none, and then nothing changes.
    const GeneralProp* owned = UserInfo::Instance().GetProp(item.m_nPropUID);
    if (!owned) return;
    item.RefreshMyBagItem(*owned);
    // The bag list is searched even while the shop is in sight. Its row may hold another object
    // than the item passed in, so both are refreshed.
    if (const Ref<ViewItem_Store> cell = m_tmViewBag->Find(item.m_nPropUID)) {
        cell->m_data->RefreshMyBagItem(*owned);
        cell->UpdateOnce();
    }
    m_BagItemDetailInfo->UpdateUI();
    EquipInitialize();
}

void ViewTiny_Bag::Equip(const StoreBaseItem& item) {
    ItemWindows::Play(UI_SOUND::GoUI);
    AchievementInfo::RefreshAchvItem(item.m_strPropID);
    // Equipping can push other items out of their place. Their rows are redrawn too, or they would
    // go on looking equipped.
    for (const int64_t displaced : UserInfo::Instance().EquipItem(item.m_nPropUID)) UpdateUI_Item(displaced);
    UpdateUI_Item(item.m_nPropUID);
    m_BagItemDetailInfo->UpdateUI();
    UserInfo::SaveNow("EquipChange");
    EquipInfo::ResetEquipAttrSet();
    EquipInitialize();
}

void ViewTiny_Bag::OpenUpgrade(StoreItemPtr item) {
    // Past this check the item is a rod or a reel, so the flag given to RefreshData below means
    // reel when it is false.
    if (!item->IsRodOrReel()) return;
    ItemWindows::Play(UI_SOUND::GoUI);
    // Kept in the member so that Out can close the upgrade window together with the bag.
    if (!m_viewUpgrade) m_viewUpgrade = SingleView<ViewTiny_Upgrade>::Instance();
    m_viewUpgrade->RefreshData(item->m_viewItemType == BagViewItemType::Rod, item);
    // After an upgrade the item is reloaded first, then the same event runs again, which fills and
    // shows the upgrade window with the new values.
    m_viewUpgrade->ActRefresh = Bind(this, [this, item] {
        Reload(*item);
        _OnDetailEvent(BagDetailEvent::UpgradeIt, item);
    });
    m_viewUpgrade->Show();
}

void ViewTiny_Bag::OpenRefit(StoreItemPtr item) {
    ItemWindows::Play(UI_SOUND::GoUI);
    const Ref<ViewTiny_Baptize> refit = SingleView<ViewTiny_Baptize>::Instance();
    refit->m_dataProp = item;
    refit->m_delEvent = [refit, item](bool confirmed) {
        if (confirmed) refit->RefreshData(item->m_viewItemType == BagViewItemType::Rod, item);
    };
    refit->m_actBaptize = Bind(this, [this, refit, item] {
        Log::Info("改装之前属性 ： {}", item->m_strPropAttr);
        Log::Info("改装之后属性 ： {}", refit->m_strPropOption);
        // The new attributes go into the player's record before the reset and the Reload, since
        // Reload copies from that record. The log above comes earlier still, while the item holds
        // the old ones.
        if (GeneralProp* owned = UserInfo::Instance().GetProp(item->m_nPropUID))
            owned->m_strAttr = refit->m_strPropOption;
        EquipInfo::ResetEquipAttrSet();
        Reload(*item);
    });
    refit->Show();
}

void ViewTiny_Bag::AskToRepair(StoreItemPtr item) {
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewRepairDialog(*item);
    // The text depends on whether any durability is left. With 3 of 40 the last argument reads 3
    // in red, an arrow, then 40 in the second colour; at 0 the text becomes _NaiJiuNotEnough.
    dialog->WeXo_RepairContentsText(
        ItemTexts::NameInGradeColor(*item), item->m_nNaiJiu > 0 ? "_NaiJiuForCast" : "_NaiJiuNotEnough",
        "_NaiJiuWeiXiu", Format(" [FF0000]{0} [00FFFF]→ {1}", item->m_nNaiJiu, item->m_nMaxNaiJiu));
    ItemWindows::Confirm(dialog, Bind(this, &ViewTiny_Bag::Repair, item, dialog));
}

void ViewTiny_Bag::Repair(StoreItemPtr item, Ref<ViewTiny_ShopBuy> dialog) {
    ItemWindows::Play(UI_SOUND::ShopEquipChance);
    const ReqData_TradeIn request = ItemWindows::RepairRequest(*item);
    const auto onResult = [this, item, dialog, request](const ResData_TradeIn& result) {
        // The dialog closes on success and failure alike, before any shortage is shown.
        if (dialog) dialog->CloseAct();
        if (result.IsCodeFail()) {
            ItemWindows::ShowShortage(request, result);
            return;
        }
        // Reported before Reload, which refreshes the item these amounts are read from. A maximum
        // of 40 and an m_nHaveAmount of 12 give 28.
        UmengSDK::UseVirtualMoney(UmengSDK::JudgeEquipment(item->m_strPropID, EquipOpraType::repair, true),
                                  item->m_nMaxNaiJiu - item->m_nHaveAmount, request.m_iGoldPrice);
        Reload(*item);
    };
    StandardTrade::Instance()->Judge_BuyItem(request, false, Bind(this, onResult));
}

Routine ViewTiny_Bag::_OnGoChest() {
    ViewMask::LockSecond(kGoChestSeconds);
    co_await Seconds(kGoChestSeconds);
    // At the water the game's own view leads to the chests, elsewhere the house menu does. With
    // neither, the bag just closes.
    if (UISceneManager::IsInGame()) {
        SingleView<UI_InGame>::Instance()->GoChestInGame();
    } else if (UI_HouseMenu::Instance) {
        DD::Old("背包-打开宝箱");
        UI_HouseMenu::Instance->m_delChest();
    }
    // Keeps the closing action from running on the way to the chests. The other two still run in
    // Out, which is called directly, without the fade of _WaitClose.
    ActOut = nullptr;
    Out();
}

}  // namespace nv
