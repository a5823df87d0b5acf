#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Leans a pin by how far a node stands to the left or the right of the centre.
class Sub_PosPointer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Slot<Node> tmThis{this, "tmThis"};
    Slot<Node> tmPointer{this, "tmPointer"};
    Slot<Node> tmAngleParent{this, "tmAngleParent"};
    Slot<Node> tmInnerContent{this, "tmInnerContent"};  // leans the other way, twice as far
    float AngleMax = 30;
    float xMax = 320;  // where that angle is reached
};

}  // namespace nv
