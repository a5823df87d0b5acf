#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace nv {

// The items in random order, except that the first always comes last.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& ListT) {
    std::vector<T> shuffled;
    for (const T& item : ListT) {
        shuffled.insert(shuffled.begin() + Random::Range(0, static_cast<int>(shuffled.size())), item);
    }
    return shuffled;
}

}  // namespace nv
