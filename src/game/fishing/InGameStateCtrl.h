#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The state of the fishing session.
class InGameStateCtrl {
public:
    static bool IsFighting() {
        NotYet("InGameStateCtrl::IsFighting");
        return false;
    }
};

}  // namespace nv
