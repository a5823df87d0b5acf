#pragma once

#include <string>

#include "game/items/windows/EquipSlotButton.h"

namespace nv {

// The button of one of the three drink places. Its template is UI/Common/DrugItem.
class DrugItem : public EquipSlotButton {
public:
    // UserInfo::kNoPotion is an empty place, which shows a bottle's shadow unless `hide`.
    void SetEquipIt(const std::string& iconName, int star, bool hide = false);
    void SetDuration(std::string text);

    // Both of the above. None of a drink is an empty place.
    void ShowDrink(const std::string& id, int count);

private:
    Slot<Node> m_ShadowIcon{this, "iconShadow"};
};

}  // namespace nv
