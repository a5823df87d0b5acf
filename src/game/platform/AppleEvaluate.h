#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// Asks an iOS player to rate the game.
class AppleEvaluate {
public:
    static void ReqShow() { NotYet("AppleEvaluate::ReqShow"); }
};

}  // namespace nv
