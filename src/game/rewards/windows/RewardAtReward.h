#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/items/windows/ItemStar.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// One reward in the frame of its grade, with its stars and its count. The template is UI/Common/RewardCell.
class RewardAtReward : public Component {
public:
    // An id outside the catalogue has the lowest frame and no stars.
    void Reward(std::string_view count, const std::string& itemId);
    // With the grade that the window gives it, as some do for gold and jewels.
    void Reward(std::string_view count, const std::string& itemId, int stars);

private:
    Slot<ItemStar> m_itemStar{this, "itemStar"};
    Slot<Sprite> m_sprBg{this, "bg"};
    Slot<IconItem> m_icon{this, "icon"};
    Slot<Label> m_lblCount{this, "lblRewardCount"};
};

}  // namespace nv
