#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewInner_ItemInfoSimple.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

class ViewTiny_FailChestItem;
class ViewTiny_GiftItem;

// What the gift pack popups share: the price plate, the cells of the contents and their item popup, the
// jewel purchase and its grant, and the way they come and go. Each popup is built afresh when it opens and
// destroyed when it closes, so what must outlive it is static in the popup's own class.
class GiftPackWindow : public IView_Tiny {
public:
    void Out() override;  // runs actOut first
    void OnTinyEscape() override { Close(); }
    void Close(Action then = {});

    Action actOut;  // runs as the window goes out

    // What the pack lists, in the order of its cells.
    const std::vector<StoreBaseItem>& Contents() const { return m_listItemData; }

    // The name of a place, as the statistics send it.
    static std::string PlaceName(GiftStatisPlace place);
    // After a pack is bought: the gift buttons where the player stands, at the water or at home.
    static void RefreshGiftButtons();
    // Whether the player has bought a special repair, which shows rods upgraded.
    static bool HasSpecialRepairs();
    // The row's content, from the catalogue of its kind; none for an empty or unknown id.
    static std::optional<StoreBaseItem> Content(PropType kind, std::string_view id, int amount = 0);
    static std::optional<StoreBaseItem> Content(std::string_view id, int amount = 0);
    // The price of a gift in whole yuan or jewels where it is whole, else with its decimals ("5.99").
    static std::string PriceText(float price);
    // Old price texts: "_Original_Price" in yuan, "_Original_Jewel" in jewels.
    static std::string OldPriceInYuan(std::string_view price);
    static std::string OldPriceInJewels(int price);
    // Shows an old price in its label, and lets the label's "strike" run through it as it is printed,
    // whatever the length of its words.
    static void ShowOldPrice(Label& label, std::string text);

protected:
    void OnCreate() override;

    // The usual opening, with its sound; `then` runs once it is in.
    void OpenPopup(Action then = {});
    // The fish that a challenge shows over the popups.
    void HideFishBubbles();

    // Moves the grids of the contents together, so that their cells stand in the middle of the band between
    // the header (and its timer) and the price, with no empty band left above the price. After the grids are
    // laid out.
    static void CentreContents(std::initializer_list<Ref<Grid>> grids);

    // A large cell in `grid`; a click shows the item with freshly rolled attributes for a rod or reel.
    Ref<ViewTiny_FailChestItem> AddLarge(Grid& grid, const StoreBaseItem& item, const std::string& name,
                                         const char* damage, bool showDamage, bool showCount, bool special,
                                         bool autoDamage, ItemShow mode);
    // A small cell; a click shows the item without attributes.
    Ref<ViewTiny_GiftItem> AddSmall(Grid& grid, const StoreBaseItem& item);
    void ShowItem(const StoreBaseItem& item, bool rolled, ItemShow mode);

    // The old price struck through, the price now and its unit.
    void ShowPrices(const std::string& oldText, const std::string& nowText, const std::string& unit);
    // The same in yuan for a gift whose price the server sets (a name of GiftPriceData). The price list may
    // come after the window opened, as when a pack is offered the moment a new player first comes home:
    // the window then shows the new price, so that it always names what the sheet will charge.
    void ShowYuanPrices(std::string gift);
    // The same in jewels, for a gift bought with jewels at the server's price, as sent (the purchase takes it
    // rounded to whole jewels), again whenever the price list changes it.
    void ShowJewelPrices(std::string gift);
    void OnUpdate() override;

    // Takes `price` jewels and `gold` of gold, grants the contents and saves them in one step, then shows
    // what was bought and closes. Too few jewels open the shortage offer instead, and false is given.
    // `onBought` sets the gift's flag before the save.
    bool BuyWithJewels(int price, int gold, const std::function<void()>& onBought, bool fromCallBoard);
    // Each content row into the bag; a rod or reel with attributes rolled for its grade. Gold is passed over:
    // the jewel purchase pays it.
    void GrantContents();
    // Lists the gold that a jewel purchase pays beside the items, so that the pack shows all it gives.
    void ListGold(int gold);
    static bool IsGold(const StoreBaseItem& item);

    Slot<OnclickEnhance> m_btnBuy{this, "m_btnBuy"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> m_OriginalPrice{this, "m_OriginalPrice"};
    Slot<Label> m_NowPrice{this, "m_NowPrice"};
    OptionalSlot<Label> m_Unit{this, "m_Unit"};
    OptionalSlot<Label> m_lblTitle{this, "m_lblTitle"};
    OptionalSlot<Sprite> m_sprTitleBg{this, "m_sprTitleBg"};
    OptionalSlot<Label> m_lblTimer{this, "m_lblTimer"};
    OptionalSlot<Node> ParticleEff{this, "ParticleEff"};

    std::vector<StoreBaseItem> m_listItemData;
    std::vector<RewardItem> List;  // what a jewel purchase granted
    GiftStatisPlace PlaceType = GiftStatisPlace::MainPress;
    bool m_isClosing = false;
    bool m_hidFishBubbles = false;  // shown again as the popup goes
    std::string m_pricedGift;       // the gift whose price the server sets and the plate shows, if any
    bool m_pricedInYuan = true;
    float m_shownPrice = 0;
};

}  // namespace nv
