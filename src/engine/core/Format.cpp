/*
 * Turns a format string and its arguments into text. FormatWith cuts out each piece in braces and
 * hands it to RenderPiece, which picks the argument and has FormatArg::Render visit its value with
 * a Renderer. A number with a picture, or with one of the letters n, f or d, becomes a Decimal,
 * and rounding, padding and grouping then work on its digits as strings. Those letters are
 * rewritten as pictures, so FillPicture serves both kinds of spec. An empty optional passed back
 * up means that the spec or index did not fit, and FormatWith then copies the piece unchanged.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace nv {
namespace {

constexpr auto npos = std::string_view::npos;

// A number as the decimal digits a person would write for it. Rounding these, not the binary
// value, is what makes 2.675 show as 2.68.
struct Decimal {
    bool negative = false;
    std::string whole;  // without leading zeros, so empty below 1
    std::string fraction;

    // The digits come from the printed text, so the lowest int64_t needs no negation. Zero prints
    // as "0" and leaves `whole` empty.
    template <std::integral Number>
    explicit Decimal(Number number) : negative(number < 0), whole(fmt::to_string(number)) {
        whole.erase(0, whole.find_first_not_of("-0"));
    }

    // Needs a finite number and at least two significant digits, since the point is skipped at
    // index 1. With three digits, 0.05 prints as "5.00e-02": wholeDigits is -1, one zero goes in
    // front, and the fraction is "0500". 1200 prints as "1.20e+03", and "120" is filled up to
    // "1200".
    Decimal(double number, int significantDigits) : negative(number < 0) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        const size_t exponentAt = scientific.find('e');
        const int wholeDigits = ToInt(scientific.substr(exponentAt + 1)) + 1;
        std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);
        digits.insert(0, std::max(-wholeDigits, 0), '0');
        const size_t pointAt = std::max(wholeDigits, 0);
        digits.resize(std::max(digits.size(), pointAt), '0');
        Assign(digits, pointAt);
    }

    // Rounds half away from zero, or pads a short fraction with zeros. 2.675 to two places carries
    // into "0267" and gives "0268", so 2 and "68".
    void RoundTo(size_t places) {
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        // The extra zero in front takes the last carry, which also ends the loop: 9.99 to one
        // place goes from "099" to "100", so 10.0.
        std::string digits = '0' + whole + fraction;
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        // A number rounded down to nothing loses its sign: -0.004 to two places is "0.00".
        negative = negative && digits.find_first_not_of('0') != npos;
        Assign(digits, digits.size() - places);
    }

    void PadWhole(size_t width) { whole.insert(0, width - std::min(width, whole.size()), '0'); }

private:
    void Assign(const std::string& digits, size_t pointAt) {
        whole = digits.substr(0, pointAt);
        whole.erase(0, whole.find_first_not_of('0'));
        fraction = digits.substr(pointAt);
    }
};

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

size_t CountDigitPlaces(std::string_view picture) {
    return std::ranges::count_if(picture, IsDigitPlace);
}

// Deals the digits out over the picture's places from the right; the leftmost place takes all that remain.
std::string FillWhole(std::string_view picture, std::string_view digits) {
    const bool grouped = Contains(picture, ",");
    // Digits beyond the number of places must not be lost, so this place writes the whole rest:
    // "#,0" shows 12000 as "12,000".
    const size_t firstPlace = picture.find_first_of("0#");
    std::string reversed;
    size_t written = 0;
    const auto writeDigits = [&](size_t count) {
        for (; count > 0 && written < digits.size(); --count) {
            if (grouped && written > 0 && written % 3 == 0) {
                reversed += ',';
            }
            reversed += digits[digits.size() - ++written];
        }
    };
    // Other characters keep their position between the digits: "00-00" turns 1234 into "12-34".
    // The text is built backwards byte by byte, and the final reversal also restores characters of
    // several bytes.
    for (size_t i = picture.size(); i-- > 0;) {
        if (IsDigitPlace(picture[i])) {
            writeDigits(i == firstPlace ? digits.size() : 1);
        } else if (picture[i] != ',') {
            reversed += picture[i];
        }
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Without digits the point is left out, but the picture's other characters are still written.
std::string FillFraction(std::string_view picture, std::string_view digits) {
    std::string text = digits.empty() ? "" : ".";
    for (const char c : picture) {
        if (!IsDigitPlace(c)) {
            text += c;
        } else if (!digits.empty()) {
            text += digits.front();
            digits.remove_prefix(1);
        }
    }
    return text;
}

std::optional<std::string> FillPicture(Decimal number, std::string_view picture) {
    const size_t pointAt = std::min(picture.find('.'), picture.size());
    const std::string_view wholePart = picture.substr(0, pointAt);
    const std::string_view fractionPart = picture.substr(std::min(pointAt + 1, picture.size()));
    // A picture needs a digit place before the point, so ".00" is refused.
    if (CountDigitPlaces(wholePart) == 0) {
        return std::nullopt;
    }
    number.RoundTo(CountDigitPlaces(fractionPart));
    // Has to follow RoundTo, which strips leading zeros again. Places count from the first "0" on,
    // so "0,000" shows 12 as "0,012", while "#" alone shows nothing for zero.
    number.PadWhole(CountDigitPlaces(wholePart.substr(std::min(wholePart.find('0'), wholePart.size()))));
    // Decimals up to the last "0" stay, and zeros after it are dropped: "0.0#" shows 1.5 as "1.5"
    // and 2 as "2.0". Without a "0", rfind gives npos, and adding 1 wraps it to no required
    // decimals.
    const size_t requiredDecimals = CountDigitPlaces(fractionPart.substr(0, fractionPart.rfind('0') + 1));
    while (number.fraction.size() > requiredDecimals && number.fraction.back() == '0') {
        number.fraction.pop_back();
    }
    // The sign goes before the entire picture, so "$0" shows -5 as "-$5".
    return (number.negative ? "-" : "") + FillWhole(wholePart, number.whole) +
           FillFraction(fractionPart, number.fraction);
}

// A spec of one letter and up to two digits, such as "n0".
struct LetterSpec {
    char letter;
    std::optional<int> precision;

    static std::optional<LetterSpec> Parse(std::string_view spec) {
        // Only a letter differs between its lower and upper case.
        const bool startsWithLetter = ToLower(spec.substr(0, 1)) != ToUpper(spec.substr(0, 1));
        if (!startsWithLetter || spec.size() > 3 || spec.find_first_not_of("0123456789", 1) != npos) {
            return std::nullopt;
        }
        return LetterSpec{spec[0], ParseInt(spec.substr(1))};
    }
};

// A float widened to double shows digits it never held (0.1f becomes 0.10000000149), so it is
// printed with fewer digits before any rounding.
template <class Number>
Decimal ToDecimal(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return Decimal(number);
    } else {
        // A float of more than seven whole digits still shows all of them.
        const bool asFloat = std::is_same_v<Number, float> && std::abs(number) < 1e7f;
        return Decimal(number, asFloat ? kFloatDigits : kDoubleDigits);
    }
}

template <class Number>
std::optional<std::string> RenderWithSpec(Number number, std::string_view spec) {
    const std::optional<LetterSpec> named = LetterSpec::Parse(spec);
    if (!named) {
        return FillPicture(ToDecimal(number), spec);
    }
    // For "n0" this is empty and the picture "#,0." has no decimal places, which also drops the
    // point.
    const std::string decimals(named->precision.value_or(2), '0');
    switch (named->letter) {
        case 'n':
        case 'N': return FillPicture(ToDecimal(number), "#,0." + decimals);
        case 'f':
        case 'F': return FillPicture(ToDecimal(number), "0." + decimals);
        default: break;
    }
    // Hexadecimal and padded integers exist for integers alone; fmt would not compile "x" for a
    // double.
    if constexpr (std::is_integral_v<Number>) {
        // At least one place, because FillPicture refuses a picture without any. D2 shows 7 as
        // "07" and 123 in full.
        const int width = std::max(named->precision.value_or(1), 1);
        switch (named->letter) {
            case 'd':
            case 'D': return FillPicture(Decimal(number), std::string(width, '0'));
            case 'x': return fmt::format("{:0{}x}", number, width);
            case 'X': return fmt::format("{:0{}X}", number, width);
            default: break;
        }
    }
    return std::nullopt;
}

struct Renderer {
    std::string_view spec;

    std::optional<std::string> operator()(const std::string& text) const { return text; }
    std::optional<std::string> operator()(DateTime moment) const {
        return spec.empty() ? moment.ToString() : moment.ToString(spec);
    }
    std::optional<std::string> operator()(std::integral auto number) const {
        return spec.empty() ? fmt::to_string(number) : RenderWithSpec(number, spec);
    }
    // Infinities and NaN have no digits for Decimal to take apart, so they skip the spec.
    std::optional<std::string> operator()(float number) const {
        return spec.empty() || !std::isfinite(number) ? FloatText(number) : RenderWithSpec(number, spec);
    }
    std::optional<std::string> operator()(double number) const {
        return spec.empty() || !std::isfinite(number) ? DoubleText(number) : RenderWithSpec(number, spec);
    }
};

// `inside` is what stood between the braces.
std::optional<std::string> RenderPiece(std::string_view inside, FormatArgs args) {
    // Only the first colon divides, so a DateTime pattern such as "HH:mm" keeps its own.
    const size_t colon = inside.find(':');
    const int index = ParseInt(inside.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(args)) {
        return std::nullopt;
    }
    return args[index].Render(colon == npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::optional<std::string> FormatArg::Render(std::string_view spec) const {
    return std::visit(Renderer{spec}, m_value);
}

std::string FormatWith(std::string_view format, FormatArgs args) {
    std::string text;
    while (!format.empty()) {
        // If another "{" comes before the "}", the first one is plain text: "{a {0}" still fills
        // in the argument. In "{{0}}" this leaves the doubled braces to the branch below, giving
        // "{0}".
        const size_t close = format.front() == '{' ? format.find_first_of("{}", 1) : npos;
        if (close != npos && format[close] == '}') {
            const std::optional<std::string> piece = RenderPiece(format.substr(1, close - 1), args);
            // Inserted text is not scanned again, so braces inside an argument stay as they are.
            text += piece ? *piece : format.substr(0, close + 1);
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

// A spec that does not suit the value is itself the result: ToText(1.5, "d2") is "d2".
std::string ToText(const FormatArg& value, std::string_view spec) {
    return value.Render(spec).value_or(std::string(spec));
}

}  // namespace nv
