#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/items/StoreBaseItem.h"

namespace nv {

class Label;

// Where the item on show comes from, which decides what is said of it.
enum class ItemShow { Nil, Bag, Shop, SpecialChest, Gift, UpgGift, XinChun };

// The column of text in ViewTiny_ItemShow, filled from the top down.
class ViewInner_ItemInfoSimple : public Component {
public:
    void Set(const StoreBaseItem& data, ItemShow viewType);
    // Does nothing once all the lines are taken.
    void Append(std::string text, Color color = kWhite);
    // Moves the description by the lines that are left over.
    void resize();

    Slots<Label> m_lblArr{this, "m_lblArr"};

private:
    void AppendStock(const StoreBaseItem& item, ItemShow viewType);
    void AppendShopTerms(const StoreBaseItem& item);

    Slot<Label> m_desc{this, "m_desc"};
    int m_index = 0;  // the next free line
    bool m_bShowDesc = false;
};

}  // namespace nv
