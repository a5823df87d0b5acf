/*
 * Draws one drink place either as empty, with no icon, a grey frame and no count, or as filled,
 * with icon, star frame and a count such as "x3". ShowDrink chooses by the count alone, so a
 * remembered drink that has run out looks the same as no drink.
 */
#include "game/items/windows/DrugItem.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/IconItem.h"

namespace nv {
namespace {

// Two drinks look like others.
std::string IconOf(const std::string& drinkId) {
    if (drinkId == "Drink_0007_01") return "Drink_0005_01";
    if (drinkId == "Drink_0008_01") return "Drink_0003_01";
    return drinkId;
}

}  // namespace

NV_COMPONENT(DrugItem);

void DrugItem::SetEquipIt(const std::string& iconName, int star, bool hide) {
    const bool isEmpty = iconName == UserInfo::kNoPotion;
    m_ShadowIcon->SetActive(isEmpty && !hide);
    // A filled place keeps its old count text here, so the caller has to write the new one.
    if (!isEmpty) return ShowIcon(IconOf(iconName), star, true);
    m_icon->SetSpriteName({});
    m_star->SetSprite("equipGray");
    SetDuration({});
}

void DrugItem::SetDuration(std::string text) {
    m_duration->SetText(std::move(text));
}

void DrugItem::ShowDrink(const std::string& id, int count) {
    if (count < 1) return SetEquipIt(UserInfo::kNoPotion, 1);
    SetEquipIt(id, PropCommon::PropStarNum(id));
    SetDuration(Format("x{0}", count));
}

}  // namespace nv
