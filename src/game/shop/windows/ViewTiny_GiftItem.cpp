/*
 * Fills the small cell with an icon and, if asked, an amount in one of two labels. Both labels are
 * written each time, so the one not in use is emptied.
 */
#include "game/shop/windows/ViewTiny_GiftItem.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

constexpr int WAN = 10000;

// Exactly 10000 is still written out as X10000; 15000 becomes X1.5 followed by the localized unit.
std::string Amount(int amount) {
    if (amount <= WAN) return Format("X{0}", amount);
    return Format("X{0}{1}", static_cast<float>(amount) / WAN, LocalizationFish::Get("_Number_Wan"));
}

}  // namespace

NV_COMPONENT(ViewTiny_GiftItem);

void ViewTiny_GiftItem::Init(const StoreBaseItem& item, bool bDurableStyleOne, bool bDurableStyleTwo) {
    m_face->Init(item.m_strTuBiao, item.m_nGrade);
    const bool styleOne =
        bDurableStyleOne || item.m_strPropID == "Ie_gold_01" || item.m_strPropID == "Ie_jewel_01";
    m_lblDurableOne->SetText(styleOne ? Amount(item.m_nBuyAmount) : "");
    m_lblDurableTwo->SetText(!styleOne && bDurableStyleTwo ? Amount(item.m_nBuyAmount) : "");
}

void ViewTiny_GiftItem::ShowName(const StoreBaseItem& item) {
    // Init does not touch the name label, so a cell shows its name only through this call.
    m_lblName->GetNode().SetActive(true);
    m_lblName->SetText(LocalizationFish::Get(item.m_strPropID));
}

}  // namespace nv
