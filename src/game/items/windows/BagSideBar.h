#pragma once

#include "engine/scene/Component.h"
#include "game/fishing_ui/InGameActionEntry.h"

namespace nv {

class DrugItem;
class EquipItem;

// The seven slots beside the bag's list, with the equipment and the drinks in use. It reads the save, and
// keeps nothing.
class BagSideBar : public Component {
public:
    void UpdateEquipItem();

    Event<InGameActionEntry> onTap;

private:
    void OnCreate() override;

    Slots<EquipItem> m_equipArr{this, "m_equipArr"};  // rod, reel, line, lure
    Slots<DrugItem> m_sodaArr{this, "m_sodaArr"};
};

}  // namespace nv
