/*
 * Breaks styled text into lines and measures them. Wrap calls AddLine until the text is used up;
 * Shrink repeats Wrap at smaller sizes until Fits agrees and no word is split. Lines refer to the
 * text by index, so a layout is only meaningful together with the characters it was made from.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/text/Font.h"

namespace nv {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》」』】〉”’…～·％,.;:!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【〈“‘￥([";
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr float kTolerance = 0.01f;

// Refusing a break before a space keeps a run of spaces on the line it follows; the break comes
// after the last one.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverStartsLine.find(after) != kNeverStartsLine.npos ||
        kNeverEndsLine.find(before) != kNeverEndsLine.npos) {
        return false;
    }
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// Adds the line that starts at `begin`, and returns where the next one starts.
size_t AddLine(TextLayout& layout, std::span<const StyledChar> text, size_t begin) {
    TextLayout::Line inked{begin, begin, 0};  // up to the latest character that is no space
    TextLayout::Line atBreak = inked;
    size_t afterBreak = begin;
    float pen = 0;
    size_t i = begin;
    for (; i < text.size() && text[i].code != '\n'; ++i) {
        const char32_t code = text[i].code;
        // Demanding ink first keeps leading spaces from forming a line of their own, and
        // guarantees that text[i - 1] belongs to this line.
        if (inked.end > begin && CanBreakBetween(text[i - 1].code, code)) {
            atBreak = inked;
            afterBreak = i;
        }
        pen += layout.Advance(code);
        if (code == ' ') {
            continue;
        }
        // Every advance includes the letter spacing, but none belongs after the last character.
        const float width = pen - layout.options.letterSpacing;
        // A line takes at least one visible character, however narrow the box, so each call moves
        // forward. With unit advances and width 4, "ab cd" overflows at 'd': the line is {0, 2}
        // and the next starts at 3.
        if (width > layout.options.width + kTolerance && inked.end > begin) {
            const bool hasBreak = afterBreak > begin;
            layout.splitsWord |= !hasBreak;
            layout.lines.push_back(hasBreak ? atBreak : inked);
            return hasBreak ? afterBreak : i;
        }
        inked = {begin, i + 1, width};
    }
    // Spaces that the author put at the end count, as far as there is room.
    const float whole = i > begin ? pen - layout.options.letterSpacing : 0;
    layout.lines.push_back({begin, i, std::max(inked.width, std::min(whole, layout.options.width))});
    // Steps over the line feed, or past the end of the text, which ends the loop in Wrap.
    return i + 1;
}

}  // namespace

TextLayout TextLayout::Wrap(std::span<const StyledChar> text, const Options& options) {
    TextLayout layout;
    layout.options = options;
    // The `<=` gives an empty text one empty line, and another to a text that ends in a line feed.
    for (size_t next = 0; next <= text.size();) {
        next = AddLine(layout, text, next);
        layout.width = std::max(layout.width, layout.lines.back().width);
    }
    // The pitch includes spacing after the last line too, so one is taken off: two lines at size
    // 20 with spacing 4 are 2 * 28 - 4 = 52 high.
    layout.height = float(layout.lines.size()) * layout.LinePitch() - options.lineSpacing;
    return layout;
}

TextLayout TextLayout::Shrink(std::span<const StyledChar> text, Options options, float height, int maxLines,
                              float minFontSize) {
    while (true) {
        TextLayout layout = Wrap(text, options);
        // The smallest size is returned whether it fits or not. The clamp below makes sure it is
        // reached exactly; letter and line spacing do not shrink.
        if ((layout.Fits(height, maxLines) && !layout.splitsWord) || options.fontSize <= minFontSize) {
            return layout;
        }
        options.fontSize = std::max(options.fontSize - 1, minFontSize);
    }
}

bool TextLayout::Fits(float maxHeight, int maxLines) const {
    // The air above the first line and below the last may stand outside the box.
    const float inkHeight = height - (Font::kLineHeight - 1) * options.fontSize;
    return width <= options.width + kTolerance && inkHeight <= maxHeight + kTolerance &&
           (maxLines == 0 || int(lines.size()) <= maxLines);
}

float TextLayout::Advance(char32_t code) const {
    return Font::Default().Find(code).advance * options.fontSize + options.letterSpacing;
}

float TextLayout::LinePitch() const {
    return Font::kLineHeight * options.fontSize + options.lineSpacing;
}

}  // namespace nv
