#pragma once

#include "game/shell/framework/ViewMask.h"

namespace nv {

// Holds the input lock for as long as it lives. In a routine it also lets go when that is stopped half way.
class InputHold {
public:
    explicit InputHold(std::source_location where = std::source_location::current()) : m_where(where) {
        ViewMask::Lock(true, where);
    }
    ~InputHold() { ViewMask::Lock(false, m_where); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    std::source_location m_where;
};

}  // namespace nv
