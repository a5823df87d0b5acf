/*
 * Converts text between UTF-8, UTF-16 and UTF-32, cuts and joins it, and turns numbers into text
 * and back. UTF-8 is decoded in NextChar and encoded in AppendChar; the conversions, the counting
 * and Substring step through these, so malformed input becomes replacement characters instead of
 * an error. The parsers share ParseNumber, and the To... functions put 0 in place of its empty
 * result.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

namespace nv {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Surrogates are code points but not characters, so neither decoding nor encoding lets them
// through.
bool IsCharacter(char32_t code) {
    return code <= kLastCharacter && (code < kFirstHighSurrogate || code > kLastSurrogate);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view TrimView(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The byte position `count` characters behind `pos`, or the end of the text.
size_t SkipChars(std::string_view text, size_t pos, int count) {
    // A negative count skips nothing.
    for (; count > 0 && pos < text.size(); --count) {
        NextChar(text, pos);
    }
    return pos;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimView(text);
    // from_chars takes a minus but no plus, so "+5" loses its sign here. "+-5" is left whole and
    // fails, where stripping would make it -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early is a failure too: "12px" parses as 12 but stops at the p.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads "inf" and "nan", which do not count as numbers here.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

std::string GeneralText(double value, int significantDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Zero is a case of its own because negative zero would come out as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

}  // namespace

char32_t NextChar(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF only continue a sequence, and no sequence starts at 0xF8 or above. One byte is
    // consumed, so decoding moves on.
    if (lead < 0xC0 || lead >= 0xF8) {
        return kReplacementCharacter;
    }
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte. For E4 BD A0, two bytes trail and the mask is 0x0F:
    // 4, then 0x13D, then U+4F60.
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it as the
        // start of its own character.
        if (pos == text.size() || (text[pos] & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        code = code << 6 | (text[pos++] & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, kFirstPairedCharacter};
    // Refuses overlong forms, surrogates and codes above 0x10FFFF: C0 80 decodes to 0, which is
    // below the 0x80 that two bytes must reach.
    return code >= kSmallestOfLength[trailing] && IsCharacter(code) ? code : kReplacementCharacter;
}

void AppendChar(std::string& text, char32_t character) {
    const char32_t code = IsCharacter(character) ? character : kReplacementCharacter;
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPairedCharacter ? 2 : 3;
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[trailing] | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (size_t pos = 0; pos < text.size();) {
        result += NextChar(text, pos);
    }
    return result;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        AppendChar(result, character);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t code = NextChar(text, pos);
        // NextChar never returns a surrogate, so a code below 0x10000 is one valid unit.
        if (code < kFirstPairedCharacter) {
            result += static_cast<char16_t>(code);
        } else {
            // The 20 bits of the offset are shared between the two halves: U+1F600 has offset
            // 0xF600 and becomes D83D DE00.
            const char32_t offset = code - kFirstPairedCharacter;
            result += static_cast<char16_t>(kFirstHighSurrogate + (offset >> 10));
            result += static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF));
        }
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // The 0 at the end of the text is no low surrogate, so a high one left there stays
        // unpaired and AppendChar replaces it.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        const bool isHigh = code >= kFirstHighSurrogate && code < kFirstLowSurrogate;
        if (isHigh && next >= kFirstLowSurrogate && next <= kLastSurrogate) {
            code = kFirstPairedCharacter + ((code - kFirstHighSurrogate) << 10) + (next - kFirstLowSurrogate);
            ++i;
        }
        AppendChar(result, code);
    }
    return result;
}

bool IsChineseIdeograph(char32_t c) {
    return c >= U'\u4E00' && c <= U'\u9FA5';
}

int CharCount(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        NextChar(text, pos);
    }
    return count;
}

std::string Substring(std::string_view text, int start, int count) {
    // SkipChars stops at the end of the text, so substr never gets a position beyond it and cannot
    // throw.
    const size_t first = SkipChars(text, 0, start);
    return std::string(text.substr(first, SkipChars(text, first, count) - first));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever; instead the whole text becomes the
    // one piece.
    while (!separator.empty()) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator, even if empty: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and inserted text is not searched again:
    // "aa" to "b" turns "aaa" into "ba". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // Working byte by byte is sound in UTF-8, since the bytes of longer sequences are all 0x80 or
    // above and pass unchanged.
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

int ToInt(std::string_view text) {
    // A number too large gives 0 as well, not the nearest limit: "3000000000" becomes 0.
    return ParseInt(text).value_or(0);
}

int64_t ToLong(std::string_view text) {
    return ParseLong(text).value_or(0);
}

float ToFloat(std::string_view text) {
    return ParseFloat(text).value_or(0.0f);
}

double ToDouble(std::string_view text) {
    return ParseDouble(text).value_or(0.0);
}

std::string FloatText(float value) {
    // Seven digits hide the error that widening to double exposes: 0.1f is about 0.100000001 but
    // shows as "0.1".
    return GeneralText(value, kFloatDigits);
}

std::string DoubleText(double value) {
    return GeneralText(value, kDoubleDigits);
}

}  // namespace nv
