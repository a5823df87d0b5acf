/*
 * Fills one reward box from an item. Init settles the parts that depend on whether the item is
 * gear, then ShowEffect adds either the damage or the first effect text.
 */
#include "game/items/windows/ViewTiny_DisplayPropBox.h"

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/devtools/DebugSwitch.h"
#include "game/items/ItemTexts.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewTiny_DisplayPropBox);

void ViewTiny_DisplayPropBox::Init(const StoreBaseItem* item, int enchantLv, int count) {
    const bool isGear = item && item->IsRodOrReel();
    m_goDamage->SetActive(isGear);
    m_lblDescription->GetNode().SetActive(!isGear);
    // Cleared first, since the paths below do not always write them: a blank box, or an item
    // without effects, keeps an empty description and a bare "x".
    m_lblDescription->SetText("");
    m_lblCount->SetText("x");
    if (!item) {
        m_lblName->SetText("");
        m_face->Init("", 0);
        return;
    }
    m_lblName->SetText(StoreInfo::GradeColorStr(item->m_nGrade) + LocalizationFish::Get(item->m_strPropID));
    m_face->Init(item->m_strTuBiao, item->m_nGrade);
    m_lblEnchantLv->SetText(Format("{0}", enchantLv));
    ShowEffect(*item, count);
}

void ViewTiny_DisplayPropBox::ShowEffect(const StoreBaseItem& item, int count) {
    if (item.IsRodOrReel()) {
        // Gear ignores the count passed in and shows one piece.
        m_lblCount->SetText("x1");
        m_lblDamage->SetText(ItemTexts::Damage(item, false));
    } else if (const std::vector<std::string> effects = ItemTexts::Effects(item); !effects.empty()) {
        m_lblCount->SetText(Format("x{0}", count));
        // The box has room for a single text, so further effects are not shown.
        m_lblDescription->SetText(effects.front());
    } else if (DebugSwitch::GameLog) {
        Log::Error("ViewTiny_DisplayPropBox StoreBaseItem Error!");
    }
}

}  // namespace nv
