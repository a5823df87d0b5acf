// Small operations on text. All text is UTF-8; "character" means one code point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// What a malformed sequence or half of a surrogate pair decodes to.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at byte `pos`, which must be inside the text, and moves `pos` behind it.
char32_t NextChar(std::string_view text, size_t& pos);
void AppendChar(std::string& text, char32_t character);

std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

int CharCount(std::string_view text);
// A Chinese ideograph of the common block, U+4E00 to U+9FA5.
bool IsChineseIdeograph(char32_t c);
// At most `count` characters from character `start` on; clipped to the text, never failing.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);
std::string_view WithoutByteOrderMark(std::string_view text);

// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

// Case applies to ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, apart from white space around it and one leading sign.
// A number that does not fit its type does not parse.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// As above, with 0 for a text that does not parse.
int ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);

// The significant digits with which numbers are shown.
inline constexpr int kFloatDigits = 7;
inline constexpr int kDoubleDigits = 15;

// The short form of a number, without trailing zeros: "6.5", "12", "1E+07".
std::string FloatText(float value);
std::string DoubleText(double value);

// Lets an unordered container keyed by std::string be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace nv
