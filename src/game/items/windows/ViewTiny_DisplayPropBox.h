#pragma once

#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class Label;

// One reward in the list of a gift pack. Its template is "UI/Items/ViewTiny_DisplayPropBox".
class ViewTiny_DisplayPropBox : public IViewItem {
public:
    // Without an item it shows a blank box.
    void Init(const StoreBaseItem* item, int enchantLv, int count);

private:
    void ShowEffect(const StoreBaseItem& item, int count);

    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblCount{this, "m_lblCount"};
    Slot<Label> m_lblEnchantLv{this, "m_lblEnchantLv"};
    Slot<Node> m_goDamage{this, "m_goDamage"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<Label> m_lblDescription{this, "m_lblDescription"};
};

}  // namespace nv
