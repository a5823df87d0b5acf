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
namespace PixelFile {

inline constexpr std::size_t kHeaderSize = 12;

// "atlases/Home.0.png" is baked as "atlases/Home.0.pixels".
std::string PathBeside(std::string_view pngPath);

// The file for pixels laid out as an Image's: straight alpha, top row first.
std::string Encode(int width, int height, std::span<const std::uint8_t> straightTopRowFirst);

// The picture's size from the first kHeaderSize bytes; nothing when they are not such a header.
std::optional<glm::ivec2> SizeInHeader(std::string_view header);

// The size that a file of a picture this large has.
std::size_t FileSize(glm::ivec2 size);

}  // namespace PixelFile

// Multiplies the colours of RGBA pixels by their alpha, in place, as drawn pictures hold them: filtering then
// leaves no dark fringe around a sprite.
void PremultiplyAlpha(std::span<std::uint8_t> rgba);

}  // namespace nv
