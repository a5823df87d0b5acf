#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv::bake {

// A colour with straight, not premultiplied, alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Throws if the bytes are no PNG file.
    static Image FromPng(std::string_view bytes);
    std::string ToPng() const;
    // The form that the game uploads without decoding, baked beside the PNG of each picture it draws.
    std::string ToPixelFile() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }

    Image Cropped(int left, int top, int width, int height) const;

    // Smaller by a whole factor, each pixel the mean of a square: draw large and shrink for smooth edges.
    Image Shrunk(int factor) const;

    // Gives the transparent pixels near a shape the colour of their neighbours, so that filtering draws no
    // dark fringe around it.
    void BleedColour();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace nv::bake
