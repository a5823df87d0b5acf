#include "game/shop/windows/ViewTiny_TyrantGift.h"

#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/net/GoUtil.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftPurchase.h"

namespace nv {
namespace {

constexpr int kRow = 60;

// How many of `id` the newcomer product hands out: the count of the row's column that holds it; none for the
// rod, which comes one at its full durability.
int CountIn(const GiftData& row, std::string_view id) {
    for (const auto& [column, count] : {std::pair{&row.ItemLineId, row.ItemLineCount},
                                        {&row.ItemLureId, row.ItemLureCount},
                                        {&row.SweetOneId, row.SweetOneCount}}) {
        if (*column == id) return count;
    }
    return 0;
}

}  // namespace

NV_COMPONENT(ViewTiny_TyrantGift);

void ViewTiny_TyrantGift::OnCreate() {
    GiftPackWindow::OnCreate();
    m_btnBuy->onClick.Set(this, &ViewTiny_TyrantGift::Buy);
}

void ViewTiny_TyrantGift::Show(GiftStatisPlace type, bool isopenfromcallboard) {
    charging = PlaceName(type) + "Chaojidalibao";
    GoUtil::ChargingTable(charging, 1);
    m_level = UserInfo::UserData().Level();
    const GiftData* row = GameData::GetGiftData(kRow);
    if (!row) return Out();
    PlaceType = type;
    bFromCallBoard = isopenfromcallboard;
    OpenPopup();
    GoUtil::GiftStatis(ProductCollection::Product_NewHandGift(), PlaceName(type), 10);

    m_listItemData.clear();
    for (const char* id : arr_strGift) {
        StoreBaseItem item = StoreBaseItem::CreateStoreItemData(id);
        // The cell tells what the purchase delivers, not what the shop sells the item by.
        if (const int count = CountIn(*row, id); count > 0) item.m_nBuyAmount = count;
        m_listItemData.push_back(item);
        // The rod as it comes into the bag, with its own damage: a special repair that the player has
        // bought upgrades a rod of theirs, not the one in the pack.
        AddLarge(*m_grid, item, LocalizationFish::Get(id), nullptr, true, false, false, true, ItemShow::Gift);
    }

    // In every language the price that the sheet will charge, in yuan, which the server may set.
    ShowYuanPrices(GiftPriceData::GreenHandGift);
    m_grid->Reposition();
    CentreContents({m_grid});
}

void ViewTiny_TyrantGift::Buy() {
    GoUtil::ChargingTable(charging, 2);
    TPayMsg request;
    request.SetBuyRMB(GiftPriceData::GP(GiftPriceData::GreenHandGift, false));
    if (GiftPurchase::OnIos()) {
        request.m_strProductDesc = LocalizationFish::Get(ProductCollection::Product_NewHandGift());
        return GiftPurchase::PayOnIos(std::move(request), GiftPurchase::kIosSuperGift, 0);
    }
    request.m_strProductDesc = LocalizationFish::Get(ProductCollection::Product_NewHandGift());
    request.SetProductId(ProductCollection::Product_NewHandGift());
    HttpPaymentCtrl::Pay(std::move(request), PlaceName(PlaceType));
    GoUtil::GiftStatis(ProductCollection::Product_NewHandGift(), PlaceName(PlaceType), 20);
}

void ViewTiny_TyrantGift::End(bool& fromCallBoard) {
    m_bGiftBuy = true;
    fromCallBoard = bFromCallBoard;
    UserInfo::UserData().m_GiftBuy_FristGift = true;
    if (UISceneManager::IsInMain() && UI_HouseMenu::Instance) UI_HouseMenu::Instance->GiftRefresh();
    if (SingleView<ViewTiny_TyrantGift>::IsLifeOn()) SingleView<ViewTiny_TyrantGift>::Instance()->Close();
    UserInfo::Instance().firstInGame = false;
}

}  // namespace nv
