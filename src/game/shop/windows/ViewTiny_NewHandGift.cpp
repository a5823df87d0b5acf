/*
 * Shows the contents of one gift row and starts its purchase. Show decides whether the window may
 * open at all, Fill lists the items, and Buy goes to the iOS payment, the test delivery or
 * HttpPaymentCtrl. End is static and works without an open window: it marks the gift as bought,
 * refreshes the house menu and closes the window if there is one. It reads the static
 * bFromCallBoard, which Show has set.
 */
#include "game/shop/windows/ViewTiny_NewHandGift.h"

#include <utility>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/net/GoUtil.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"

namespace nv {
namespace {

constexpr int kRow = 60;
constexpr int kLargeCells = 3;
constexpr int kPayPoint = 13;

}  // namespace

NV_COMPONENT(ViewTiny_NewHandGift);

void ViewTiny_NewHandGift::OnCreate() {
    GiftPackWindow::OnCreate();
    m_btnBuy->onClick.Set(this, &ViewTiny_NewHandGift::Buy);
}

void ViewTiny_NewHandGift::Show(GiftStatisPlace type, bool fromCallBoard) {
    const GiftData* row = GameData::GetGiftData(kRow);
    // This check also serves Fill, which dereferences the same row without testing it. Fill must
    // therefore run only after it.
    if (!row || !WexoUtil::GiftCompareToUser(*row)) return Out();
    bFromCallBoard = fromCallBoard;
    // Such a user gets the experience gift window in place of this one. The static flag has
    // already been set by then.
    if (UserInfo::Instance().NonePayUser(fromCallBoard)) {
        SingleView<ViewTiny_ExperienceGift>::Instance()->Show(GiftStatisPlace::CallBoradAutoShow, true);
        return Out();
    }
    PlaceType = type;
    OpenPopup();
    GoUtil::GiftStatis(ProductCollection::Product_NewHandGift(), PlaceName(type), 10);
    Fill();
}

// What the newcomer product delivers: the items of the super gift, which is the same product.
void ViewTiny_NewHandGift::Fill() {
    const GiftData& row = *GameData::GetGiftData(kRow);
    ShowYuanPrices(GiftPriceData::GreenHandGift);
    // Without this, a second Show would list the contents twice.
    m_listItemData.clear();
    // A content that gives no item is left out and the later ones move up. Without the line, the
    // lure and the fourth content take places 1 and 2, so both get large cells and the small grid
    // stays empty.
    const auto add = [this](std::optional<StoreBaseItem> item) {
        if (item) m_listItemData.push_back(std::move(*item));
    };
    add(Content(PropType::PT_Rod, row.ItemRodId));
    add(Content(PropType::PT_Line, row.ItemLineId, row.ItemLineCount));
    add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
    add(Content(PropType::PT_Other, row.SweetOneId, row.SweetOneCount));
    for (std::size_t i = 0; i < m_listItemData.size(); ++i) {
        const StoreBaseItem& item = m_listItemData[i];
        if (i < kLargeCells) {
            // The rod's own damage, as it comes into the bag.
            AddLarge(*m_grid, item, LocalizationFish::Get(item.m_strPropID), nullptr, true, false, false,
                     true, ItemShow::Gift);
        } else {
            AddSmall(*m_gridItem, item);
        }
    }
    m_grid->Reposition();
    m_gridItem->Reposition();
    // Centring comes after both grids are laid out, since it works on their final arrangement.
    CentreContents({m_grid, m_gridItem});
}

void ViewTiny_NewHandGift::Buy() {
    TPayMsg request;
    request.m_strProductDesc = "新手礼包";
    request.SetBuyRMB(GiftPriceData::GP(GiftPriceData::GreenHandGift, false));
    // The iOS path leaves here with only the description and price set, before the pay point, the
    // product id and the statistics call at the end.
    if (GiftPurchase::OnIos())
        return GiftPurchase::PayOnIos(std::move(request), GiftPurchase::kIosSuperGift, 6);
    request.m_nPayType = kPayPoint;
    request.SetProductId(ProductCollection::Product_NewHandGift());
    // A test build delivers at once, paying nothing.
    if (BetaMode::IsBeta) {
        PreStart::GoCoroutine(FaHuoXiTong::GivePayResult(ProductCollection::Product_NewHandGift(), ""));
    } else {
        HttpPaymentCtrl::Pay(std::move(request), PlaceName(PlaceType));
    }
    GoUtil::GiftStatis(ProductCollection::Product_NewHandGift(), PlaceName(PlaceType), 20);
}

// The parameter is an output: the caller's value is overwritten with what the last Show was given.
void ViewTiny_NewHandGift::End(bool& fromCallBoard) {
    m_bGiftBuy = true;
    fromCallBoard = bFromCallBoard;
    UserInfo::UserData().m_GiftBuy_FristGift = true;
    // The bought mark is set before this, so the menu can already take it into account. The menu
    // is touched only in the main scene and only if it exists.
    if (UISceneManager::IsInMain() && UI_HouseMenu::Instance) UI_HouseMenu::Instance->GiftRefresh();
    if (SingleView<ViewTiny_NewHandGift>::IsLifeOn()) SingleView<ViewTiny_NewHandGift>::Instance()->Close();
    UserInfo::Instance().firstInGame = false;
}

}  // namespace nv
