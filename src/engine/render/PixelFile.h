#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace nv {

// A picture baked in the form that the graphics driver takes, so that showing it needs no decoding: a short
// header, then the rows of RGBA pixels, bottom row first, colours multiplied by alpha, uncompressed. The bake
// writes one beside each PNG that the game draws, and a picture is read from it when it is there.
//
// When every smaller level of the picture halves sides of an even length, the file holds those levels too,
// one after another, each pixel the mean of four as the driver's own filtering makes it, to the bit. Others
// hold their full size only, and the driver makes their smaller levels.
namespace PixelFile {

inline constexpr std::size_t kHeaderSize = 16;

struct Shape {
    glm::ivec2 size;
    int levels;  // stored: 1, or all that the picture is drawn with

    bool operator==(const Shape&) const = default;
};

// How many levels a picture is drawn with, its full size first. Smaller ones would run the neighbours in
// an atlas or a sheet of frames together.
int LevelsOf(glm::ivec2 size);
// The size of a level: half of the one before, and at least a pixel.
glm::ivec2 SizeOfLevel(glm::ivec2 size, int level);

// "atlases/Home.0.png" is baked as "atlases/Home.0.pixels".
std::string PathBeside(std::string_view pngPath);

// The file for pixels laid out as an Image's: straight alpha, top row first.
std::string Encode(int width, int height, std::span<const std::uint8_t> straightTopRowFirst);

// From the first kHeaderSize bytes; nothing when they are not such a header.
std::optional<Shape> ShapeInHeader(std::string_view header);

// The size that a file of this shape has.
std::size_t FileSize(const Shape& shape);

}  // namespace PixelFile

// Multiplies the colours of RGBA pixels by their alpha, in place, as drawn pictures hold them: filtering then
// leaves no dark fringe around a sprite.
void PremultiplyAlpha(std::span<std::uint8_t> rgba);

}  // namespace nv
