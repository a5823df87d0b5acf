#pragma once

#include <cstdint>
#include <string>

#include "game/items/windows/EquipSlotButton.h"

namespace nv {

enum class PropType;

// The button of the rod, reel, line or lure place. Its template is UI/Common/EquipItem.
class EquipItem : public EquipSlotButton {
public:
    // An empty name clears the two texts and leaves the rest.
    void SetEquipIt(const std::string& iconName, int star);
    void SetUpgradeText(std::string value);
    void SetDurationText(std::string value);
    void SetWarning(bool isWarning) { m_RedWarning->SetActive(isWarning); }

    // All of the above for what is equipped in that place, or was until it ran out.
    void ShowEquipped(PropType place);

    int64_t m_nPropUID = 0;

private:
    void ShowWear(bool repairable, int fullDurability);
    void ShowSupply();

    Slot<Label> m_upgrade{this, "upgrade"};
    Slot<Node> m_RedWarning{this, "redWarning"};
};

}  // namespace nv
