/*
 * Sells one of two packs, chosen by the player's level: the first for money through a payment, the
 * second for jewels. Show takes the level once, picks the gift row and its prices, opens the popup
 * and has Fill list the contents. The buy button goes through _SureClick, which follows the same
 * level. A paid pack is marked as bought in End, a jewel pack in the callback of BuyWithJewels.
 */
#include "game/shop/windows/ViewTiny_TengLongGift.h"

#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/windows/ViewTiny_SpecialRepairs.h"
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

constexpr int kFirstRow = 33;
constexpr int kSecondRow = 34;
// Both tops are inclusive: level 15 still gets the first pack, 16 to 30 get the second, and 31
// gets none.
constexpr int kFirstBandTop = 15;
constexpr int kSecondBandTop = 30;
constexpr int kPayPoint = 8;

}  // namespace

NV_COMPONENT(ViewTiny_TengLongGift);

int ViewTiny_TengLongGift::SecondGiftPrice() {
    // Rounds to the nearest whole jewel; in the default rounding mode a half goes to the even
    // number, so 12.6 becomes 13 and 12.5 becomes 12.
    return static_cast<int>(std::nearbyint(GiftPriceData::GP(GiftPriceData::TengLongGiftTwo, false)));
}

void ViewTiny_TengLongGift::OnCreate() {
    GiftPackWindow::OnCreate();
    m_btnBuy->onClick.Set(this, &ViewTiny_TengLongGift::_SureClick);
    HideFishBubbles();
}

void ViewTiny_TengLongGift::Show(GiftStatisPlace type, bool isFromCallBorad) {
    // Kept for the later click, so that both steps are reported under the same place: 1 here and 2
    // in _SureClick.
    charging = PlaceName(type) + "TengLong";
    GoUtil::ChargingTable(charging, 1);
    // Stored once, so that prices, contents and purchase agree even if the player's level changes
    // while the window is open.
    m_level = UserInfo::UserData().Level();
    const bool first = m_level <= kFirstBandTop;
    // Above the second band there is no row at all, and the test below then closes the window
    // before anything is filled in.
    const GiftData* row =
        m_level <= kSecondBandTop ? GameData::GetGiftData(first ? kFirstRow : kSecondRow) : nullptr;
    if (!row || !WexoUtil::GiftCompareToUser(*row)) return Out();

    if (first) {
        // In every language the price that the sheet will charge, in yuan.
        ShowYuanPrices(GiftPriceData::TengLongGift);
        m_sprTitleBg->SetSprite(TENG_LONG_BG_01);
    } else {
        // The server's price as sent, which may come after the window opened; the purchase takes it rounded
        // to whole jewels.
        ShowJewelPrices(GiftPriceData::TengLongGiftTwo);
        m_sprTitleBg->SetSprite(TENG_LONG_BG_02);
        m_lblTitle->SetText(LocalizationFish::Get("_Gift_TengLongTwo"));
    }

    // The purchase happens after this call has returned, so the place and the origin are kept for
    // its reports and for the way back.
    PlaceType = type;
    bFromCallBoard = isFromCallBorad;
    OpenPopup();
    GoUtil::GiftStatis(
        first ? ProductCollection::Product_Gift_TengLong() : ProductCollection::Product_Gift_TengLongTwo(),
        PlaceName(type), 10);
    Fill(*row);
}

void ViewTiny_TengLongGift::Fill(const GiftData& row) {
    // Cleared first, so that filling again does not list the goods twice.
    m_listItemData.clear();
    // Content may give nothing, and such a column is simply left out. The order of the calls is
    // the order in the list.
    const auto add = [this](std::optional<StoreBaseItem> item) {
        if (item) m_listItemData.push_back(std::move(*item));
    };
    if (m_level <= kFirstBandTop) {
        add(Content(PropType::PT_Rod, row.ItemRodId));
        add(Content(PropType::PT_Reel, row.ItemReelId));
        add(Content(PropType::PT_Other, row.ItemGoldId, row.ItemGoldCount));
        add(Content(PropType::PT_Line, row.ItemLineId, row.ItemLineCount));
        add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
        add(Content(PropType::PT_Other, row.SweetOneId, row.SweetOneCount));
        add(Content(PropType::PT_Other, row.SweetTwoId, row.SweetTwoCount));
        add(Content(PropType::PT_Other, row.ItemKeyId, row.ItemKeyCount));
    } else {
        // This row keeps lures in its key and gold columns.
        add(Content(PropType::PT_Rod, row.ItemRodId));
        add(Content(PropType::PT_Reel, row.ItemReelId));
        add(Content(PropType::PT_Lure, row.ItemKeyId, row.ItemKeyCount));
        add(Content(PropType::PT_Lure, row.ItemGoldId, row.ItemGoldCount));
        add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
        add(Content(PropType::PT_Other, row.SweetOneId, row.SweetOneCount));
        add(Content(PropType::PT_Other, row.SweetTwoId, row.SweetTwoCount));
        add(Content(PropType::PT_Line, row.ItemLineId, row.ItemLineCount));
        // The count used above for a lure is listed as gold as well, matching what BuyWithJewels
        // passes on.
        ListGold(row.ItemGoldCount);
    }
    for (const StoreBaseItem& item : m_listItemData) {
        // Rods and reels go to the grid of large cells, everything else to the small one.
        if (item.IsRodOrReel()) {
            // The gear as it comes into the bag, with its own damage: a special repair that the player has
            // bought upgrades a rod of theirs, not the one in the pack.
            AddLarge(*m_gridRodReel, item, LocalizationFish::Get(item.m_strPropID), nullptr, true, false,
                     false, true, ItemShow::Gift);
        } else {
            AddSmall(*m_gridItem, item);
        }
    }
    // Both grids are laid out once all their cells are in, and before the two are centred
    // together.
    m_gridRodReel->Reposition();
    m_gridItem->Reposition();
    CentreContents({m_gridRodReel, m_gridItem});
}

