/*
 * Gives the gift popups their shared workings, built around m_listItemData, which has to be filled
 * before anything is bought. The cells come from AddLarge and AddSmall, and CentreContents lines
 * up their grids. ShowYuanPrices and ShowJewelPrices remember the gift they priced, so that
 * OnUpdate can notice a new price. BuyWithJewels checks the jewels, and on success charges them,
 * has GrantContents turn m_listItemData into bag items and into List, and shows List before
 * closing. Close starts the way out, and Out runs actOut and restores the bubbles.
 */
#include "game/shop/windows/GiftPackWindow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/payment/ProductCollection.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/windows/ViewTiny_FailChestItem.h"
#include "game/shop/windows/ViewTiny_GiftItem.h"

namespace nv {
namespace {

// The two templates that AddLarge and AddSmall instantiate by the same paths; a changed path has
// to change in both places.
const NeededTemplates kTemplates({"UI/Shop/ViewTiny_FailChestItem", "UI/Shop/ViewTiny_GiftItem"},
                                 "the goods of a gift pack");

constexpr float kTallScreenScale = 0.89f;
constexpr const char* kGrantReason = "失败礼包产出";

}  // namespace

// The enum's value is the index, so the names have to stay in the order of GiftStatisPlace: value
// 2 gives "MainPress". A value past the last name makes at() throw.
std::string GiftPackWindow::PlaceName(GiftStatisPlace place) {
    static constexpr std::array kNames{"CallBoradAutoShow", "ReturnMain",    "MainPress",
                                       "FailPress",         "InGamePress",   "FightFailAutoShow",
                                       "CastingFailShow",   "ActivityPress", "RepairPress"};
    return kNames.at(static_cast<std::size_t>(place));
}

bool GiftPackWindow::HasSpecialRepairs() {
    return UserInfo::UserData().m_iSpecialRepairsTime > 0;
}

std::optional<StoreBaseItem> GiftPackWindow::Content(PropType kind, std::string_view id, int amount) {
    const PropData* row = id.empty() ? nullptr : PropCommon::GetPropItem(kind, id);
    if (!row) return std::nullopt;
    StoreBaseItem item(kind, row);
    // With an amount of 0 or less the item keeps the amount that StoreBaseItem gave it.
    if (amount > 0) item.m_nBuyAmount = amount;
    return item;
}

// Tries the catalogues in turn and takes the first that has the id. Unlike
// StoreGiftInfo::ParseStoreItem, it does not turn drinks away.
std::optional<StoreBaseItem> GiftPackWindow::Content(std::string_view id, int amount) {
    for (const PropType kind :
         {PropType::PT_Rod, PropType::PT_Reel, PropType::PT_Lure, PropType::PT_Line, PropType::PT_Other}) {
        if (auto item = Content(kind, id, amount)) return item;
    }
    return std::nullopt;
}

std::string GiftPackWindow::PriceText(float price) {
    // 6.0 equals its floor and prints as "6"; 5.99 has the floor 5 and keeps its decimals.
    if (std::floor(price) == price) return Format("{0}", static_cast<int>(price));
    return Format("{0}", price);
}

std::string GiftPackWindow::OldPriceInYuan(std::string_view price) {
    return LocalizationFish::Get("_Original_Price", price);
}

std::string GiftPackWindow::OldPriceInJewels(int price) {
    return LocalizationFish::Get("_Original_Jewel", price);
}

void GiftPackWindow::ShowOldPrice(Label& label, std::string text) {
    // The text has to be set before the strike is sized, because the line's width comes from the
    // printed text: 60 wide gives a line of 70. A label without a "strike" child just gets its
    // text.
    label.SetText(std::move(text));
    constexpr float kStrikeOverhang = 10;
    if (const Ref<Node> strike = label.GetNode().Find("strike")) {
        if (const Ref<Widget> line = strike->GetComponent<Widget>())
            line->SetSize({label.PrintedSize().x + kStrikeOverhang, line->Height()});
    }
}

// Works in the coordinates of the grids' common parent, with y pointing up. All the grids must
// share that parent, since it is taken from the first one alone.
void GiftPackWindow::CentreContents(std::initializer_list<Ref<Grid>> grids) {
    constexpr float kGap = 14;
    if (grids.size() == 0) return;
    const Ref<Node> frame = grids.begin()->Get()->GetNode().Parent();
    // The box of a node's content, carried from the node's own space into its parent's, so that
    // boxes of different nodes can be compared.
    const auto bounds = [](const Node& node) { return ContentBounds(node).Transformed(LocalMatrix(node)); };
    float top = 0;
    float bottom = 0;
    if (const Ref<Node> header = frame->Find("header")) top = bounds(*header).min.y - kGap;
    // A hidden timer takes no room. A shown one can only lower the top of the band, never raise
    // it.
    if (const Ref<Node> timer = frame->Find("timer"); timer && timer->IsActive())
        top = std::min(top, bounds(*timer).min.y - kGap);
    if (const Ref<Node> price = frame->Find("price")) bottom = bounds(*price).max.y + kGap;

    // The grids that hold cells, one under the other, a gap apart, the whole in the middle of the band.
    std::vector<std::pair<Ref<Grid>, Box>> filled;
    float height = 0;
    for (const Ref<Grid>& grid : grids) {
        // An empty grid has no height and must not add a gap either.
        if (grid->Cells().empty()) continue;
        const Box box = bounds(grid->GetNode());
        height += box.Size().y + (filled.empty() ? 0 : kGap);
        filled.emplace_back(grid, box);
    }
    // Nothing moves if there are no cells or no room, as when neither header nor price exists and
    // both edges stay 0.
    if (filled.empty() || top <= bottom) return;
    // The top edge of the first grid. In a band from 200 to -200, grids of 100 and 86 make 200
    // with the gap, so the cursor starts at (200 - 200 + 200) / 2 = 100 and the last grid ends at
    // -100. Contents taller than the band would start above it; min holds them at its top, and
    // they run over downwards.
    float cursor = std::min(top, (top + bottom + height) / 2);
    for (const auto& [grid, box] : filled) {
        Node& node = grid->GetNode();
        // Moves the node by the distance between its content's top edge and the cursor, since the
        // node's origin need not lie at that edge.
        node.SetLocalY(node.LocalPosition().y + cursor - box.max.y);
        cursor -= box.Size().y + kGap;
    }
}

void GiftPackWindow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, [this] { Close(); });
    // The scale goes on the panel's node, so everything beneath it shrinks together to 0.89.
    if (FitMode::eFitOption == FitOption::Aspect_High || FitMode::eFitOption == FitOption::Aspect_Higher) {
        if (const Ref<Panel> panel = GetPanel()) panel->GetNode().SetLocalScale(kTallScreenScale);
    }
}

