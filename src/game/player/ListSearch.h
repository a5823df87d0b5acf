#pragma once

#include <algorithm>

namespace nv {

// The first record of a save list whose Key() is `key`, or null.
auto* FindByKey(auto& list, const auto& key) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return record.Key() == key; });
    return found == list.end() ? nullptr : &*found;
}

// Removes that record. False when there is none.
bool RemoveByKey(auto& list, const auto& key) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return record.Key() == key; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace nv
