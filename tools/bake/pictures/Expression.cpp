/*
 * Works out formulas while reading them: no tree is built, and each step of the parser returns a
 * finished value as text. Fill passes the inside of each ${...} to Evaluate, which runs a new
 * Parser over it; the parser hands named calls back to Calculator::Call, which picks a gradient or
 * an entry of the function table. Computed numbers become text through FromNumber, so that equal
 * results are spelt alike. The gradients and their numbers last from one formula to the next, so
 * Gradients is complete once the last formula has been worked out.
 */
#include "bake/pictures/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace nv::bake {
namespace {

using Values = std::vector<std::string>;
using Colour = std::array<double, 4>;  // red, green, blue and alpha, each 0 to 255

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The whole text must be a number: "12px", " 5", "+5" and the empty text give nothing, as
// from_chars skips no spaces and takes no plus sign.
std::optional<double> TryNumber(std::string_view value) {
    double number = 0;
    const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && stop == value.data() + value.size() ? std::optional(number) : std::nullopt;
}

std::string FromNumber(double number) {
    if (!std::isfinite(number)) throw std::invalid_argument("the result is no finite number");
    constexpr double kPrecision = 1e6;
    // Rounding to six decimals removes binary noise, so 0.1 + 0.2 becomes "0.3" and equals it as
    // text. Adding 0.0 turns negative zero into plain zero, since "-0" would count as true in
    // IsTrue.
    return fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0);
}

Colour ToColour(std::string_view value) {
    // Up to five characters mean one digit a channel, more mean two. "#1234567" divides into three
    // channels, but is refused because 3 * 2 + 1 is 7, not 8.
    const size_t digits = value.size() > 5 ? 2 : 1;
    const size_t channels = value.empty() ? 0 : (value.size() - 1) / digits;
    if (!value.starts_with('#') || (channels != 3 && channels != 4) ||
        channels * digits + 1 != value.size() ||
        value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is no colour like #rrggbb", value));
    }
    Colour colour{0, 0, 0, 255};
    for (size_t channel = 0; channel < channels; ++channel) {
        const int level = std::stoi(std::string(value.substr(1 + channel * digits, digits)), nullptr, 16);
        colour[channel] = digits == 1 ? level * 0x11 : level;
    }
    return colour;
}

// Writes all four channels, so "#abc" comes back as "#aabbccff". Rounding and clamping here let
// callers leave fractions and levels outside 0 to 255.
std::string FromColour(const Colour& colour) {
    std::string text = "#";
    for (const double level : colour) text += fmt::format("{:02x}", std::clamp(std::lround(level), 0L, 255L));
    return text;
}

std::string Mix(std::string_view from, std::string_view to, std::string_view share) {
    Colour colour = ToColour(from);
    const Colour other = ToColour(to);
    for (size_t channel = 0; channel < colour.size(); ++channel) {
        // A share outside 0 to 1 overshoots until FromColour clamps the result. Alpha is mixed as
        // well.
        colour[channel] = std::lerp(colour[channel], other[channel], ToNumber(share));
    }
    return FromColour(colour);
}

std::string Fade(const Values& values) {
    Colour colour = ToColour(values[0]);
    colour[3] *= ToNumber(values[1]);
    return FromColour(colour);
}

// From 0 to 1, and always the same for the same arguments.
std::string Random(const Values& values) {
    uint64_t state = 0;
    for (const std::string& value : values) {
        // The comma marks where an argument ends, so that (1, 23) and (12, 3) are hashed as
        // different text.
        for (const char letter : value + ',') {
            state = (state ^ static_cast<uint8_t>(letter)) * 0x9E3779B97F4A7C15;
            state ^= state >> 29;
        }
    }
    // The top 24 bits become a fraction below 1, but the rounding in FromNumber can bring the
    // largest up to exactly 1.
    return FromNumber(std::ldexp(static_cast<double>(state >> 40), -24));
}

std::string Pick(const Values& values) {
    // The choices follow the index, which counts from 0. With three choices it is held to 0 to 2,
    // so 1.9 picks the second and 7 the third. Fewer than two values would make size() - 2 wrap,
    // which the check in Call prevents.
    const double index = std::clamp(ToNumber(values[0]), 0.0, static_cast<double>(values.size() - 2));
    return values[1 + static_cast<size_t>(index)];
}

template <auto Operation>
std::string OfNumber(const Values& values) {
    return FromNumber(Operation(ToNumber(values[0])));
}

template <auto Operation>
std::string OfNumbers(const Values& values) {
    return FromNumber(Operation(ToNumber(values[0]), ToNumber(values[1])));
}

struct Function {
    // Call checks this first, because the functions index their values unchecked. Extra arguments
    // are ignored, except by random and pick.
    size_t leastArguments;
    std::string (*call)(const Values&);
};

