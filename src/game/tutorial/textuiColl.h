#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The hint over the reel, for beginners.
class textuiColl : public Component {
public:
    static inline Ref<textuiColl> instan;
};

}  // namespace nv
