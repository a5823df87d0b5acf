#include "engine/render/PixelFile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Image.h"

namespace nv {
namespace {

constexpr std::string_view kMagic = "NVPX";
constexpr std::string_view kPngExtension = ".png";
constexpr std::string_view kExtension = ".pixels";
constexpr int kMaxSide = 8192;

void PutNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift & 0xff);
}

int NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value > kMaxSide ? 0 : static_cast<int>(value);
}

}  // namespace

std::string PixelFile::PathBeside(std::string_view pngPath) {
    if (pngPath.ends_with(kPngExtension)) pngPath.remove_suffix(kPngExtension.size());
    return std::string(pngPath) + std::string(kExtension);
}

std::string PixelFile::Encode(int width, int height, std::span<const std::uint8_t> straightTopRowFirst) {
    const std::size_t rowSize = std::size_t(width) * Image::kChannels;
    if (std::min(width, height) <= 0 || std::max(width, height) > kMaxSide ||
        straightTopRowFirst.size() != rowSize * height) {
        throw std::invalid_argument("the pixels do not make a picture of that size");
    }
    std::string bytes(kMagic);
    PutNumber(bytes, width);
    PutNumber(bytes, height);
    bytes.reserve(FileSize({width, height}));
    for (int row = height - 1; row >= 0; --row) {
        const auto* first = reinterpret_cast<const char*>(&straightTopRowFirst[row * rowSize]);
        bytes.append(first, rowSize);
    }
    PremultiplyAlpha(
        {reinterpret_cast<std::uint8_t*>(bytes.data()) + kHeaderSize, bytes.size() - kHeaderSize});
    return bytes;
}

std::optional<glm::ivec2> PixelFile::SizeInHeader(std::string_view header) {
    if (header.size() < kHeaderSize || !header.starts_with(kMagic)) return std::nullopt;
    const glm::ivec2 size(NumberAt(header, 4), NumberAt(header, 8));
    if (std::min(size.x, size.y) <= 0) return std::nullopt;
    return size;
}

std::size_t PixelFile::FileSize(glm::ivec2 size) {
    return kHeaderSize + std::size_t(size.x) * size.y * Image::kChannels;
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
