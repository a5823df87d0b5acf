/*
 * Offers the next bag extension and carries out its purchase. OnShow looks up the table row for
 * the current slot count, Init fills the texts and m_request from it, and ShowHalfPrice then
 * overrides both while the event is on. Either confirm button sends m_request through _OnJudge,
 * whose callback closes the window and leaves the outcome to AnnounceResult. The treasure chest's
 * model is brought back when the player closes the window or a follow-up dialog.
 */
#include "game/items/windows/ViewTiny_BuyBag.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/activities/TimedEvents.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

constexpr int kDepth = 37;

bool IsHalfPrice() {
    // The event counts as running while the home menu's btnC is active. Without a home menu the
    // full price applies.
    return UI_HouseMenu::Instance && UI_HouseMenu::Instance->btnC->GetNode().IsActive();
}

// The chest's model is drawn over all popups, so it is hidden while they are up.
void ShowChest(bool shown) {
    // In other scenes there is no chest to handle, so callers need not check for one.
    if (!UISceneManager::IsTreasureChest()) return;
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Instance();
    if (shown) {
        chest->Show3DCamera(false);
    } else {
        chest->Hide3DCamera();
    }
}

void AnnounceSlots(const ReqData_TradeIn& request) {
    // A gold price below 1 means that the slots were paid for in jewels.
    if (request.m_iGoldPrice < 1) {
        UmengSDK::UseVirtualMoney(UmengSDK::intensify_bag_jewel, 1, request.m_iJewelPrice);
    } else {
        UmengSDK::UseVirtualMoney(UmengSDK::intensify_bag_coin, 1, request.m_iGoldPrice);
    }
    DD::Old("背包不足—成功购买新的背包");
    // The bag window is refreshed only if it or the store is open, so that the new slots appear
    // there.
    if (UISceneManager::IsBagOrStore()) ViewTiny_Bag::Instance()->RefreshCurrent();
    ViewTiny_Common::InstantiateSimple("_Shop_BuyBagSuccess", [] { ShowChest(true); });
}

void AnnounceResult(const ReqData_TradeIn& request, const ResData_TradeIn& result) {
    if (!result.IsCodeFail()) {
        AnnounceSlots(request);
    } else if (result.IsCodeEqual(StandardMsg::Code_TradeEnoughJewel)) {
        ShowChest(false);
        // Passes on what is missing: a price of 50 with 30 jewels in hand gives 20.
        ViewTiny_Common::FastType_NotEnoughCash(request.m_iJewelPrice - UserInfo::UserData().Jewel(),
                                                [] { ShowChest(true); });
    } else if (result.IsCodeEqual(StandardMsg::Code_TradeEnoughGold)) {
        // A failure with any code other than these two passes without a message.
        PreStart::WeXo_GoldMark();
    }
}

}  // namespace

NV_COMPONENT(ViewTiny_BuyBag);

void ViewTiny_BuyBag::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_BuyBag::_OnClose);
    m_btnFalse->onClick.Set(this, &ViewTiny_BuyBag::_OnClose);
    m_btnJudge->onClick.Set(this, &ViewTiny_BuyBag::_OnJudge);
    m_btnyjgm->onClick.Set(this, &ViewTiny_BuyBag::_OnJudge);
}

void ViewTiny_BuyBag::OnShow() {
    // No row means that there is no further extension: the offer gives way to the text for a
    // full-size bag, and m_request is not filled.
    const InvenExtendData* row = GameData::GetBuySlot(UserInfo::UserData().m_nBagSlot);
    m_offer->SetActive(row != nullptr);
    m_TextMax->SetActive(row == nullptr);
    if (row) Init(*row);
    // Has to follow Init, whose jewel price and labels it overwrites.
    if (row && IsHalfPrice()) ShowHalfPrice(*row);
    ViewEffectCtrl::Show_TinyA1(this);
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_BuyBag::Init(const InvenExtendData& row) {
    m_request.m_strTradeType = StandardMsg::Evt_Trade_ExtensionBag;
    m_request.m_strItemID = row.m_strID;
    m_request.m_iJewelPrice = row.m_iCashPrice;
    m_request.m_iGoldPrice = row.m_iGoldPrice;
    m_lblCurrNum->SetText(Format("{0}", row.m_iBeforeBagSize));
    m_lblChangeNum->SetText(Format("{0}", row.m_iAfterBagSize));
    m_lblBuyPrice->SetText(Format("{0}", row.m_iCashPrice));
    m_lblMyBagQustion->SetText(LocalizationFish::Get("*B1_BuyBag_sure", UserInfo::SlotSizeMax));
}

void ViewTiny_BuyBag::ShowHalfPrice(const InvenExtendData& row) {
    // Whole-number division drops the remainder, so 25 becomes 12. The price is changed in
    // m_request itself, because both confirm buttons send that.
    m_request.m_iJewelPrice = row.m_iCashPrice / 2;
    m_btnFalse->GetNode().SetActive(false);
    m_btnJudge->GetNode().SetActive(false);
    m_1212->SetActive(true);
    m_lblChargePrice->SetText("[00DBC9]" + LocalizationFish::Get("半价"));
    m_yuanjia->SetText(Format("{0}", row.m_iCashPrice));
    m_lblBuyPrice->SetText(Format("[FFA400]{0}", m_request.m_iJewelPrice));
    m_lblCurrDesc->SetKey("(当前背包数)");
    m_lblChangeDesc->SetKey("(半价扩充后)");

    // These dates are only displayed; whether the price is halved depends on IsHalfPrice alone.
    const DateTime start = TimedEvents::BuyBag.startTime;
    const DateTime end = TimedEvents::BuyBag.endTime;
    m_time->SetText(LocalizationFish::Get("活动时间 :  {0}.{1}~{2}.{3}", start.Month(), start.Day(),
                                          end.Month(), end.Day()));
}

void ViewTiny_BuyBag::_OnJudge() {
    // The request is copied because the window is destroyed on closing, yet AnnounceResult still
    // needs the prices afterwards. The reference to the window is tested before use.
    const auto onResult = [self = Ref<ViewTiny_BuyBag>(this),
                           request = m_request](const ResData_TradeIn& result) {
        // Uses Close rather than _OnClose, which would show the chest again underneath the dialog
        // that follows.
        if (self) self->Close();
        AnnounceResult(request, result);
    };
    StandardTrade::Instance()->Judge_BuyItem(m_request, false, onResult);
}

void ViewTiny_BuyBag::_OnClose() {
    ShowChest(true);
    Close();
}

void ViewTiny_BuyBag::Close() {
    CloseAct();
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_BuyBag::In() {
    IView_Tiny::In();
    SetPanelDepth(kDepth);
}

}  // namespace nv
