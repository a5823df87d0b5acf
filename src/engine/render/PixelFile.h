#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace nv {

// A picture baked in the form that the graphics driver takes, so that showing it needs no decoding: a short
// header, then the rows of RGBA pixels, bottom row first, colours multiplied by alpha, uncompressed. The bake
// writes one beside each PNG that the game draws, and a picture is read from it when it is there.
//
// The file holds the smaller levels too, one after another, as the driver's own filtering makes them, to
// the bit: when every smaller level halves sides of an even length, each pixel is the mean of four; the
// levels of other pictures are made by the driver itself where the file is written. A file without them
// holds its full size only, and the driver makes them as the picture is uploaded.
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

// The smaller levels of a picture whose sides do not all halve evenly, from its full size as the file holds
// it (premultiplied, bottom row first), each laid out the same way: as the driver makes them.
using LevelMaker = std::function<std::vector<std::vector<std::uint8_t>>(glm::ivec2 size,
                                                                        std::span<const std::uint8_t> full)>;

// The file for pixels laid out as an Image's: straight alpha, top row first. Without a maker, a picture
// whose sides do not all halve evenly is stored at its full size only.
std::string Encode(int width, int height, std::span<const std::uint8_t> straightTopRowFirst,
                   const LevelMaker& makeUneven = {});

// From the first kHeaderSize bytes; nothing when they are not such a header.
std::optional<Shape> ShapeInHeader(std::string_view header);

// The size that a file of this shape has.
std::size_t FileSize(const Shape& shape);

}  // namespace PixelFile

// Multiplies the colours of RGBA pixels by their alpha, in place, as drawn pictures hold them: filtering then
// leaves no dark fringe around a sprite.
void PremultiplyAlpha(std::span<std::uint8_t> rgba);

}  // namespace nv
