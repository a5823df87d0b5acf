#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The New Year's window in which the player lights fireworks.
class ViewTiny_IgniteFireWork {
public:
    static void StartCorAnimPlay() { NotYet("ViewTiny_IgniteFireWork::StartCorAnimPlay"); }
};

}  // namespace nv
