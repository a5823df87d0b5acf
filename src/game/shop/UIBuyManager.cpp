/*
 * Opens the window that sells the chosen currency and reports to the statistics where the player
 * came from. The place is the caller's text or, if that is empty, the one that CurrentPlace finds.
 */
#include "game/shop/UIBuyManager.h"

#include "game/items/windows/ItemWindows.h"
#include "game/platform/DataEyeSDK.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_BuyCharge.h"
#include "game/shop/windows/ViewTiny_BuyGod.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"

namespace nv {

namespace {

// The first match wins, so the narrower places are asked before the game and the main screen. A
// player in none of them is reported with an empty place.
std::string_view CurrentPlace() {
    if (UISceneManager::IsTreasureChest()) return "宝箱";
    if (UISceneManager::IsBagOrStore()) return "背包商店";
    if (UISceneManager::IsInGame()) return "钓鱼游戏中";
    if (UISceneManager::IsInMain()) return "主界面";
    return UISceneManager::IsInAqua() ? "水族箱里面" : "";
}

}  // namespace

void UIBuyManager::ShowChargeUI(BuyType eType, std::string_view strEventParam) {
    // Settled before a window opens, so the report names the place the player was in beforehand.
    const std::string_view place = strEventParam.empty() ? CurrentPlace() : strEventParam;
    switch (eType) {
        case BuyType::Jewel:
            SingleView<ViewTiny_BuyJewel>::Instance()->Show(0);
            return DD::Old("进入商城--钻石", place);
        case BuyType::Gold:
            SingleView<ViewTiny_BuyGod>::Instance()->Show();
            // Gold and energy send a second event for the popup itself; jewels send just the one
            // below.
            DD::L("点金功能", "点金—界面弹出");
            return DD::Old("进入商城--金币", place);
        case BuyType::Energy:
            SingleView<ViewTiny_BuyCharge>::Instance()->Show();
            DD::L("体力功能", "体力—界面弹出");
            return DD::Old("进入商城--体力", place);
    }
}

}  // namespace nv
