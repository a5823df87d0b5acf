#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace nv {

// Pixels as the decoder left them, laid out as an Image's: for reading a picture once, as an upload does,
// without a copy the size of the whole picture.
class DecodedPixels {
public:
    // From the bytes of a PNG or JPEG file; nothing when they are neither, or damaged.
    static std::optional<DecodedPixels> Decode(std::string_view bytes);

    int Width() const;
    int Height() const;
    std::span<const std::uint8_t> Pixels() const;

private:
    explicit DecodedPixels(std::shared_ptr<SDL_Surface> surface) : m_surface(std::move(surface)) {}

    std::shared_ptr<SDL_Surface> m_surface;
};

// Pixels in memory: RGBA with straight alpha, top row first.
struct Image {
    static constexpr int kChannels = 4;

    // From the bytes of a PNG or JPEG file; nothing when they are neither, or damaged.
    static std::optional<Image> Decode(std::string_view bytes);

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * kChannels]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace nv
