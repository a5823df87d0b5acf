#include "game/shop/windows/ViewTiny_FailChestItem.h"

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/items/BagViewItemType.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

constexpr int kSpecialUpgrade = 10;
constexpr const char* kSpecialDamage = "5200";

}  // namespace

NV_COMPONENT(ViewTiny_FailChestItem);

void ViewTiny_FailChestItem::Init(const std::string& name, const StoreBaseItem& item, bool bShowDamageSp,
                                  bool showCount, bool specialShow, bool bAutoGet) {
    using enum BagViewItemType;
    const BagViewItemType kind = item.m_viewItemType;
    const bool isGear = item.IsRodOrReel();
    const bool counted = showCount && (kind == Lure || kind == Line);
    m_face->Init(item.m_strTuBiao, item.m_nGrade);
    // The count joins the name as "{0}x{1}" does in Chinese; a language that spaces its words spaces it too.
    nameLabel->SetText(counted ? LocalizationFish::Get("_Gift_NameCount", name, item.m_nBuyAmount) : name);
    m_texFailedLight->SetActive(isGear);

    m_lblDamage->SetActive(isGear && bShowDamageSp);
    if (isGear && bAutoGet) {
        // The caption beside it names the damage already: the figure alone.
        const PropType gear = kind == Rod ? PropType::PT_Rod : PropType::PT_Reel;
        m_lblDamageNum->SetText(
            Format("{0}", PropCommon::AttrInt_RodReel(gear, item.m_strPropID, item.m_nUpg)));
    }
    if (kind == Rod && specialShow) {
        m_specialUpgrade->SetText(LocalizationFish::Get("_UpgradeAdd", kSpecialUpgrade));
        m_lblDamageNum->SetText(kSpecialDamage);
    }

    std::vector<std::string> effects = ItemTexts::Effects(item);
    if (isGear && !bShowDamageSp) effects = {ItemTexts::Damage(item, true)};
    if (kind == Etc && !PropCommon::IsExistProp(PropType::PT_Drug, item.m_strPropID)) effects.clear();
    ItemWindows::ShowLines(m_effects, effects, kWhite);
    // A name that carries the count already is not followed by it again.
    desc2Lable->SetText(isGear    ? LocalizationFish::Get("*B1_Option_Property", item.m_nGrade)
                        : counted ? ""
                                  : LocalizationFish::Get("_Shop_Duration_Count", item.m_nBuyAmount));
}

}  // namespace nv