void GiftPackWindow::OpenPopup(Action then) {
    ViewEffectCtrl::Show_TinyA1(this, std::move(then));
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void GiftPackWindow::HideFishBubbles() {
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    // Remembered so that Out shows the bubbles again only if this popup hid them.
    m_hidFishBubbles = true;
}

// The first call plays the sound and the closing effect and hands `then` to the effect. A later
// call, as from a second click, starts neither and runs its own `then` at once.
void GiftPackWindow::Close(Action then) {
    if (std::exchange(m_isClosing, true)) return then();
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this, std::move(then));
}

void GiftPackWindow::Out() {
    // The action is taken out of the member before it runs, so it cannot run twice, even if it
    // leads back into Out.
    std::exchange(actOut, nullptr)();
    if (m_hidFishBubbles) ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    IView_Tiny::Out();
}

// ---- The contents

Ref<ViewTiny_FailChestItem> GiftPackWindow::AddLarge(Grid& grid, const StoreBaseItem& item,
                                                     const std::string& name, const char* damage,
                                                     bool showDamage, bool showCount, bool special,
                                                     bool autoDamage, ItemShow mode) {
    const auto cell = Instantiate<ViewTiny_FailChestItem>("UI/Shop/ViewTiny_FailChestItem", &grid.GetNode());
    // A null `damage` leaves the label's text alone.
    if (damage) cell->m_lblDamageNum->SetText(damage);
    cell->Init(name, item, showDamage, showCount, special, autoDamage);
    // The item is captured by value, so the click does not depend on m_listItemData staying as it
    // was.
    OnclickOriginal::Get(cell->GetNode())->onClick.Set(this, [this, item, mode] {
        ShowItem(item, true, mode);
    });
    return cell;
}

