#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// Works out which buttons the running quests point to.
class QuestMarkCtrl {
public:
    static void Refresh() { NotYet("QuestMarkCtrl::Refresh"); }
};

}  // namespace nv
