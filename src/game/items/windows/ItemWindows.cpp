/*
 * Builds trade requests and the dialogs that offer them, sends charged trades to the server and
 * turns a refused one into a message. The request ties these together: it carries the price that
 * is charged, and ShowShortage reads that price again to tell how much is missing. Nothing is kept
 * here between calls. The callbacks are captured by value, because they run after the function
 * that took them has returned.
 */
#include "game/items/windows/ItemWindows.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/platform/DataCollect.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv::ItemWindows {

using Answer = ViewTiny_ShopBuy::ButtonType;
using Buttons = ViewTiny_ShopBuy::BtnTypeWithGroup;

void Play(UI_SOUND sound) {
    VoiceCtrl_UI::Instance()->PlayUISound(sound);
}

void ReportUpgradeStep(const StoreBaseItem& item, std::string_view step) {
    // Level 15 still reports as 1, level 30 as 16, and level 31 opens the last band.
    const int band = item.m_nLv > 30 ? 31 : item.m_nLv > 15 ? 16 : 1;
    DD::L("强化功能", Format("{0}级{1}", band, step));
}

void ShowLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines, Color color) {
    // The loop runs over the labels, so surplus lines are dropped: five lines for three labels
    // show the first three.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetText(i < lines.size() ? lines[i] : "");
        labels[i]->SetColor(color);
    }
}

bool ShowShortage(const ReqData_TradeIn& request, const ResData_TradeIn& result) {
    // Whatever the names of these two codes suggest, both are handled as too little of the
    // currency.
    if (result.IsCodeEqual(StandardMsg::Code_TradeEnoughJewel)) {
        DD::Old("钻石—自动弹出");
        // The window gets the missing amount: a price of 120 with 50 in hand passes 70.
        ViewTiny_Common::FastType_NotEnoughCash(request.m_iJewelPrice - UserInfo::UserData().Jewel());
        return true;
    }
    if (result.IsCodeEqual(StandardMsg::Code_TradeEnoughGold)) {
        DD::Old("金币—自动弹出");
        ViewTiny_Common::FastType_NotEnoughGold();
        DD::Old("进入商城--金币");
        return true;
    }
    return false;
}

void View_BuyFail(const ReqData_TradeIn& request, const ResData_TradeIn& result) {
    if (!ShowShortage(request, result)) ViewTiny_Common::InstantiateSimple("_BuyFail");
}

int Reduced(int price, float factor) {
    // At a factor of 0.8 a price of 99 gives 79.2 and becomes 80, and a price of 1 stays 1 instead
    // of falling to nothing.
    return CeilToInt(static_cast<float>(price) * factor);
}

void ReportCoupon(const std::string& type, const std::string& id, bool withGold, float fullPrice,
                  float factor) {
    // The factor is reported in tenths, so 0.8 goes out as 8.
    DataCollect::_CouponUse(type, id, LocalizationFish::Get(id), withGold ? "gold" : "jewel",
                            Format("{0}", fullPrice), Format("{0}", factor * 10), "无");
}

void TradeWithServer(const ReqData_TradeIn& request, bool upgradeSuccess, DataEyeSDKType source,
                     Callback<ResData_TradeIn> onResult) {
    // The flag is static, so what an earlier trade left in it is cleared before the new one
    // starts.
    StandardTrade::IsReceiveErr = false;
    // Raised before the trade starts, so that an answer that comes at once finds the spinner up
    // and can take it down.
    ViewMask::LockCircle(true);
    const auto answer = [onResult](const ResData_TradeIn& result) {
        // The end of an upload takes the spinner down by itself.
        const bool uploaded =
            !result.IsCodeFail() || result.IsCodeEqual(ResData_TradeIn::ReturnCode_Fail_Upload);
        // Comes before onResult, so a message shown there appears after the spinner has been
        // released.
        if (!uploaded) ViewMask::LockCircle(false);
        onResult(result);
    };
    StandardTrade::Instance()->Judge_BuyItem(request, upgradeSuccess, answer, source);
}