// The click passes no rolled attributes, and the popup always opens in the Gift mode; AddLarge
// leaves the mode to its caller.
Ref<ViewTiny_GiftItem> GiftPackWindow::AddSmall(Grid& grid, const StoreBaseItem& item) {
    const auto cell = Instantiate<ViewTiny_GiftItem>("UI/Shop/ViewTiny_GiftItem", &grid.GetNode());
    cell->Init(item, true, false);
    cell->ShowName(item);
    OnclickOriginal::Get(cell->GetNode())->onClick.Set(this, [this, item] {
        ShowItem(item, false, ItemShow::Gift);
    });
    return cell;
}

void GiftPackWindow::ShowItem(const StoreBaseItem& item, bool rolled, ItemShow mode) {
    std::string attributes;
    // Rolled anew at each click and kept nowhere. GrantContents rolls again, so the attributes
    // shown here are an example and not the ones the player will get.
    if (rolled) attributes = PropCommon::GetRandomRodOption(item.m_nGrade, 0);
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
    popup->Init(item.m_strPropID, item.m_nBuyAmount, 0, std::move(attributes), mode);
    popup->In();
    if (!ParticleEff) return;
    // The particles stay off while the item popup is open, and its ActJudge turns them on again.
    ParticleEff->SetActive(false);
    popup->ActJudge = Bind(this, [this](Ref<ViewTiny_ItemShow>) { ParticleEff->SetActive(true); });
}

void GiftPackWindow::ShowPrices(const std::string& oldText, const std::string& nowText,
                                const std::string& unit) {
    ShowOldPrice(*m_OriginalPrice, oldText);
    m_NowPrice->SetText(nowText);
    if (m_Unit) m_Unit->SetText(unit);
}

// The name, the currency and the price shown are kept for OnUpdate. `gift` is taken by value, so
// OnUpdate can pass m_pricedGift itself and have the copy moved back into it.
void GiftPackWindow::ShowYuanPrices(std::string gift) {
    m_pricedGift = std::move(gift);
    m_pricedInYuan = true;
    m_shownPrice = GiftPriceData::GP(m_pricedGift, false);
    ShowPrices(OldPriceInYuan(PriceText(GiftPriceData::GP(m_pricedGift, true))), PriceText(m_shownPrice),
               LocalizationFish::Get("_Gift_YuanUnit"));
}

void GiftPackWindow::ShowJewelPrices(std::string gift) {
    m_pricedGift = std::move(gift);
    m_pricedInYuan = false;
    m_shownPrice = GiftPriceData::GP(m_pricedGift, false);
    // The old price loses its decimals here, while the price now keeps them through PriceText.
    ShowPrices(OldPriceInJewels(static_cast<int>(GiftPriceData::GP(m_pricedGift, true))),
               PriceText(m_shownPrice), LocalizationFish::Get("_Gift_JewelUnit"));
}

void GiftPackWindow::OnUpdate() {
    // The comparison is exact, which works because m_shownPrice is the unrounded value that GP
    // gave earlier. A popup that priced no gift leaves m_pricedGift empty and stops here.
    if (m_pricedGift.empty() || GiftPriceData::GP(m_pricedGift, false) == m_shownPrice) return;
    if (m_pricedInYuan) return ShowYuanPrices(m_pricedGift);
    ShowJewelPrices(m_pricedGift);
}

