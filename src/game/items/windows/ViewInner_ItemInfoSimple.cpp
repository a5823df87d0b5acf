/*
 * Fills a column of text lines for one item, plus a separate description below them. Set clears
 * the column and then appends stock, damage, effects and, for offers, the shop's terms, each
 * taking the next free line through a shared index. Callers may append more lines afterwards;
 * resize then uses the same index to close the gap, so it belongs after the last Append.
 */
#include "game/items/windows/ViewInner_ItemInfoSimple.h"

#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/items/ItemTexts.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

namespace {

constexpr Vec3 kPlaceForJewels{0, -8, 0};
constexpr Vec3 kPlaceForChallengePrize{0, 16, 0};

}  // namespace

NV_COMPONENT(ViewInner_ItemInfoSimple);

// Rewinds the index and blanks the lines before anything is appended, so that a shorter item
// leaves no text of a longer one behind.
void ViewInner_ItemInfoSimple::Set(const StoreBaseItem& data, ItemShow viewType) {
    m_index = 0;
    ItemWindows::ShowLines(m_lblArr, {}, kWhite);

    AppendStock(data, viewType);
    if (data.IsRodOrReel())
        Append(ItemTexts::Damage(data, viewType != ItemShow::UpgGift), ItemTexts::DGMColor);
    for (std::string& effect : ItemTexts::Effects(data)) Append(std::move(effect));

    const bool isOffer = viewType == ItemShow::Shop;
    m_desc->SetText(isOffer && data.IsRodOrReel() ? "" : ItemTexts::Description(data));
    m_desc->SetColor(StoreInfo::GradeColor(data.m_nGrade));
    // Remembered for resize, which has nothing to move when the description is empty, as for a rod
    // or reel on offer.
    m_bShowDesc = !m_desc->Text().empty();
    if (isOffer) AppendShopTerms(data);
}

void ViewInner_ItemInfoSimple::Append(std::string text, Color color) {
    if (m_index == m_lblArr.Count()) return;
    const Ref<Label> line = m_lblArr[m_index++];
    line->SetText(std::move(text));
    line->SetColor(color);
}

// With 6 lines of height 20 and 4 of them used, the description moves by (6 - 4) * 20 = 40. The
// shift is added to the current position, so a second call would move it again.
void ViewInner_ItemInfoSimple::resize() {
    if (!m_bShowDesc) return;
    Node& description = m_desc->GetNode();
    description.SetLocalY(description.LocalPosition().y +
                          (m_lblArr.Count() - m_index) * m_lblArr[0]->Size().y);
}

void ViewInner_ItemInfoSimple::AppendStock(const StoreBaseItem& item, ItemShow viewType) {
    const bool inChallenge = TUI_WorldSphere::sm_bChallenge;
    if (inChallenge && !UISceneManager::IsTreasureChest()) {
        // The empty text still takes a line, so the damage and effects that follow keep their
        // usual rows.
        if (item.m_strPropID != "Ie_jewel_01") return Append("");
        GetNode().SetLocalPosition(kPlaceForJewels);
        return Append(LocalizationFish::Get("_CurrencyWorthOwn"), StoreInfo::GradeColor(item.m_nGrade));
    }
    const bool owned = viewType == ItemShow::Bag;
    Append(ItemTexts::Stock(item, owned));
    if (owned && !inChallenge && !item.m_strDiscount.empty()) {
        Append(CouponQuanData::DiscountText("_CouponDiscount_Num", item.m_strDiscount));
    }
}

// In a challenge, a chest-linked item lists numbered placeholder lines for its hidden attributes,
// and the grade constant itself serves as their count. Elsewhere a line appears only while the
// player's level is too low.
void ViewInner_ItemInfoSimple::AppendShopTerms(const StoreBaseItem& item) {
    if (UISceneManager::IsChallenge()) {
        if (!item.m_bLinkBox) return;
        const int count =
            item.m_nGrade == StoreInfo::GradeSpecial ? StoreInfo::GradeSpecial : StoreInfo::GradeLegend;
        for (int number = 1; number <= count; ++number) {
            Append(Format("{0}{1}", LocalizationFish::Get("_Bag_MysticalAttr"), number),
                   StoreInfo::GradeColor(item.m_nGrade));
        }
        GetNode().SetLocalPosition(kPlaceForChallengePrize);
        return;
    }
    if (UserInfo::UserData().Level() >= item.m_nLv) return;
    // For a level 3 player, an item for level 5 with a gold price of 200 gets the buying level.
    // Without a gold price it gets the chest level if it is linked to a chest, and otherwise no
    // line.
    if (item.m_nLv >= 2 && item.m_nGoldPrice > 0) {
        Append(StoreInfo::strDiffMinus + LocalizationFish::Get("*B1_BuyLevel", item.m_nLv));
    } else if (item.m_bLinkBox) {
        Append(LocalizationFish::Get("_OpenChestLv", item.m_nLv));
    }
}

}  // namespace nv
