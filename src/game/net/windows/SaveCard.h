#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Label;

// The level and balances of one save, as the sync dialogs set them side by side.
class SaveCard : public Component {
public:
    // From anything that has Lv, Gold and Jewel.
    void Show(const auto& save) { Show(save.Lv, save.Gold, save.Jewel); }

private:
    void Show(int level, int gold, int jewels);

    Slot<Label> m_lblLv{this, "level"};
    Slot<Label> m_lblGold{this, "gold/text"};
    Slot<Label> m_lblJewel{this, "jewels/text"};
};

}  // namespace nv
