// Texts with numbered arguments, as the text table and the servers' templates write them:
//
//   Format("{0} of {1:n0}", "Gold", 12000)    "Gold of 12,000"
//
// What may follow the colon:
//   n0 N2       grouped, with that many decimals      f0 F2    the same without grouping
//   D2          an integer of at least two digits     x4 X4    hexadecimal
//   0.00 0.#    a picture: "0" always shows a digit, "#" only a significant one, a "," between
//   ###,##0.0   them groups thousands, and any other character stands for itself ("0070")
//   yyyyMMdd    for a DateTime, its pattern
//
// Halves round away from zero. "{{" and "}}" are braces. Formatting never fails: a piece that is
// malformed or lacks its argument stays as it was written.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace nv {

// One argument of a format: a text, a number, a bool ("True", "False") or a DateTime.
class FormatArg {
public:
    FormatArg(std::string text) : m_value(std::move(text)) {}
    FormatArg(std::string_view text) : m_value(std::string(text)) {}
    FormatArg(const char* text) : m_value(std::string(text)) {}
    FormatArg(char character) : m_value(std::string(1, character)) {}
    FormatArg(std::same_as<bool> auto flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(std::signed_integral auto number) : m_value(int64_t{number}) {}
    template <std::unsigned_integral Number>
        requires(!std::same_as<Number, bool>)
    FormatArg(Number number) : m_value(uint64_t{number}) {}
    FormatArg(float number) : m_value(number) {}
    FormatArg(double number) : m_value(number) {}
    FormatArg(DateTime moment) : m_value(moment) {}

    // Nothing when `spec` does not suit the value. A text ignores it.
    std::optional<std::string> Render(std::string_view spec) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double, DateTime> m_value;
};

using FormatArgs = std::span<const FormatArg>;

std::string FormatWith(std::string_view format, FormatArgs args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// One value on its own: ToText(1234, "n0") is "1,234", and ToText(6.5f) is "6.5".
std::string ToText(const FormatArg& value, std::string_view spec = {});

}  // namespace nv
