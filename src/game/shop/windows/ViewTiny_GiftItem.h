#pragma once

#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class Label;

// The small cell of a gift pack, for its keys, its money and its drinks.
class ViewTiny_GiftItem : public IViewItem {
public:
    // The amount shows in the first style that is asked for; that of money always in style one.
    void Init(const StoreBaseItem& item, bool bDurableStyleOne, bool bDurableStyleTwo);
    // Names the item under its icon, where nothing else in the window names it.
    void ShowName(const StoreBaseItem& item);

private:
    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> m_lblDurableOne{this, "m_lblDurableOne"};
    Slot<Label> m_lblDurableTwo{this, "m_lblDurableTwo"};
    Slot<Label> m_lblName{this, "m_lblName"};
};

}  // namespace nv
