/*
 * Picks the fail gift for the player's level, shows its price and contents and starts its
 * purchase. Open checks the gift row and the kind of player; Fill then fixes the band in m_lv
 * together with the product and the price, and the buying steps work from those. Band 1 goes
 * through a payment request for money, the two upper bands through the base window's jewel
 * purchase. What must be known without the window, such as the success flags, is static.
 */
#include "game/shop/windows/ViewTiny_FailedChest.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/ItemTexts.h"
#include "game/net/GoUtil.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/ShopRecords.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailChestItem.h"

namespace nv {
namespace {

constexpr int kFirstBand = 1;
constexpr int kSecondBand = 16;
constexpr int kThirdBand = 31;
constexpr int kLargeCellsOfFirstBand = 3;
// Any value other than 1 and 16 gets the product of band 31, so pass only what BandOf returns.
const std::string& ProductOf(int band) {
    if (band == kFirstBand) return ProductCollection::Product_Jewel_Shibai1();
    return band == kSecondBand ? ProductCollection::Product_Jewel_Shibai16()
                               : ProductCollection::Product_Jewel_Shibai31();
}

}  // namespace

NV_COMPONENT(ViewTiny_FailedChest);

// Levels up to 15 give 1, levels 16 to 30 give 16, and 31 or more gives 31.
int ViewTiny_FailedChest::BandOf(int level) {
    if (level < kSecondBand) return kFirstBand;
    return level < kThirdBand ? kSecondBand : kThirdBand;
}

// Null tells the caller to fall back on the gift row, which is the only source for band 1. The
// pointer leads into the ActivityInfo instance, so use it at once and do not keep it.
const FailGiftData* ViewTiny_FailedChest::ServerPack(int band) {
    const Ref<ActivityInfo> info = ActivityInfo::Instance();
    if (band == kFirstBand || !UserInfo::Instance().bHaveGiftInfo || !info) return nullptr;
    const FailGiftData& pack = band == kSecondBand ? info->m_dataGift16 : info->m_dataGift31;
    // A pack without items or without a price would take jewels for nothing but gold.
    return !pack.m_listOfGiftData.empty() && pack.m_iNowPrice > 0 ? &pack : nullptr;
}

void ViewTiny_FailedChest::OnCreate() {
    GiftPackWindow::OnCreate();
    Instance = this;
    if (LocalizationFish::ELan() == Language::Lan_English) {
        m_OriginalPrice->SetFontSize(26);
        m_OriginalPrice->SetSpacing({2, 0});
    }
    m_btnBuy->onClick.Set(this, &ViewTiny_FailedChest::_OnJudge);
    HideFishBubbles();
}

void ViewTiny_FailedChest::Open(GiftStatisPlace type, bool bAutomatic) {
    charging = PlaceName(type) + "TuHao";
    // Reported before the checks below, so an opening that they refuse is counted too. The name
    // stays in the static for the second report in _OnJudge.
    GoUtil::ChargingTable(charging, 1);
    const GiftData* row = GameData::GetGiftData(BandOf(UserInfo::UserData().Level()));
    // Fill and BuyWithJewels dereference the band's row without a test of their own and rely on
    // this one.
    if (!row || !WexoUtil::GiftCompareToUser(*row)) return Out();
    if (UserInfo::Instance().NonePayUser(bAutomatic)) {
        // This place is not among those OpensUnasked accepts, so the other window still compares
        // its own row with the player and may decline as well. It is told that it comes from the
        // call board whatever `bAutomatic` says.
        SingleView<ViewTiny_ExperienceGift>::Instance()->Show(GiftStatisPlace::CallBoradAutoShow, true);
        return Out();
    }
    bFromCallBoard = bAutomatic;
    PlaceType = type;
    // When it is already running, only the place and the call board flag change; the popup is not
    // opened a second time.
    if (!Running()) OpenPopup();
}

void ViewTiny_FailedChest::OnStart() {
    Fill();
}

// Settles m_lv, m_strGiftProduct and m_iRealPrice for the purchase. The buying steps do not look
// at the level or the server's pack again, so what the player sees is what is priced, even if
// either changes while the window is open.
void ViewTiny_FailedChest::Fill() {
    m_lv = BandOf(UserInfo::UserData().Level());
    m_sprTitleBg->SetSprite(m_lv == kFirstBand    ? TU_HAO_BG_03
                            : m_lv == kSecondBand ? TU_HAO_BG_02
                                                  : TU_HAO_BG_01);
    m_lblTitle->SetText(LocalizationFish::Get(m_lv == kFirstBand    ? "_FailChest_ProductTitle1"
                                              : m_lv == kSecondBand ? "_FailChest_ProductTitle2"
                                                                    : "_FailChest_ProductTitle3"));
    const GiftData& row = *GameData::GetGiftData(m_lv);
    m_strGiftProduct = ProductOf(m_lv);
    if (m_lv == kFirstBand) {
        // In every language what the sheet will charge, in yuan, which the server may set.
        ShowYuanPrices(GiftPriceData::FailedGift);
        ShowRowContents(row);
    } else {
        const FailGiftData* pack = ServerPack(m_lv);
        // Zero stands for "no server pack" and makes BuyWithJewels charge the row's PriceRatio,
        // the figure shown below in that case. It cannot be mistaken for a real price, since
        // ServerPack rejects a pack whose price is not above zero.
        m_iRealPrice = pack ? pack->m_iNowPrice : 0;
        const int old = pack ? pack->m_iOldPrice : row.Price;
        ShowPrices(OldPriceInJewels(old), Format("{0}", pack ? pack->m_iNowPrice : row.PriceRatio), "钻");
        if (m_Unit) m_Unit->SetText(LocalizationFish::Get("_Gift_JewelUnit"));
        if (pack) {
            ShowServerContents(*pack);
        } else {
            ShowRowContents(row);
        }
        // The gold comes from the row even when the server sent the other contents, and
        // BuyWithJewels passes on the same amount. It is listed after the calls above because each
        // of them begins by clearing m_listItemData.
        ListGold(row.ItemGoldCount);
    }
    MakeCells();
    DataEyeSDK::OnEvent("失败礼包", Format("{0}级失败礼包弹出", m_lv));
    if (!m_strGiftProduct.empty()) GoUtil::GiftStatis(m_strGiftProduct, PlaceName(PlaceType), 10);
}

void ViewTiny_FailedChest::ShowRowContents(const GiftData& row) {
    m_listItemData.clear();
    const auto add = [this](std::optional<StoreBaseItem> item) {
        if (item) m_listItemData.push_back(std::move(*item));
    };
    // The order of the calls is the order of the cells. In band 1 the first three in the list get
    // the large cells, normally the rod, the line and the lure; if Content gives nothing for one
    // of them, the next item moves up into a large cell.
    if (m_lv == kFirstBand) {
        add(Content(PropType::PT_Rod, row.ItemRodId));
        add(Content(PropType::PT_Line, row.ItemLineId, row.ItemLineCount));
        add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
        add(Content(PropType::PT_Other, row.SweetOneId, row.SweetOneCount));
        add(Content(PropType::PT_Other, row.SweetTwoId, row.SweetTwoCount));
        add(Content(PropType::PT_Other, row.ItemKeyId, row.ItemKeyCount));
    } else {
        add(Content(PropType::PT_Rod, row.ItemRodId));
        add(Content(PropType::PT_Reel, row.ItemReelId));
        add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
        add(Content(PropType::PT_Line, row.ItemLineId, row.ItemLineCount));
    }
}

void ViewTiny_FailedChest::ShowServerContents(const FailGiftData& pack) {
    m_listItemData.clear();
    for (const FailGiftItemData& entry : pack.m_listOfGiftData) {
        std::optional<StoreBaseItem> item = Content(entry.m_typeProp, entry.m_strItemIdx, entry.m_iItemCnt);
        if (!item) {
            // One unknown item does not spoil the pack: it is logged and left out, and the rest is
            // still shown.
            Log::Warning("The fail gift of band {0} names {1}, which the catalogue does not hold", m_lv,
                         entry.m_strItemIdx);
            continue;
        }
        m_listItemData.push_back(std::move(*item));
    }
}

void ViewTiny_FailedChest::MakeCells() {
    for (std::size_t i = 0; i < m_listItemData.size(); ++i) {
        const StoreBaseItem& item = m_listItemData[i];
        // With six items in band 1, indexes 0 to 2 become large cells and 3 to 5 small ones. In
        // the upper bands the position does not count and only gold is small. Gold is small in
        // every band, even among the first three.
        if ((m_lv == kFirstBand && i >= kLargeCellsOfFirstBand) || IsGold(item)) {
            AddSmall(*m_gridItem, item);
            continue;
        }
        AddLarge(*m_grid, item, LocalizationFish::Get(item.m_strPropID), nullptr, true, true, false, true,
                 ItemShow::Gift);
    }
    m_grid->Reposition();
    m_gridItem->Reposition();
    CentreContents({m_grid, m_gridItem});
}

void ViewTiny_FailedChest::_OnJudge() {
    GoUtil::ChargingTable(charging, 2);
    DataEyeSDK::OnEvent("失败礼包", Format("{0}级失败礼包点击购买按钮", m_lv));
    const SaveData_UserInfo& data = UserInfo::UserData();
    // Tested before either way of paying, so that a full bag starts no purchase. As many entries
    // as slots already counts as full.
    if (static_cast<int>(data.m_listProp.size()) >= data.m_nBagSlot) {
        SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
        return;
    }
    // From here on only band 1 is left, the one that is paid with money.
    if (m_lv != kFirstBand) return BuyWithJewels();

    TPayMsg request;
    request.SetBuyRMB(GiftPriceData::GP(GiftPriceData::FailedGift, false));
    request.m_strProductDesc = LocalizationFish::Get(m_strGiftProduct);
    // On iOS the product travels beside the request as kIosFailGift; elsewhere the request itself
    // must carry the product id and the payment type, which are set further down.
    if (GiftPurchase::OnIos()) {
        GiftPurchase::PayOnIos(std::move(request), GiftPurchase::kIosFailGift, 7);
        GoUtil::GiftStatis(m_strGiftProduct, PlaceName(PlaceType), 20);
        return;
    }
    request.m_nPayType = 7;
    request.SetProductId(m_strGiftProduct);
    request.m_strProductDesc = LocalizationFish::Get(m_strGiftProduct);
    HttpPaymentCtrl::Pay(std::move(request), PlaceName(PlaceType));
    GoUtil::GiftStatis(m_strGiftProduct, PlaceName(PlaceType), 20);
}

void ViewTiny_FailedChest::BuyWithJewels() {
    const GiftData& row = *GameData::GetGiftData(m_lv);
    const int price = m_iRealPrice != 0 ? m_iRealPrice : row.PriceRatio;
    const std::string statistic = m_lv == kSecondBand ? "gift_failed_16_olV2" : m_strGiftProduct;
    // The balance is compared here only for the statistic and for m_bGiftBuy; the base purchase is
    // called either way. A balance equal to the price is enough.
    const bool enough = UserInfo::UserData().Jewel() >= price;
    GoUtil::GiftStatis(statistic, PlaceName(PlaceType), enough ? 31 : 32);
    if (enough) m_bGiftBuy = true;
    // Plain copies for the callback below. It captures these and no `this`, so it does not depend
    // on the window still existing when it runs.
    const int band = m_lv;
    const int gold = row.ItemGoldCount;
    GiftPackWindow::BuyWithJewels(
        price, gold,
        [band, price, gold] {
            UmengSDK::UseVirtualMoney("BuyFailGiftBag_jewel", 1, price);
            UmengSDK::GetVirtualProp("金币", gold, 0, VirMoneySource::giftbox);
            // Only the two upper bands come here, as _OnJudge sends band 1 to the payment, so
            // whatever is not band 31 is band 16.
            SaveData_UserInfo& user = UserInfo::UserData();
            (band == kThirdBand ? user.m_bGiftBuy_GameFail_31 : user.m_bGiftBuy_GameFail_16) = true;
            bBuySuccess = true;
        },
        bFromCallBoard);
}

void ViewTiny_FailedChest::End(bool& fromCallBoard) {
    bBuySuccess = true;
    fromCallBoard = bFromCallBoard;
    // Set before the buttons are refreshed and before the save, so that both work with the pack
    // already marked as bought.
    UserInfo::UserData().m_bGiftBuy_GameFail_1 = true;
    RefreshGiftButtons();
    if (SingleView<ViewTiny_FailedChest>::IsLifeOn()) SingleView<ViewTiny_FailedChest>::Instance()->Close();
    UserInfo::SaveNow("");
    UserInfo::Instance().firstInGame = false;
}

}  // namespace nv