void ViewTiny_TengLongGift::_SureClick() {
    GoUtil::ChargingTable(charging, 2);
    // Show offers nothing above this level, so there is nothing to buy either.
    if (m_level > kSecondBandTop) return;
    if (m_level > kFirstBandTop) return BuyWithJewels();
    TPayMsg request;
    request.SetBuyRMB(GiftPriceData::GP(GiftPriceData::TengLongGift, false));
    // On iOS the request leaves here with that platform's own product, before the description,
    // product id and pay type below are set.
    if (GiftPurchase::OnIos())
        return GiftPurchase::PayOnIos(std::move(request), GiftPurchase::kIosTengLongGift, 9);
    request.m_strProductDesc = LocalizationFish::Get(ProductCollection::Product_Gift_TengLong());
    request.SetProductId(ProductCollection::Product_Gift_TengLong());
    request.m_nPayType = kPayPoint;
    HttpPaymentCtrl::Pay(std::move(request), PlaceName(PlaceType));
    // Reported as soon as Pay returns; it is End that marks the pack as bought.
    GoUtil::GiftStatis(ProductCollection::Product_Gift_TengLong(), PlaceName(PlaceType), 20);
}

void ViewTiny_TengLongGift::BuyWithJewels() {
    // Show closes the window when this row is missing, so a click can rely on it being there.
    const GiftData& row = *GameData::GetGiftData(kSecondRow);
    // The rounded price, which can differ from the unrounded one on display: 12.6 is charged as
    // 13.
    const int price = SecondGiftPrice();
    GoUtil::GiftStatis(ProductCollection::Product_Gift_TengLongTwo(), PlaceName(PlaceType), 34);
    // Row 34's gold column holds a lure, and its count is paid as gold too.
    GiftPackWindow::BuyWithJewels(
        price, row.ItemGoldCount,
        [] {
            // Set only when the callback runs, so until then the pack does not count as bought.
            UserInfo::UserData().m_bTengLongTwoGift = true;
            bBuySuccess = true;
        },
        bFromCallBoard);
}

void ViewTiny_TengLongGift::End(bool& fromCallBoard, const std::string&) {
    bBuySuccess = true;
    // Hands the stored origin back through the caller's reference.
    fromCallBoard = bFromCallBoard;
    // Set before the buttons are refreshed and the data is saved, so both work with the pack
    // already bought.
    UserInfo::UserData().m_bTengLongGift = true;
    RefreshGiftButtons();
    // The window may be gone by the time a payment finishes, so it is closed only if it is still
    // alive.
    if (SingleView<ViewTiny_TengLongGift>::IsLifeOn()) SingleView<ViewTiny_TengLongGift>::Instance()->Close();
    UserInfo::SaveNow("");
    UserInfo::Instance().firstInGame = false;
}

void ViewTiny_TengLongGift::SpecialRepairsShow() {
    const GeneralProp* rod = ViewTiny_SpecialRepairs::LastOwned(kRod);
    const GeneralProp* reel = ViewTiny_SpecialRepairs::LastOwned(kReel);
    // Goes on if at least one of the two has a record whose count is below 1. A null record does
    // not count: no rod record and a reel with count 1 return here, while a rod with count 0 opens
    // the window.
    if (!(rod && rod->m_nCount < 1) && !(reel && reel->m_nCount < 1)) return;
    const auto window = SingleView<ViewTiny_SpecialRepairs>::Instance();
    window->Show(GiftStatisPlace::CastingFailShow);
    window->Initialization(nullptr, nullptr);
}

}  // namespace nv
