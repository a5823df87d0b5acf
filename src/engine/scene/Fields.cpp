/*
 * Converts the text of attributes into values, one FromText for each type, with false for text
 * that does not fit. Vectors build on the list of floats, rectangles on Vec4, and layer masks on
 * ListItems. A value may have been written to even when the result is false.
 */
#include "engine/scene/Fields.h"

#include <charconv>

namespace nv {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// The number must take up the whole text: "12px" fails, and so does " 12", since from_chars skips
// no spaces.
template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

// A single number fills every component, so "2" gives (2, 2, 2). With a lower `fewest`, components
// that the text leaves out keep what they held: "1 2" for a Vec3 leaves z alone.
template <int kLength>
bool ParseVector(std::string_view text, glm::vec<kLength, float>& value, std::size_t fewest = kLength) {
    std::vector<float> numbers;
    if (!FromText(text, numbers)) return false;
    if (numbers.size() == 1) numbers.resize(kLength, numbers.front());
    if (numbers.size() < fewest || numbers.size() > kLength) return false;
    std::ranges::copy(numbers, &value[0]);
    return true;
}

}  // namespace

std::vector<std::string_view> ListItems(std::string_view text) {
    // One comma anywhere makes commas the only separators, so items may hold spaces: "a b, c"
    // gives "a b" and "c". Items that are empty or blank are dropped.
    const std::string_view separators = text.find(',') == std::string_view::npos ? kSpaces : ",";
    std::vector<std::string_view> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view item = text.substr(start, end - start);
        if (const std::size_t first = item.find_first_not_of(kSpaces); first != std::string_view::npos) {
            items.push_back(item.substr(first, item.find_last_not_of(kSpaces) + 1 - first));
        }
        start = end + 1;
    }
    return items;
}

bool FromText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool FromText(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool FromText(std::string_view text, int& value) {
    return ParseWhole(text, value);
}
bool FromText(std::string_view text, float& value) {
    return ParseWhole(text, value);
}
bool FromText(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}
bool FromText(std::string_view text, Vec3& value) {
    return ParseVector(text, value, 2);
}
bool FromText(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool FromText(std::string_view text, Rect& value) {
    Vec4 numbers{};
    if (!FromText(text, numbers)) return false;
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return true;
}

bool FromText(std::string_view text, Color& value) {
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || !ParseWhole(text.substr(1), bits, 16)) return false;
    switch (text.size() - 1) {
        // Times 17 doubles a hex digit, as 8 * 17 = 136 = 0x88; "#f80" gives 255, 136, 0.
        case 3: value = Color::Bytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17); return true;
        case 6: value = Color::Hex(bits); return true;
        // The last two digits are the alpha: "#ff000080" is red at 128 / 255, about half.
        case 8: value = Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.f); return true;
        default: return false;
    }
}

bool FromText(std::string_view text, Layer& value) {
    value = Layer::Named(text);
    return !text.empty();
}

bool FromText(std::string_view text, LayerMask& value) {
    // Starts from no layers, so empty text gives an empty mask and still succeeds; "all" adds the
    // bits of a default LayerMask.
    value = {0};
    for (const std::string_view name : ListItems(text)) {
        value.bits |= name == "all" ? LayerMask().bits : LayerMask::Of({Layer::Named(name)}).bits;
    }
    return true;
}

}  // namespace nv
