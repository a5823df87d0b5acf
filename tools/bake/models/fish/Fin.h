#pragma once

#include <string>
#include <vector>

#include "bake/models/Description.h"
#include "bake/models/fish/Body.h"

namespace nv::bake::models {

// A fin as a fan of curved rays, in the body's space. Of a pair, this is the one on the +z side.
class Fin {
public:
    struct Colors {
        Rgb base;
        Rgb tip;
        Rgb edge;  // the margin
        Rgb lead;  // the first ray
    };

    static bool IsKeyword(std::string_view keyword);

    // `all` is the fish's "fins" line, which gives the colours that this fin does not.
    Fin(const Statement& fin, const Statement& all, const Body& body);

    // `across` runs from the first ray (0) to the last (1), `along` from the root (0) to the margin (1).
    Vec3 Point(float across, float along) const;

    const std::string& Name() const { return m_name; }
    bool IsPaired() const { return m_name == "pectoral" || m_name == "pelvic"; }
    const Colors& Paint() const { return m_colors; }
    int Rays() const { return m_rays; }  // 0 for a fleshy fin
    int Columns() const;                 // how many strips of triangles its outline needs

private:
    struct Ray {
        Vec3 root;
        Vec3 bend;
        Vec3 tip;
    };

    void SpreadTail(const Statement& fin, const Body& body);
    void SpreadFan(const Statement& fin, const Body& body);

    std::string m_name;
    Colors m_colors;
    int m_rays;
    float m_spines;  // how deeply the web is cut between two rays
    std::vector<Ray> m_fan;
};

}  // namespace nv::bake::models
