#pragma once

#include <optional>
#include <vector>

#include "bake/graphics/Image.h"
#include "bake/models/Description.h"
#include "bake/models/fish/Body.h"
#include "bake/models/fish/Fin.h"
#include "bake/models/fish/Marking.h"

namespace nv::bake::models {

// Paints a fish's texture and knows where each part lies on it. One flank is painted and serves both sides.
// Soft shade and gloss are painted in, so that the fish looks wet and round under the plainest shader.
class Skin {
public:
    Skin(const Description& fish, const Body& body, const std::vector<Fin>& fins);

    Image Paint() const;

    Vec2 BodyUv(float x, float angle) const;
    Vec2 FinUv(size_t fin, float across, float along) const;
    Vec2 EyeUv(Vec2 offset) const;  // from the pupil, with the rim at length 1
    Vec2 WhiteUv() const;           // for parts that vertex colours paint

private:
    // A rectangle of the texture, in pixels.
    struct Chart {
        int left;
        int top;
        int width;
        int height;

        Vec2 Uv(Vec2 share) const;
        template <class Painter>
        void Fill(Image& image, Painter paint) const;
    };

    struct Scales {
        float size;
        float strength;
        std::optional<Rgb> rim;
    };

    struct Gill {
        float x;
        int slits;  // 0 for a bony cover
        float strength;
    };

    void LayOutFins();
    Rgb Ground(const SkinPoint& point) const;
    Rgb Marked(Rgb color, const SkinPoint& point, std::string_view part) const;
    Rgb BodyColor(float x, float angle, const Body::Section& section) const;
    Rgb WithScales(Rgb color, const SkinPoint& point, const Body::Section& section) const;
    Rgb WithGills(Rgb color, const SkinPoint& point) const;
    Rgb WithFace(Rgb color, const SkinPoint& point) const;
    Rgb WithLight(Rgb color, const SkinPoint& point) const;
    Rgb FinColor(const Fin& fin, float across, float along) const;
    Rgb EyeColor(Vec2 offset) const;
    float GillEdge(float level) const;

    const Body& m_body;
    const std::vector<Fin>& m_fins;
    std::vector<Chart> m_finCharts;
    std::vector<Body::Section> m_sections;  // one for each unit of x
    std::vector<Marking> m_markings;
    int m_seed;

    Rgb m_back;
    Rgb m_flank;
    Rgb m_belly;
    Vec3 m_levels;  // at which each of the three is pure
    float m_gloss;
    float m_lateralLine;
    std::optional<Rgb> m_sheen;
    Scales m_scales;
    Gill m_gill;
    std::optional<Rgb> m_lips;
    float m_lipWidth;
    float m_grin;  // the height of a painted open mouth, with teeth
    Rgb m_iris;
    float m_pupil;
    float m_scowl;
    std::vector<Vec3> m_eyes;  // x, y and radius
};

}  // namespace nv::bake::models
