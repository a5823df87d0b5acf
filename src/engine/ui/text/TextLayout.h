#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/ui/text/Markup.h"

namespace nv {

// A text broken into lines and measured, in interface units. Latin text breaks between words, Chinese
// between characters, but never before a closing mark or after an opening one.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    struct Options {
        float fontSize = 0;
        float width = kUnbounded;
        float letterSpacing = 0;
        float lineSpacing = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;  // without the spaces that the line was broken at
        float width = 0;
    };

    static TextLayout Wrap(std::span<const StyledChar> text, const Options& options);

    // Wraps at the largest font size, down to `minFontSize`, at which the text fits.
    static TextLayout Shrink(std::span<const StyledChar> text, Options options, float height, int maxLines,
                             float minFontSize);

    // `maxLines` 0 allows any number.
    bool Fits(float maxHeight, int maxLines) const;
    float Advance(char32_t code) const;
    float LinePitch() const;

    Options options;
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
    bool splitsWord = false;
};

}  // namespace nv