ReqData_TradeIn PurchaseRequest(const StoreBaseItem& item, bool withGold) {
    ReqData_TradeIn request;
    request.m_strTradeType = StandardMsg::Evt_Trade_BuyItem;
    request.m_strItemID = item.m_strPropID;
    request.m_nItemUID = item.m_nPropUID;
    request.m_iItemCount = item.m_nBuyAmount;
    // The request carries one currency and has 0 for the other, even when the item has both
    // prices.
    request.m_iGoldPrice = withGold ? item.m_nGoldPrice : 0;
    request.m_iJewelPrice = withGold ? 0 : item.m_nJewelPrice;
    return request;
}

ReqData_TradeIn RepairRequest(const StoreBaseItem& item) {
    ReqData_TradeIn request;
    request.m_strTradeType = StandardMsg::Evt_Trade_RapairItem;
    request.m_strItemID = item.m_strPropID;
    request.m_nItemUID = item.m_nPropUID;
    // For a repair the count field holds the full durability, not a number of items.
    request.m_iItemCount = item.m_nMaxNaiJiu;
    request.m_iGoldPrice = item.m_nAllPriceGoldFix;
    return request;
}

Ref<ViewTiny_ShopBuy> NewDialog(const StoreBaseItem& item, std::string_view title) {
    const Ref<ViewTiny_ShopBuy> dialog = ViewTiny_ShopBuy::Instantiate();
    dialog->SetTitleName(title);
    dialog->SetIcon(item.m_strTuBiao);
    dialog->SetGrade(item.m_nGrade);
    return dialog;
}

Ref<ViewTiny_ShopBuy> NewBuyMoreDialog(const StoreBaseItem& item) {
    const Ref<ViewTiny_ShopBuy> dialog = NewDialog(item, "_BuyContinue");
    dialog->SetItemCount(Format("x{0}", item.m_nBuyAmount));
    dialog->SetContentsText(LocalizationFish::Get("*B1_BuyItemQuesting", item.m_strQuanCheng,
                                                  StoreInfo::GradeColorOnBrightStr(item.m_nGrade)));
    const bool forGold = item.m_nGoldPrice > 0;
    const bool forJewels = item.m_nJewelPrice > 0;
    if (forGold) dialog->SetGoldPrice(item.m_nGoldPrice);
    if (forJewels) dialog->SetCashPrice(item.m_nJewelPrice);
    // Gold 500 and jewels 0 give OnlyGold, 500 and 20 give Between, 0 and 20 give OnlyCash. An
    // item with neither price also ends at OnlyGold, with no price set.
    dialog->BtnGroupType(!forJewels ? Buttons::OnlyGold : forGold ? Buttons::Between : Buttons::OnlyCash);
    return dialog;
}

Ref<ViewTiny_ShopBuy> NewRepairDialog(const StoreBaseItem& item) {
    const Ref<ViewTiny_ShopBuy> dialog = NewDialog(item, "_Shop_Repair");
    dialog->SetGoldPrice(item.m_nAllPriceGoldFix);
    dialog->BtnGroupType(Buttons::OnlyGold);
    return dialog;
}

void Confirm(Ref<ViewTiny_ShopBuy> dialog, Action onConfirm) {
    dialog->ActJudge = [dialog, onConfirm](Answer answer) {
        // Confirming doesn't close the dialog, so onConfirm has to do that if it should go.
        if (answer == Answer::UseGold) return onConfirm();
        dialog->CloseAct();
    };
    dialog->Show();
}

void OfferForSale(Ref<ViewTiny_ShopBuy> dialog, Callback<bool> onBuy) {
    dialog->ActJudge = [dialog, onBuy](Answer answer) {
        // Gold passes true and jewels pass false. An answer that is neither a purchase nor Close
        // does nothing.
        if (answer == Answer::UseCash || answer == Answer::UseGold) onBuy(answer == Answer::UseGold);
        if (answer == Answer::Close) dialog->CloseAct();
    };
    dialog->Show();
}

}  // namespace nv::ItemWindows
