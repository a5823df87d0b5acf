#pragma once

#include <string>
#include <utility>

#include "game/shell/framework/IViewItem.h"

namespace nv {

class IconItem;
class ItemStar;
class Sprite;

// An item's icon in the frame of its grade, with its stars. Its template is "UI/Items/ItemFace".
class ViewItem_CommonItem : public IViewItem {
public:
    void Init(std::string icon, int grade) { Init(std::move(icon), grade, grade); }
    void Init(std::string icon, int grade, int stars);
    void ShowFrame(bool shown);

private:
    Slot<Sprite> m_quality{this, "quality"};
    Slot<IconItem> m_icon{this, "icon"};
    Slot<ItemStar> m_stars{this, "stars"};
};

}  // namespace nv
