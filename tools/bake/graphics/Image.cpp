/*
 * Holds pictures as rows of RGBA pixels and reads, writes, crops, shrinks and edge-fills them. PNG
 * goes through libpng's simplified interface, straight between the file's bytes and the pixel
 * vector, while the pixel file gets its smaller levels from the graphics driver where there is
 * one. Shrinking and bleeding both average colours with the same weighted sum, so that pixels
 * which show nothing do not tint the result.
 */
#include "bake/graphics/Image.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

#include "bake/graphics/DriverLevels.h"
#include "engine/render/PixelFile.h"

namespace nv::bake {
namespace {

// Each pass of BleedColour spreads the colour by one pixel, so this is both the number of passes
// and the reach.
constexpr int kBleedPixels = 4;

// A weighted mean of colours.
struct ColourSum {
    void Add(Pixel pixel, int share) {
        r += pixel.r * share;
        g += pixel.g * share;
        b += pixel.b * share;
        weight += share;
    }

    // Adding half the weight rounds to the nearest: a sum of 5 over a weight of 2 gives (5 + 1) /
    // 2 = 3. Without any weight the colour is black.
    Pixel Mean(int alpha) const {
        const auto mean = [this](int sum) {
            return static_cast<uint8_t>(weight > 0 ? (sum + weight / 2) / weight : 0);
        };
        return {mean(r), mean(g), mean(b), static_cast<uint8_t>(alpha)};
    }

    int r = 0;
    int g = 0;
    int b = 0;
    int weight = 0;
};

void CheckPng(int succeeded, const png_image& png) {
    if (succeeded == 0) {
        throw std::runtime_error(std::string("PNG: ") + png.message);
    }
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), fill) {}

Image Image::FromPng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // The first call reads only the header, which gives the size to allocate. The format is set
    // after it, so that the second call converts whatever the file holds to RGBA.
    CheckPng(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    CheckPng(png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr), png);
    return image;
}

std::string Image::ToPng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(m_width);
    png.height = static_cast<png_uint_32>(m_height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces it by the length used, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    CheckPng(png_image_write_to_memory(&png, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr), png);
    bytes.resize(size);
    return bytes;
}

std::string Image::ToPixelFile() const {
    static_assert(sizeof(Pixel) == 4);
    static const PixelFile::LevelMaker kDriver = DriverLevels();
    return PixelFile::Encode(m_width, m_height,
                             {reinterpret_cast<const std::uint8_t*>(m_pixels.data()), m_pixels.size() * 4},
                             kDriver);
}

// Nothing is clipped: the rectangle must lie within the picture.
Image Image::Cropped(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&At(left, top + y), width, &part.At(0, y));
    }
    return part;
}

// Columns and rows left over by the division are dropped: a width of 10 with a factor of 4 gives
// 2.
Image Image::Shrunk(int factor) const {
    Image small(m_width / factor, m_height / factor);
    for (int y = 0; y < small.m_height; ++y) {
        for (int x = 0; x < small.m_width; ++x) {
            ColourSum sum;
            for (int sample = 0; sample < factor * factor; ++sample) {
                const Pixel pixel = At(x * factor + sample % factor, y * factor + sample / factor);
                // Weighted by alpha, so a transparent sample adds no colour. The weight is then
                // the sum of the alphas: for a factor of 2 and alphas 255, 255, 0, 0 it is 510,
                // and 510 / 4 gives an alpha of 127.
                sum.Add(pixel, pixel.a);
            }
            small.At(x, y) = sum.Mean(sum.weight / (factor * factor));
        }
    }
    return small;
}

void Image::BleedColour() {
    std::vector<uint8_t> coloured(m_pixels.size());
    std::ranges::transform(m_pixels, coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
    const auto indexOf = [this](int x, int y) { return static_cast<size_t>(y * m_width + x); };
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // Each pass reads the state before it; otherwise a pixel coloured in this pass would pass
        // its colour on at once, and the spread would run along the scan.
        const std::vector<uint8_t> before = coloured;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (before[indexOf(x, y)] != 0) {
                    continue;
                }
                ColourSum sum;
                for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, m_height - 1); ++nearY) {
                    for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, m_width - 1); ++nearX) {
                        sum.Add(At(nearX, nearY), before[indexOf(nearX, nearY)]);
                    }
                }
                if (sum.weight > 0) {
                    // Alpha stays 0, so the shape looks the same; only the hidden colour changes.
                    At(x, y) = sum.Mean(0);
                    coloured[indexOf(x, y)] = 1;
                }
            }
        }
    }
}

}  // namespace nv::bake
