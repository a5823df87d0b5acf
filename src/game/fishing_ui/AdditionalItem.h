#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Label;

// One row of the cast's bonuses.
class AdditionalItem : public Component {
public:
    void Init(float weight, float rare);  // in percent
    void ResetContent(Ref<Node> parent);

private:
    Slot<Label> m_lblEndWeight{this, "m_lblEndWeight"};
    Slot<Label> m_lblEndRare{this, "m_lblEndRare"};
    Slot<Node> m_tmContentParent{this, "m_tmContentParent"};
};

}  // namespace nv
