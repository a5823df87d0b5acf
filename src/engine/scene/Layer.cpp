/*
 * Hands out layer numbers by name from one table that lasts as long as the program.
 */
#include "engine/scene/Layer.h"

#include <array>
#include <stdexcept>
#include <string>

namespace nv {

Layer Layer::Named(std::string_view name) {
    constexpr int kFirstFree = 8;
    constexpr int kCount = 32;
    static std::array<std::string, kCount> names{"Default", "", "", "", "Water", "UI"};
    for (int index = 0; index < kCount; ++index) {
        // Names fill from the front, so the first empty slot proves the name is new.
        if (index >= kFirstFree && names[index].empty()) names[index] = name;
        if (names[index] == name) return {index};
    }
    throw std::length_error("no layer is left for " + std::string(name));
}

}  // namespace nv