const std::map<std::string_view, Function> kFunctions{
    {"sin", {1, OfNumber<[](double x) { return std::sin(x * kRadiansPerDegree); }>}},
    {"cos", {1, OfNumber<[](double x) { return std::cos(x * kRadiansPerDegree); }>}},
    {"abs", {1, OfNumber<[](double x) { return std::abs(x); }>}},
    {"floor", {1, OfNumber<[](double x) { return std::floor(x); }>}},
    {"pow", {2, OfNumbers<[](double x, double y) { return std::pow(x, y); }>}},
    {"min", {2, OfNumbers<[](double x, double y) { return std::min(x, y); }>}},
    {"max", {2, OfNumbers<[](double x, double y) { return std::max(x, y); }>}},
    {"random", {1, Random}},
    {"pick", {2, Pick}},
    {"mix", {3, [](const Values& v) { return Mix(v[0], v[1], v[2]); }}},
    {"light", {2, [](const Values& v) { return Mix(v[0], "#ffffff", v[1]); }}},
    {"dark", {2, [](const Values& v) { return Mix(v[0], "#0a0818", v[1]); }}},
    {"fade", {2, Fade}},
};

struct GradientKind {
    std::string_view element;
    std::string_view geometry;
};

const std::map<std::string_view, GradientKind> kGradients{
    {"down", {"linearGradient", R"(x2="0" y2="1")"}},
    {"across", {"linearGradient", ""}},
    {"slant", {"linearGradient", R"(y2="1")"}},
    {"radial", {"radialGradient", ""}},
    {"ball", {"radialGradient", R"(cx=".36" cy=".3" r=".78")"}},
};

// A higher rank binds tighter. Both values are worked out before apply is called, so || and &&
// merely choose between them, and a mistake on the right still throws. They return a value itself:
// 0 || 5 is 5.
struct Operator {
    std::string_view sign;
    int rank;
    std::string (*apply)(const Values&);
};

// A sign comes before the shorter signs that it starts with.
constexpr auto kOperators = std::to_array<Operator>({
    {"||", 1, [](const Values& v) { return IsTrue(v[0]) ? v[0] : v[1]; }},
    {"&&", 2, [](const Values& v) { return IsTrue(v[0]) ? v[1] : v[0]; }},
    {"==", 3, [](const Values& v) { return FromNumber(v[0] == v[1]); }},
    {"!=", 3, [](const Values& v) { return FromNumber(v[0] != v[1]); }},
    {">=", 4, OfNumbers<[](double x, double y) { return x >= y; }>},
    {"<=", 4, OfNumbers<[](double x, double y) { return x <= y; }>},
    {">", 4, OfNumbers<[](double x, double y) { return x > y; }>},
    {"<", 4, OfNumbers<[](double x, double y) { return x < y; }>},
    {"+", 5, OfNumbers<[](double x, double y) { return x + y; }>},
    {"-", 5, OfNumbers<[](double x, double y) { return x - y; }>},
    {"*", 6, OfNumbers<[](double x, double y) { return x * y; }>},
    {"/", 6, OfNumbers<[](double x, double y) { return x / y; }>},
    {"%", 6, OfNumbers<[](double x, double y) { return std::fmod(x, y); }>},
});

// Reads one formula by recursive descent, working it out as it goes.
class Parser {
public:
    Parser(std::string_view formula, const Variables& variables, Calculator& calculator)
        : m_rest(formula), m_variables(variables), m_calculator(calculator) {}

    std::string ReadAll() {
        std::string value = ReadChoice();
        if (!m_rest.empty()) Unexpected();
        return value;
    }

private:
    std::string ReadChoice() {
        std::string value = ReadOperations(1);
        if (!Accept("?")) return value;
        // Both sides are worked out whatever the condition, so a mistake in the side not taken
        // still throws, and a gradient in it is still added.
        const std::string ifTrue = ReadChoice();
        Expect(":");
        const std::string ifFalse = ReadChoice();
        return IsTrue(value) ? ifTrue : ifFalse;
    }

    std::string ReadOperations(int leastRank) {
        std::string value = ReadOperand();
        while (true) {
            SkipSpaces();
            const auto next = std::ranges::find_if(
                kOperators, [this](const Operator& op) { return m_rest.starts_with(op.sign); });
            if (next == kOperators.end() || next->rank < leastRank) return value;
            Expect(next->sign);
            // Asking for one rank more on the right groups equal ranks to the left: in 10 - 4 - 3
            // the inner call stops at the second minus and returns 4, giving 6 and then 3. In 2 +
            // 3 * 4 it takes the product, giving 14.
            value = next->apply({value, ReadOperations(next->rank + 1)});
        }
    }

    std::string ReadOperand() {
        if (Accept("-")) return FromNumber(-ToNumber(ReadOperand()));
        if (Accept("!")) return FromNumber(!IsTrue(ReadOperand()));
        if (Accept("#")) return "#" + Take(WordLength());
        if (Accept("(")) return Closed(ReadChoice(), ")");
        // Without a closing quote find gives npos, so Take uses up the rest and Closed reports
        // that the formula ends too soon.
        if (Accept("'")) return Closed(Take(m_rest.find('\'')), "'");
        const std::string word = Take(WordLength());
        if (word.empty()) Unexpected();
        // A typed number is rewritten in the form of a computed one, so 1.0 == 1 holds although ==
        // compares text.
        if (std::isalpha(static_cast<unsigned char>(word[0])) == 0) return FromNumber(ToNumber(word));
        if (Accept("(")) return m_calculator.Call(word, ReadArguments());
        const auto variable = m_variables.find(word);
        if (variable == m_variables.end())
            throw std::invalid_argument(fmt::format("\"{}\" has no value", word));
        return variable->second;
    }

