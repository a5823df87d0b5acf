#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace nv {

// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the left edge
    int top = 0;   // from the baseline up to the top edge
    std::vector<uint8_t> coverage;
};

// The interface's typeface: a rounded Latin face with a Chinese one behind it. Metrics are unhinted
// shares of the font size, so a text breaks at the same places in a window of any size.
class Font {
public:
    struct Glyph {
        int face = 0;
        unsigned index = 0;  // 0 when no face has the character
        float advance = 0;
    };

    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.96f;  // centres capitals, digits and Chinese in their line

    static Font& Default();

    const Glyph& Find(char32_t code);

    // `shift` moves the glyph right by a fraction of a pixel.
    GlyphBitmap Rasterize(char32_t code, float pixelSize, float shift);

private:
    struct Face;

    Font();
    ~Font();

    std::vector<std::unique_ptr<Face>> m_faces;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace nv
