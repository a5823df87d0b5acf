#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

namespace nv {

// The clips that every fish model carries.
class FishAni {
public:
    // In the order of FISH_ANI_TYPE: swim, leap, splash, struggle.
    static inline const std::array<std::string, 4> strAni{"yd01", "ty01", "cs01", "dd01"};

    static const std::array<std::string, 4>& TryAnimName(Ref<Node> /*fish*/ = nullptr) { return strAni; }
};

}  // namespace nv
