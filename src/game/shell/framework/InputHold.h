#pragma once

#include "game/shell/framework/ViewMask.h"

namespace nv {

// Holds the input lock for as long as it lives. In a routine it also lets go when that is stopped half way.
class InputHold {
public:
    InputHold() { ViewMask::Lock(true); }
    ~InputHold() { ViewMask::Lock(false); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
};

}  // namespace nv
