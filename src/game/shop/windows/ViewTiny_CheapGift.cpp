/*
 * Fills and opens a gift window whose prices and contents come from one row of the gift table.
 * Init reads the row, collects the items it yields and lays them out as large entries; Show stores
 * its argument and then opens the popup. End is static: it marks the gift as bought in the window
 * class and in the user data, closes the window if it is up, and swaps the buttons of the main
 * scene.
 */
#include "game/shop/windows/ViewTiny_CheapGift.h"

#include "engine/core/Format.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/ItemTexts.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_MainMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPurchase.h"

namespace nv {
namespace {

constexpr int kRow = 15;

}  // namespace

NV_COMPONENT(ViewTiny_CheapGift);

void ViewTiny_CheapGift::OnCreate() {
    GiftPackWindow::OnCreate();
    // No product sells this pack: the button starts nothing, and says so.
    m_btnBuy->onClick.Set(this, [] {
        if (!GiftPurchase::Sells(GiftPurchase::Pack::Bargain))
            CommonUIReminder::ShowCommonMark("_Gift_NotSoldHere");
    });
}

void ViewTiny_CheapGift::Init() {
    const GiftData* row = GameData::GetGiftData(kRow);
    // With no such row the window keeps whatever it showed before.
    if (!row) return;
    ShowPrices(OldPriceInYuan(Format("{0}", row->Price)),
               LocalizationFish::Get("_Now_Price", row->PriceRatio), "");
    m_listItemData.clear();
    const auto add = [this](std::optional<StoreBaseItem> item) {
        // Content may give no item, and an empty result is skipped, so the grid gets entries only
        // for items that exist.
        if (item) m_listItemData.push_back(std::move(*item));
    };
    add(Content(PropType::PT_Reel, row->ItemReelId));
    add(Content(PropType::PT_Other, row->ItemGoldId, row->ItemGoldCount));
    add(Content(PropType::PT_Line, row->ItemLineId, row->ItemLineCount));
    add(Content(PropType::PT_Lure, row->ItemLureId, row->ItemLureCount));
    add(Content(PropType::PT_Other, row->ItemKeyId, row->ItemKeyCount));
    for (const StoreBaseItem& item : m_listItemData) {
        AddLarge(*m_grid, item, ItemTexts::NameInGradeColor(item), nullptr, false, false, false, false,
                 ItemShow::Gift);
    }
    m_grid->Reposition();
    CentreContents({m_grid});
}

void ViewTiny_CheapGift::Show(GiftStatisPlace type) {
    PlaceType = type;
    OpenPopup();
}

void ViewTiny_CheapGift::End() {
    m_bGiftBuy = true;
    UserInfo::UserData().m_bGiftCheap = true;
    // End can run with no window up, so IsLifeOn is asked before the instance is used.
    if (SingleView<ViewTiny_CheapGift>::IsLifeOn()) SingleView<ViewTiny_CheapGift>::Instance()->Close();
    if (UISceneManager::IsInMain()) {
        TUI_WorldSphere::Instance()->m_btnCheapGift->GetNode().SetActive(false);
        if (const Ref<UI_MainMenu> menu = UI_MainMenu::Instance())
            menu->m_btnCharge->GetNode().SetActive(true);
    }
}

}  // namespace nv
