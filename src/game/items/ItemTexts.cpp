/*
 * Builds each text from the item's own fields: they choose a localization key and supply the
 * numbers for it. Where a value depends on the catalogue, as with damage, effects and extra
 * attributes, PropCommon finds the row and formats the line. Nothing is stored between calls.
 */
#include "game/items/ItemTexts.h"

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/BagViewItemType.h"
#include "game/items/PropCommon.h"
#include "game/items/RodOptionValue.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv::ItemTexts {

std::string Stock(const StoreBaseItem& item, bool owned) {
    // An item that does not run out has no number to show, so this case is settled before any
    // count or durability is read.
    if (!item.m_bXiaoHaoPin) {
        return LocalizationFish::Get(item.IsRodOrReel() ? "_Shop_Duration_RodUnlimit"
                                                        : "_Shop_Duration_CountUnlimit");
    }
    if (!item.IsRodOrReel()) {
        return LocalizationFish::Get("_Shop_Duration_Count", owned ? item.m_nHaveAmount : item.m_nBuyAmount);
    }
    // With m_bFix set the text gets both the durability left and its maximum, otherwise only what
    // is left.
    if (item.m_bFix) return LocalizationFish::Get("_Shop_Duration_Rod", item.m_nNaiJiu, item.m_nMaxNaiJiu);
    return LocalizationFish::Get("_Shop_Duration_RodNoRepair", item.m_nNaiJiu);
}

std::string CountRange(int least, int most) {
    // Both numbers are passed either way; equal ends just pick the pattern that uses the first. So
    // 3 and 3 give "3", while 3 and 5 give "3 - 5".
    return LocalizationFish::Get("_Shop_Duration_Count",
                                 Format(least == most ? "{0}" : "{0} - {1}", least, most));
}

std::string Damage(const StoreBaseItem& item, bool withBonus) {
    // Whatever is not shown as a rod is looked up among the reels. An id without a row there gives
    // an empty text.
    const PropType kind = item.m_viewItemType == BagViewItemType::Rod ? PropType::PT_Rod : PropType::PT_Reel;
    return PropCommon::AttrText_RodReel(kind, item, item.m_nUpg, withBonus);
}

std::vector<std::string> Effects(const StoreBaseItem& item) {
    const std::string& id = item.m_strPropID;
    switch (item.m_viewItemType) {
        case BagViewItemType::Lure:
            return {PropCommon::BaitAttrText(id, BaitAttr::WeightAdd),
                    PropCommon::BaitAttrText(id, BaitAttr::RareAdd)};
        case BagViewItemType::Line: return {PropCommon::LineAttrText(id, LineAttr::LA_Len)};
        case BagViewItemType::Etc: return {PropCommon::PropDrugAttr(id)};
        default: return {};
    }
}

std::string Description(const StoreBaseItem& item) {
    const std::string key = item.m_strPropID + "_DESC";
    if (LocalizationFish::IsExists(key)) return LocalizationFish::Get(key);
    // The general text is shared by the keys that have no description of their own.
    return GameData::IsKey(item.m_strPropID) ? LocalizationFish::Get("_Key_WishYou") : "";
}

std::string NameInGradeColor(const StoreBaseItem& item) {
    return StoreInfo::GradeColorStr(item.m_nGrade) + item.m_strQuanCheng;
}

std::vector<std::string> ExtraAttributes(const StoreBaseItem& item) {
    std::vector<std::string> lines;
    for (const RodOptionValue& option : PropCommon::AnalysisExtraAttr(item.m_strPropAttr)) {
        lines.push_back("· " + PropCommon::DisPlayPropAttr(WenbenType::WT_All, option, item));
    }
    return lines;
}

std::string MysticalProperty(int number) {
    return Format("·{0}{1}", LocalizationFish::Get("_Bag_MysticalAttr"), number);
}

}  // namespace nv::ItemTexts
