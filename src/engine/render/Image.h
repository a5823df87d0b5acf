#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace nv {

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
