#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace nv {

// Shows a beginner where the reel is, with a blinking hint.
class textuiColl : public Component {
public:
    static inline Ref<textuiColl> instan;  // the one created last

    Slot<Label> text{this, "text"};
};

}  // namespace nv
