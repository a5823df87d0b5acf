#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The window that shows the bulletin board's pages.
class Viewtiny_CallBoard {
public:
    // Joins the queue of windows that open by themselves.
    static void SpecialIn() { NotYet("Viewtiny_CallBoard::SpecialIn"); }
};

}  // namespace nv
