/*
 * Draws an item's icon, grade frame and stars. Grade and stars are separate inputs, so a caller
 * can show fewer stars than the grade would give.
 */
#include "game/items/windows/ViewItem_CommonItem.h"

#include <string>
#include <utility>

#include "engine/ui/Sprite.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemStar.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

NV_COMPONENT(ViewItem_CommonItem);

void ViewItem_CommonItem::Init(std::string icon, int grade, int stars) {
    m_icon->SetSpriteName(std::move(icon));
    m_quality->SetSprite(StoreInfo::GradeSprite(grade));
    m_stars->Star(stars);
}

void ViewItem_CommonItem::ShowFrame(bool shown) {
    m_quality->GetNode().SetActive(shown);
}

}  // namespace nv
