#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"

namespace nv {

class StoreBaseItem;

// One attribute of the refit window as a slot machine's drum: the other attributes slide by in a random
// order, ever slower, before the real one drops into place.
class ItemRollOption : public Component {
public:
    // Labels the candidates with every attribute but that of `key`, ending a roll of the old ones.
    void ProductOptions(const StoreBaseItem& item, std::string_view key);
    void PlayRollAnima();  // input is locked meanwhile

    Slot<Label> m_lblRealOption{this, "m_lblRealOption"};

private:
    Routine Roll();

    Slot<Node> m_tmRollOption{this, "m_tmRollOption"};
    std::vector<Ref<Node>> m_listRollRodOption;
    RoutineHandle m_roll;
};

}  // namespace nv
