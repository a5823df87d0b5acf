#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace nv {

// One of 32 groups of nodes that cameras, lights and rays can choose between.
struct Layer {
    int index = 0;

    // "Default" is 0, "Water" 4 and "UI" 5. Any other name gets the next number from 8 when first used.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

inline constexpr Layer kDefaultLayer{0};
inline constexpr Layer kWaterLayer{4};
inline constexpr Layer kUiLayer{5};

struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask{0};
        for (const Layer layer : layers) mask.bits |= 1u << layer.index;
        return mask;
    }
    bool Has(Layer layer) const { return bits >> layer.index & 1; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace nv