    Values ReadArguments() {
        Values arguments;
        do {
            arguments.push_back(ReadChoice());
        } while (Accept(","));
        Expect(")");
        return arguments;
    }

    std::string Closed(std::string value, std::string_view closer) {
        Expect(closer);
        return value;
    }

    size_t WordLength() const {
        const auto isInWord = [](unsigned char letter) {
            return std::isalnum(letter) != 0 || letter == '.' || letter == '_';
        };
        return static_cast<size_t>(std::ranges::find_if_not(m_rest, isInWord) - m_rest.begin());
    }

    std::string Take(size_t length) {
        std::string taken(m_rest.substr(0, length));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpaces() { Take(m_rest.find_first_not_of(' ')); }

    // Spaces are used up even when the sign does not follow, so ReadOperand can take a word
    // straight after its failed tries.
    bool Accept(std::string_view sign) {
        SkipSpaces();
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) Unexpected();
    }

    [[noreturn]] void Unexpected() const {
        throw std::invalid_argument(m_rest.empty() ? "the formula ends too soon"
                                                   : fmt::format("\"{}\" is unexpected", m_rest));
    }

    std::string_view m_rest;
    const Variables& m_variables;
    Calculator& m_calculator;
};

}  // namespace

std::string Calculator::Evaluate(std::string_view formula, const Variables& variables) {
    try {
        return Parser(formula, variables, *this).ReadAll();
    } catch (const std::invalid_argument& error) {
        // The cause stays last and begins with the quoted value where there is one: ValueBlamed in
        // Painter.cpp looks for that quote behind the last ": " of the message.
        throw std::invalid_argument(fmt::format("in \"{}\": {}", formula, error.what()));
    }
}

std::string Calculator::Fill(std::string_view text, const Variables& variables) {
    std::string filled;
    for (size_t start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        // The first } ends the formula, even inside quotes. In "a${1+1}b" start is 1 and end is 6,
        // so the three characters from 3 on are worked out. Values are not searched for further
        // formulas.
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw std::invalid_argument("a ${ is never closed");
        filled += text.substr(0, start);
        filled += Evaluate(text.substr(start + 2, end - start - 2), variables);
        text.remove_prefix(end + 1);
    }
    return filled.append(text);
}

std::string Calculator::Call(std::string_view function, const Values& arguments) {
    if (const auto kind = kGradients.find(function); kind != kGradients.end()) {
        return Gradient(kind->second.element, kind->second.geometry, arguments);
    }
    const auto found = kFunctions.find(function);
    if (found == kFunctions.end())
        throw std::invalid_argument(fmt::format("there is no function \"{}\"", function));
    if (arguments.size() < found->second.leastArguments) {
        throw std::invalid_argument(
            fmt::format("{} needs {} arguments", function, found->second.leastArguments));
    }
    return found->second.call(arguments);
}

// The colours are spread evenly, but for those that follow a number, which is their offset.
std::string Calculator::Gradient(std::string_view element, std::string_view geometry, const Values& stops) {
    const auto colours =
        std::ranges::count_if(stops, [](const std::string& stop) { return !TryNumber(stop); });
    const double spacing = 1.0 / static_cast<double>(std::max<std::ptrdiff_t>(colours - 1, 1));
    std::string body = fmt::format("{}>", geometry);
    int index = 0;
    double offset = 0;
    for (const std::string& stop : stops) {
        if (const std::optional<double> number = TryNumber(stop)) {
            offset = *number;
        } else {
            body +=
                fmt::format(R"(<stop offset="{:.4f}" stop-color="{}"/>)", offset, FromColour(ToColour(stop)));
            // The index also counts colours that had an offset of their own: three colours with .3
            // before the second lie at 0, .3 and 1.
            offset = ++index * spacing;
        }
    }
    body += fmt::format("</{}>", element);
    // The body holds no id and serves as the key, so a gradient asked for again gets its first
    // number. Its closing tag keeps linear and radial gradients with the same stops apart. New
    // numbers are the map's size before insertion, starting at 0.
    const auto [entry, isNew] = m_gradientNumbers.emplace(body, m_gradientNumbers.size());
    // The underscore must match the test in CopyAttribute in Painter.cpp, which does not look up
    // references that start with it as definitions.
    if (isNew) m_gradients += fmt::format(R"(<{} id="_{}" {})", element, entry->second, body);
    return fmt::format("url(#_{})", entry->second);
}

void CheckColour(std::string_view value) {
    ToColour(value);
}

double ToNumber(std::string_view value) {
    if (const std::optional<double> number = TryNumber(value)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is no number", value));
}

bool IsTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

}  // namespace nv::bake