// ---- Jewels

bool GiftPackWindow::BuyWithJewels(int price, int gold, const std::function<void()>& onBought,
                                   bool fromCallBoard) {
    // Having exactly the price is enough. With 250 jewels and a price of 300, the shortage offer
    // is opened for 50 and nothing is charged.
    const int jewels = UserInfo::UserData().Jewel();
    if (jewels < price) {
        PreStart::WeXo_JewelMark(price - jewels);
        return false;
    }
    // The charge and the grant wait for this callback. GrantContents must run before ShowBought,
    // which reads the List it fills, and onBought before SaveNow, so that the gift's flag is saved
    // with the goods.
    MsgManager::BuyGold(gold, price, Bind(this, [this, price, gold, onBought, fromCallBoard] {
                            GoUtil::Money(gold, -price, "UseCashBuyGift");
                            GrantContents();
                            onBought();
                            UserInfo::SaveNow("GiftJewel");
                            if (UISceneManager::IsInMain() && UI_HouseMenu::Instance)
                                UI_HouseMenu::Instance->GiftRefresh();
                            HideFishBubbles();
                            GiftPurchase::ShowBought(List, fromCallBoard);
                            UserInfo::Instance().firstInGame = false;
                            Close([] { ViewTiny_TiggerStartFishShow::FishBubbleEnable(false); });
                        }));
    // Says that the jewels sufficed and the purchase was asked for, not that it has gone through.
    return true;
}

// List is rebuilt from m_listItemData, one entry for each item, so nothing is left over from an
// earlier grant.
void GiftPackWindow::GrantContents() {
    List.clear();
    for (const StoreBaseItem& item : m_listItemData) {
        // BuyWithJewels has already paid the gold through Money. Here it is listed for display
        // only; adding it to the bag as well would give it twice.
        if (IsGold(item)) {
            List.push_back({.m_eRewardType = RewardType::gold,
                            .m_iCount = item.m_nBuyAmount,
                            .m_strItemId = ProductCollection::kGoldItem});
            continue;
        }
        const bool gear = item.IsRodOrReel();
        // The second argument depends on the kind: a rod or reel passes m_nMaxNaiJiu, anything
        // else the amount bought.
        GeneralProp prop(item.m_strPropID, gear ? item.m_nMaxNaiJiu : item.m_nBuyAmount);
        if (gear) prop.m_strAttr = PropCommon::GetRandomRodOption(item.m_nGrade, 0);
        UserInfo::Instance().AddItem_Enhance(std::move(prop), true);
        DataEyeSDK::GetItem(item.m_strPropID, item.m_nBuyAmount, kGrantReason);
        List.push_back({.m_eRewardType = RewardType::EtcItem,
                        .m_iCount = item.m_nBuyAmount,
                        .m_strItemId = item.m_strPropID});
    }
    UserInfo::Save();
}

void GiftPackWindow::ListGold(int gold) {
    // Without this check an amount of 0 would still list gold, because Content then keeps the
    // item's own amount. The amount should be the one given to BuyWithJewels, which is what gets
    // paid.
    if (gold <= 0) return;
    if (auto item = Content(PropType::PT_Other, ProductCollection::kGoldItem, gold))
        m_listItemData.push_back(std::move(*item));
}

bool GiftPackWindow::IsGold(const StoreBaseItem& item) {
    return item.m_strPropID == ProductCollection::kGoldItem;
}

// Does nothing when the player is neither in the game nor on the main screen, or when the home
// menu does not exist.
void GiftPackWindow::RefreshGiftButtons() {
    if (UISceneManager::IsInGame()) {
        ViewInner_InGameAction::Refresh(true);
        ViewInner_InGameAction::Instance()->UpdateGiftState();
    } else if (UISceneManager::IsInMain() && UI_HouseMenu::Instance) {
        UI_HouseMenu::Instance->GiftRefresh();
    }
}

}  // namespace nv
