#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The fishing scene's second camera, which shadows the main one.
class CameraSub : public Component {
public:
    static void SetDepth(float v);  // higher draws later
};

}  // namespace nv
