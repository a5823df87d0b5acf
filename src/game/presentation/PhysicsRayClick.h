#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Goes on a camera, and remembers the last thing in its picture that the player pressed on.
class PhysicsRayClick : public Component {
public:
    Ref<Node> gameObj;

private:
    void OnUpdate() override;
};

}  // namespace nv
