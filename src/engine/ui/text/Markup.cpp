/*
 * Splits a text into characters that each carry their style. ParseMarkup cuts it at the brackets
 * and hands tags to Styler::Apply, which changes the current style, and everything else to Append,
 * which stamps that style on the characters. ParsePlain uses a fresh Styler and no tags.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>
#include <string>

#include "engine/core/Text.h"

namespace nv {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

class Styler {
public:
    // False when what stood in the brackets is no tag.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        if (name == "i") {
            m_italic = !closes;
        } else if (name == "u") {
            m_underline = !closes;
        } else if (tag == "-") {
            // A [-] with no colour open is swallowed without effect.
            if (!m_colors.empty()) m_colors.pop_back();
        } else if (name != "b") {
            // Gets the whole tag, slash included, so [/FF8000] fails as a number and stays
            // ordinary text.
            return PushColor(tag);
        }
        return true;
    }

    void Append(std::string_view text, std::vector<StyledChar>& out) const {
        const auto rgba = m_colors.empty() ? std::nullopt : m_colors.back();
        for (const char32_t code : ToUtf32(text)) {
            // Line feeds pass through, since the layout breaks lines at them.
            if (code != '\r') out.push_back({code == '\t' ? U' ' : code, rgba, m_italic, m_underline});
        }
    }

private:
    bool PushColor(std::string_view digits) {
        uint32_t value = 0;
        const char* end = digits.data() + digits.size();
        // from_chars stops at the first character that is no hex digit, so stopping short of the
        // end means this is no colour.
        if (digits.size() < kRgbDigits || digits.size() > kRgbaDigits ||
            std::from_chars(digits.data(), end, value, 16).ptr != end) {
            return false;
        }
        if (digits.size() == kRgbaDigits) {
            m_colors.push_back(value);
        } else if (digits.size() == kRgbDigits) {
            // Without alpha the colour is opaque: FF8000 becomes 0xFF8000FF.
            m_colors.push_back(value << 8 | 0xFF);
        } else {  // a mistyped colour is hidden and changes nothing
            // Seven digits still push an entry, a copy of the current one, so that the matching
            // [-] does not remove an outer colour.
            m_colors.push_back(m_colors.empty() ? std::nullopt : m_colors.back());
        }
        return true;
    }

    std::vector<std::optional<uint32_t>> m_colors;
    bool m_italic = false;
    bool m_underline = false;
};

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text) {
    std::vector<StyledChar> result;
    Styler styler;
    while (true) {
        const size_t open = text.find('[');
        styler.Append(text.substr(0, open), result);
        if (open == text.npos) {
            return result;
        }
        text.remove_prefix(open + 1);
        const size_t close = text.find(']');
        if (close != text.npos && styler.Apply(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is emitted, and the search resumes right behind it. In "[a[b]" the
            // first bracket is text, yet [b] is still found.
            styler.Append("[", result);
        }
    }
}

std::vector<StyledChar> ParsePlain(std::string_view text) {
    std::vector<StyledChar> result;
    Styler().Append(text, result);
    return result;
}

}  // namespace nv
