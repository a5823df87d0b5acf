/*
 * Lays one layer of colour over a fish's skin, as a distance to the pattern's shapes limited to a
 * region of the body. The constructor finds the keyword in kPatterns and calls the function there,
 * which reads its settings once and returns a closure. Over then weighs the region, asks the
 * closure for the distance and blends the ring and the colour over what lies below. The closures
 * hold copies, so neither the statement nor the body has to outlive them for their sake.
 */
#include "bake/models/fish/Marking.h"

#include <map>

namespace nv::bake::models {
namespace {

using Distance = Marking::Distance;

constexpr float kFar = 1000;
constexpr Vec2 kEverywhere{-kFar, kFar};

// Which of `count` even slots between two bounds holds a value, and how far the value lies from its middle.
struct Slot {
    int index;
    float offset;
};

// A value outside the bounds belongs to the nearest end slot, with an offset that keeps growing,
// so shapes do not repeat out there. Four slots from 20 to 60 are 10 wide: 33 falls in slot 1, 2
// from its middle at 35. A count of 0 is taken as 1.
Slot SlotOf(float value, Vec2 bounds, int count) {
    const float pitch = (bounds.y - bounds.x) / std::max(count, 1);
    const int index = std::clamp(Floor((value - bounds.x) / pitch), 0, std::max(count, 1) - 1);
    return {index, std::abs(value - bounds.x - (index + 0.5f) * pitch)};
}

Distance Bars(const Statement& bars, const Body&, int seed) {
    const Vec2 span = bars.Pair("span");
    const int count = bars.Count("count", 1);
    const Vec2 width = bars.Pair("width");  // on the back and on the belly
    const float slant = bars.Number("slant", 0);
    const float bow = bars.Number("bow", 0);
    const float wave = bars.Number("wave", 0.6f);
    return [=](const SkinPoint& point) {
        // Runs from -1 on the back to 1 on the belly; squared below, it bends both ends of a bar
        // the same way.
        const float height = point.level / 50 - 1;
        const float x = point.x + slant * point.y + bow * height * height +
                        wave * Noise(Vec2(point.x / 6, point.arc / 4), seed);
        const Slot slot = SlotOf(x, span, count);
        // Hashing the slot gives a bar one width factor for its whole height.
        const float own = 0.85f + 0.3f * Hash(slot.index, 0, seed);
        return slot.offset - own * glm::mix(width.x, width.y, Saturate(point.level / 100)) / 2;
    };
}

Distance Stripes(const Statement& stripes, const Body& body, int seed) {
    const Vec2 span = stripes.Pair("span");
    const int count = stripes.Count("count", 1);
    const float width = stripes.Number("width");
    const float wave = stripes.Number("wave", 0);
    const float perLevel = body.Depth() / 100;
    return [=](const SkinPoint& point) {
        // Slots are counted in levels but distances are lengths. At a depth of 40 a level is 0.4,
        // so a wave of 1 becomes 2.5 levels here and is turned back below.
        const float level = point.level + wave / perLevel * Noise(Vec2(point.x / 5, point.level / 20), seed);
        return SlotOf(level, span, count).offset * perLevel - width / 2;
    };
}

Distance Spots(const Statement& spots, const Body&, int seed) {
    const float radius = spots.Number("size") / 2;
    const float gap = spots.Number("gap");
    const float stretch = spots.Number("stretch", 1);
    const float share = spots.Number("share", 0.9f);
    return [=](const SkinPoint& point) {
        // From here on places are measured in cells of a grid, `gap` wide, with at most one spot
        // in each.
        const Vec2 place = Vec2(point.x / stretch, point.arc) / gap;
        float nearest = kFar;
        // Looks at the two nearest rows, and likewise columns: 3.7 gives rows 3 and 4. The jitter
        // keeps centres off the cell borders, so farther cells matter little.
        for (int row = Floor(place.y - 0.5f); row <= Floor(place.y + 0.5f); ++row) {
            const float stagger = (row & 1) * 0.5f;
            for (int column = Floor(place.x - stagger - 0.5f); column <= Floor(place.x - stagger + 0.5f);
                 ++column) {
                const float luck = Hash(column, row, seed);
                // `share` is the part of the cells that get a spot. The luck of those that pass is
                // used again below to vary the radius from 0.65 to 1.2 times the set one.
                if (luck > share) continue;
                const Vec2 jitter =
                    Vec2(Hash(column, row, seed + 1), Hash(column, row, seed + 2)) * 0.6f + 0.2f;
                const float distance = glm::distance(place, Vec2(column + stagger, row) + jitter) * gap;
                nearest = std::min(nearest, distance - radius * (0.65f + 0.55f * luck / share));
            }
        }
        return nearest;
    };
}

Distance Mottle(const Statement& mottle, const Body&, int seed) {
    const float size = mottle.Number("size");
    const float stretch = mottle.Number("stretch", 1);
    // A larger share lowers the threshold, so more of the noise lies above it and counts as
    // inside.
    const float threshold = 0.5f - mottle.Number("share", 0.4f);
    return [=](const SkinPoint& point) {
        return (threshold - RoughNoise(Vec2(point.x / stretch, point.arc) / size, seed)) * size * 0.6f;
    };
}

// Winding lines, like those of a maze.
Distance Worms(const Statement& worms, const Body&, int seed) {
    const float size = worms.Number("size");
    const float stretch = worms.Number("stretch", 1);
    const float width = worms.Number("width");
    return [=](const SkinPoint& point) {
        // The lines follow the places where the noise crosses zero. Scaling by the size turns
        // noise into a rough length that the width can be taken from.
        return std::abs(RoughNoise(Vec2(point.x / stretch, point.arc) / size, seed)) * size * 0.8f -
               width / 2;
    };
}

// Turns a place given as x and level into x and height, so that distances to it are true lengths
// in the side view.
Vec2 SideView(const Body& body, Vec2 spot) {
    return {spot.x, body.At(spot.x).HeightAt(spot.y)};
}

Distance Patch(const Statement& patch, const Body& body, int) {
    const Vec2 centre = SideView(body, patch.Pair("at"));
    const Vec2 radii = patch.Pair("size") / 2.0f;
    return [=](const SkinPoint& point) {
        // Exact for a circle and an estimate for an ellipse: with radii of 10 and 4, a point 20
        // along x gets 4 instead of 10. The sign is right in either case.
        return (glm::length((Vec2(point.x, point.y) - centre) / radii) - 1) * std::min(radii.x, radii.y);
    };
}

Distance Stroke(const Statement& stroke, const Body& body, int) {
    constexpr int kPieces = 12;
    const Vec2 width = stroke.Pair("width");  // at its start and its end
    std::vector<Vec2> points = stroke.Pairs("path");
    for (Vec2& point : points) point = SideView(body, point);
    std::vector<Vec2> path;
    for (int i = 0; i <= kPieces; ++i) path.push_back(Spline<Vec2>(points, Share(i, kPieces)));
    return [=](const SkinPoint& point) {
        float nearest = kFar;
        for (int i = 0; i < kPieces; ++i) {
            // Divides by one less than the pieces, so that the last piece gets the full end width.
            const float radius = glm::mix(width.x, width.y, Share(i, kPieces - 1)) / 2;
            nearest = std::min(nearest, DistanceToSegment({point.x, point.y}, path[i], path[i + 1]) - radius);
        }
        return nearest;
    };
}

// A row of bony diamonds.
Distance Plates(const Statement& plates, const Body& body, int) {
    const Vec2 span = plates.Pair("span");
    const int count = plates.Count("count", 1);
    const float level = plates.Number("row");
    const float radius = plates.Number("size") / 2;
    const float perLevel = body.Depth() / 100;
    return [=](const SkinPoint& point) {
        // Adding the two distances makes the shape a diamond: a radius of 2 reaches 2 along the
        // body and 2.5 across it. The final 0.7 roughly turns the sum into the distance to a
        // slanted edge.
        return (SlotOf(point.x, span, count).offset + std::abs(point.level - level) * perLevel * 0.8f -
                radius) *
               0.7f;
    };
}

Distance Wash(const Statement&, const Body&, int) {
    // Inside everywhere, so the borders of the region alone give a wash its shape.
    return [](const SkinPoint&) { return -kFar; };
}

// Both IsKeyword and the constructor look here, so a new pattern needs no other entry in this
// file. The constructor's lookup throws on a keyword that is not listed.
const std::map<std::string_view, Distance (*)(const Statement&, const Body&, int seed)> kPatterns{
    {"bars", Bars},   {"stripes", Stripes}, {"spots", Spots},   {"mottle", Mottle}, {"worms", Worms},
    {"patch", Patch}, {"stroke", Stroke},   {"plates", Plates}, {"wash", Wash},
};

float Within(Vec2 bounds, float fade, float value) {
    // The second ramp has its ends swapped, so it falls as the value rises. The fade lies half
    // inside and half outside each bound.
    return Ramp(bounds.x - fade, bounds.x + fade, value) * Ramp(bounds.y + fade, bounds.y - fade, value);
}

}  // namespace

bool Marking::IsKeyword(std::string_view keyword) {
    return kPatterns.contains(keyword);
}

// Without bounds the region reaches far beyond any fish. The lower limits on fade and softness
// keep the ramps in Over from having zero width.
Marking::Marking(const Statement& marking, const Body& body, int seed)
    : m_parts(marking.Has("on") ? marking.Words("on") : std::vector<std::string>{"body"}),
      m_x(marking.Pair("x", kEverywhere)),
      m_level(marking.Pair("level", kEverywhere)),
      m_fade(std::max(0.1f, marking.Number("fade", 5))),
      m_soft(std::max(0.1f, marking.Number("soft", 0.22f))),
      m_rough(marking.Number("rough", 0)),
      m_strength(marking.Number("strength", 0.9f)),
      m_color(marking.Color("color")),
      m_seed(seed),
      m_distance(kPatterns.at(marking.Keyword())(marking, body, seed)) {
    // Without a ring the width stays 0, so it does not widen the early exit in Over.
    if (marking.Has("ring")) {
        m_ring = marking.Color("ring");
        m_ringWidth = marking.Number("rim", 0.6f);
    }
}

bool Marking::Covers(std::string_view part) const {
    return std::ranges::any_of(m_parts, [part](const std::string& name) {
        // "fins" stands for any part other than the body.
        return name == part || name == "all" || (name == "fins" && part != "body");
    });
}

Rgb Marking::Over(Rgb below, const SkinPoint& point) const {
    // A level is a shorter step than a unit of x on all but the deepest fish.
    const float strength =
        m_strength * Within(m_x, m_fade, point.x) * Within(m_level, m_fade * 2, point.level);
    // Spares the pattern's noise and searches for points outside the region.
    if (strength == 0) return below;

    float distance = m_distance(point);
    // Roughness may still pull a point inwards, so it counts in this margin along with the ring
    // and the blur.
    if (distance > m_rough + m_ringWidth + m_soft) return below;
    if (m_rough > 0) distance += m_rough * RoughNoise(Vec2(point.x, point.arc) / 2.0f, m_seed + 3);
    // The ring is the same shape grown by its width, and the colour then covers its inside. With a
    // rim of 0.6 and a softness of 0.22, a point at distance 0.4 shows the ring alone.
    if (m_ring) below = glm::mix(below, *m_ring, strength * Ramp(m_soft, -m_soft, distance - m_ringWidth));
    return glm::mix(below, m_color, strength * Ramp(m_soft, -m_soft, distance));
}

}  // namespace nv::bake::models
