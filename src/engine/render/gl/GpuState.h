#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/GpuProgram.h"

namespace nv {

struct Shader;

// One way of drawing as the driver sees it: a program with the state around it. A software driver compiles
// its drawing afresh for each one it has not met, in the middle of the draw that first uses it, so each is
// drawn once ahead of play (GpuReadier). content/shaders/draws.txt lists them, one a line in the form of
// `ToText`, in the order that play first meets them.
struct GpuState {
    enum class Geometry { Quads, Mesh };
    enum class Target { Screen, Picture, PictureWithoutDepth };

    // How a texture unit is read.
    struct Sampling {
        bool alpha = false;   // one channel, read as all four
        bool levels = false;  // with smaller levels
        bool powerOfTwoWidth = true;
        bool powerOfTwoHeight = true;
        bool repeatU = false;
        bool repeatV = false;

        auto operator<=>(const Sampling&) const = default;
    };

    Geometry geometry = Geometry::Quads;
    std::string shader;  // its name in shaders.xml
    GpuProgram::Variant variant;
    bool depthTest = false;
    Target target = Target::Screen;
    std::vector<Sampling> textures;  // by unit

    auto operator<=>(const GpuState&) const = default;

    // As in "quads | Unlit/Transparent Colored | clipped | - | screen | rgba levels 16x12 repeat-u": the
    // geometry, the shader, the variant's switches, "depth" for a depth test, the target, and the textures
    // by unit, each with its channels, "levels", its shape (16 for a side that is a power of two, 12 for one
    // that is not) and how it repeats. "-" stands for none.
    std::string ToText() const;
    // Throws with the cause.
    static GpuState FromText(std::string_view line);
    // The list of content/shaders/draws.txt, without the ways it names twice. Throws with the line. The
    // ways before its line "[later]", those that a new player's first place draws, are its first
    // `*ofTheFirstPlace`.
    static std::vector<GpuState> ListOfTheGame(std::size_t* ofTheFirstPlace = nullptr);
};

// What every context that draws keeps for all its drawing. The driver compiles it into each way of drawing,
// so a context that readies ways for another sets it the same, or they are readied for nothing.
void UseContextState();

// The blending and depth of a shader's drawing, with or without a depth test.
void UseDrawingState(const Shader& shader, bool depthTest);

}  // namespace nv
