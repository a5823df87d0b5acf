#include "engine/render/PixelFile.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "engine/render/Image.h"

namespace nv {
namespace {

constexpr std::string_view kMagic = "NVPX";
constexpr std::string_view kPngExtension = ".png";
constexpr std::string_view kExtension = ".pixels";
constexpr int kMaxSide = 8192;
constexpr int kSmallestLevel = 3;

void PutNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift & 0xff);
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::size_t BytesOfLevel(glm::ivec2 size, int level) {
    const glm::ivec2 side = PixelFile::SizeOfLevel(size, level);
    return std::size_t(side.x) * side.y * Image::kChannels;
}

// Whether each smaller level is made of whole squares of four pixels of the one before.
bool HalvesEvenly(glm::ivec2 size) {
    const int levels = PixelFile::LevelsOf(size);
    for (int level = 0; level + 1 < levels; ++level) {
        const glm::ivec2 side = PixelFile::SizeOfLevel(size, level);
        if (side.x % 2 != 0 || side.y % 2 != 0) return false;
    }
    return true;
}

// The mean of two, rounded up, as the driver's filter weighs two texels half and half.
std::uint8_t Mean(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a + b + 1) / 2);
}

// Each pixel from a square of four, the pairs along a row first and then the two rows.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> rows, glm::ivec2 size) {
    const glm::ivec2 half = size / 2;
    const std::size_t rowSize = std::size_t(size.x) * Image::kChannels;
    std::vector<std::uint8_t> out(std::size_t(half.x) * half.y * Image::kChannels);
    std::uint8_t* pixel = out.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* lower = &rows[2 * y * rowSize];
        const std::uint8_t* upper = lower + rowSize;
        for (int x = 0; x < half.x; ++x) {
            for (int channel = 0; channel < Image::kChannels; ++channel) {
                const std::size_t left = std::size_t(2 * x) * Image::kChannels + channel;
                const std::size_t right = left + Image::kChannels;
                *pixel++ = Mean(Mean(lower[left], lower[right]), Mean(upper[left], upper[right]));
            }
        }
    }
    return out;
}

}  // namespace

int PixelFile::LevelsOf(glm::ivec2 size) {
    return std::min<int>(kSmallestLevel, std::bit_width(unsigned(std::max(size.x, size.y))) - 1) + 1;
}

glm::ivec2 PixelFile::SizeOfLevel(glm::ivec2 size, int level) {
    return glm::max(glm::ivec2(size.x >> level, size.y >> level), glm::ivec2(1));
}

std::string PixelFile::PathBeside(std::string_view pngPath) {
    if (pngPath.ends_with(kPngExtension)) pngPath.remove_suffix(kPngExtension.size());
    return std::string(pngPath) + std::string(kExtension);
}

std::string PixelFile::Encode(int width, int height, std::span<const std::uint8_t> straightTopRowFirst,
                              const LevelMaker& makeUneven) {
    const glm::ivec2 size(width, height);
    const std::size_t rowSize = std::size_t(width) * Image::kChannels;
    if (std::min(width, height) <= 0 || std::max(width, height) > kMaxSide ||
        straightTopRowFirst.size() != rowSize * height) {
        throw std::invalid_argument("the pixels do not make a picture of that size");
    }
    const bool even = HalvesEvenly(size);
    const Shape shape{size, even || makeUneven ? LevelsOf(size) : 1};
    std::string bytes(kMagic);
    for (const int number : {width, height, shape.levels}) PutNumber(bytes, number);
    bytes.reserve(FileSize(shape));

    std::vector<std::uint8_t> level;
    level.reserve(rowSize * height);
    for (int row = height - 1; row >= 0; --row) {
        const auto first = straightTopRowFirst.begin() + std::ptrdiff_t(row * rowSize);
        level.insert(level.end(), first, first + std::ptrdiff_t(rowSize));
    }
    PremultiplyAlpha(level);
    const auto append = [&](std::span<const std::uint8_t> pixels) {
        bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    };
    append(level);
    if (!even && shape.levels > 1) {
        const std::vector<std::vector<std::uint8_t>> smaller = makeUneven(size, level);
        for (int index = 1; index < shape.levels; ++index) {
            if (std::size_t(index) > smaller.size() || smaller[index - 1].size() != BytesOfLevel(size, index))
                throw std::runtime_error("the smaller levels made for a picture do not fit it");
            append(smaller[index - 1]);
        }
        return bytes;
    }
    for (int index = 1; index < shape.levels; ++index) {
        level = Halved(level, SizeOfLevel(size, index - 1));
        append(level);
    }
    return bytes;
}

std::optional<PixelFile::Shape> PixelFile::ShapeInHeader(std::string_view header) {
    if (header.size() < kHeaderSize || !header.starts_with(kMagic)) return std::nullopt;
    const std::uint32_t width = NumberAt(header, 4);
    const std::uint32_t height = NumberAt(header, 8);
    const std::uint32_t levels = NumberAt(header, 12);
    if (width == 0 || height == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
    const glm::ivec2 size(width, height);
    if (levels != 1 && int(levels) != LevelsOf(size)) return std::nullopt;
    return Shape{size, static_cast<int>(levels)};
}

std::size_t PixelFile::FileSize(const Shape& shape) {
    std::size_t bytes = kHeaderSize;
    for (int level = 0; level < shape.levels; ++level) bytes += BytesOfLevel(shape.size, level);
    return bytes;
}

void PremultiplyAlpha(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + Image::kChannels <= rgba.size(); i += Image::kChannels) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + 127) / 255);
    }
}

}  // namespace nv
