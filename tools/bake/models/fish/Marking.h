#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/models/Description.h"
#include "bake/models/fish/Body.h"

namespace nv::bake::models {

// A point of a fish's skin, in the measures that patterns are laid out in.
struct SkinPoint {
    float x;
    float y;
    float level;  // beyond 0 to 100 on the fins
    float arc;    // like y, but measured over the skin, so that spots stay round on the back
};

// One layer of colour on a fish: bars, stripes, spots and the like, within a region of the body.
class Marking {
public:
    static bool IsKeyword(std::string_view keyword);

    Marking(const Statement& marking, const Body& body, int seed);

    // `part` is "body" or the name of a fin.
    bool Covers(std::string_view part) const;
    Rgb Over(Rgb below, const SkinPoint& point) const;

    // How far outside the pattern's shapes a point lies; negative inside them.
    using Distance = std::function<float(const SkinPoint&)>;

private:
    std::vector<std::string> m_parts;
    Vec2 m_x;
    Vec2 m_level;
    float m_fade;  // over which the layer dies away at the borders of its region
    float m_soft;  // the blur of its shapes
    float m_rough;
    float m_strength;
    Rgb m_color;
    std::optional<Rgb> m_ring;
    float m_ringWidth = 0;
    int m_seed;
    Distance m_distance;
};

}  // namespace nv::bake::models
