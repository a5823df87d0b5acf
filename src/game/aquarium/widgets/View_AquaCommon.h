#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"

namespace nv {

// A tank's name, icon and number of fish.
class View_AquaCommon : public Component {
public:
    void Init(std::string_view tank);
    void ShowIcon(bool visible) { m_icon->SetActive(visible); }

private:
    Slot<Node> m_icon{this, "tankIcon"};
    Slot<Label> m_count{this, "count"};
};

}  // namespace nv
