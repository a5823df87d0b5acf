#pragma once

#include "bake/models/Description.h"
#include "bake/models/Maths.h"

namespace nv::bake::models {

// The shape of a fish without its fins. Lengths are per cent of the body: x runs from the snout (0) to the
// root of the tail (100), y is up, and z points out of the flank. A "level" is a height on the body at some
// x, from 0 on the back to 100 on the belly.
class Body {
public:
    static constexpr float kLength = 100;

    // A cut across the body.
    struct Section {
        float top;
        float bottom;
        float halfWidth;

        float Middle() const { return (top + bottom) / 2; }
        float HalfDepth() const { return (top - bottom) / 2; }
        float HeightAt(float level) const { return glm::mix(top, bottom, level / 100); }

        // The angle around the body, from 0 on the back to pi on the belly, at which it is this high.
        float AngleAt(float y) const {
            return std::acos(std::clamp((y - Middle()) / HalfDepth(), -1.0f, 1.0f));
        }
    };

    struct Mouth {
        float start;   // 0, unless it lies under the snout
        float corner;  // where it ends
        float drop;    // how far the corner lies below the tip
        float gape;
        float jut;  // of the lower jaw
    };

    explicit Body(const Description& fish);

    Section At(float x) const;
    Vec3 Surface(float x, float angle) const;
    Vec3 Normal(float x, float angle) const;

    // For a point given as x and level: the angle around the body, and the point on the flank.
    float AngleAt(Vec2 spot) const;
    Vec3 Flank(Vec2 spot) const { return Surface(spot.x, AngleAt(spot)); }

    float Depth() const { return m_depth; }
    const Mouth& Jaws() const { return m_mouth; }
    float LipHeight(float x) const;

private:
    float Head(float x, float peak, float exponent, float beak) const;
    float Trunk(float x, float from) const;
    float Outline(float x, float exponent, float tip, float fullest) const;

    float m_depth;
    float m_width;
    float m_peak;     // where the body is deepest
    float m_hold;     // where it starts to narrow
    float m_end;      // where it has narrowed to the wrist
    float m_wrist;    // the depth before the tail
    float m_taper;    // above 1, the body stays full for longer
    float m_arch;     // the share of the depth that lies above the axis
    float m_nose;     // the height of the snout's tip
    float m_brow;     // 0.5 is a round forehead, 1 a pointed one
    float m_chin;     // the same below
    float m_angular;  // 1 makes the outline a diamond
    float m_keel;     // above 1, the back and belly thin to an edge
    Vec2 m_beak;      // length and depth of a drawn-out snout
    Vec3 m_hump;      // x, width and height
    Mouth m_mouth;
};

}  // namespace nv::bake::models
