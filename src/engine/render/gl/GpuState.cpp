/*
 * Converts ways of drawing to and from lines of text, reads the game's list of them, and sets the
 * GL state that goes with a draw. ToText and FromText share the name tables and the layout of six
 * fields, so a change to one needs the same change in the other. ListOfTheGame runs FromText on
 * each line that is not blank, a comment or a marker, and drops duplicates. UseContextState holds
 * what is set once per context, UseDrawingState what varies by draw.
 */
#include "engine/render/gl/GpuState.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/io/Assets.h"
#include "engine/render/Shader.h"

namespace nv {
namespace {

constexpr const char* kListPath = "shaders/draws.txt";
const Assets::Needed kList({kListPath}, "every way that the game draws, readied as a window opens");
constexpr std::string_view kNone = "-";
constexpr std::string_view kSeparator = " | ";
constexpr std::string_view kLater = "[later]";
constexpr int kFields = 6;

constexpr std::pair<GpuState::Geometry, std::string_view> kGeometries[] = {
    {GpuState::Geometry::Quads, "quads"}, {GpuState::Geometry::Mesh, "mesh"}};
constexpr std::pair<GpuState::Target, std::string_view> kTargets[] = {
    {GpuState::Target::Screen, "screen"},
    {GpuState::Target::Picture, "picture"},
    {GpuState::Target::PictureWithoutDepth, "picture-without-depth"}};

template <class T, std::size_t N>
std::string_view NameOf(const std::pair<T, std::string_view> (&names)[N], T value) {
    // A new enumerator needs an entry in its table, because the entry found is read without a
    // check.
    return std::ranges::find(names, value, &std::pair<T, std::string_view>::first)->second;
}

template <class T, std::size_t N>
T ValueOf(const std::pair<T, std::string_view> (&names)[N], std::string_view name) {
    const auto found = std::ranges::find(names, name, &std::pair<T, std::string_view>::second);
    if (found == std::end(names)) throw std::runtime_error(fmt::format("unknown word \"{}\"", name));
    return found->first;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Gives one part more than there are separators, so empty text yields one empty part, not none.
// "a, ,b" split at "," gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(Trimmed(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(Trimmed(text));
    return parts;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string ToText(const GpuState::Sampling& sampling) {
    std::string text = sampling.alpha ? "alpha" : "rgba";
    if (sampling.levels) text += " levels";
    // 16 and 12 are just words for a power of two or not: a sampling with only its width a power
    // of two is written 16x12.
    text += fmt::format(" {}x{}", sampling.powerOfTwoWidth ? 16 : 12, sampling.powerOfTwoHeight ? 16 : 12);
    if (sampling.repeatU) text += " repeat-u";
    if (sampling.repeatV) text += " repeat-v";
    return text;
}

bool PowerOfTwoSide(std::string_view side) {
    if (side != "16" && side != "12")
        throw std::runtime_error(fmt::format("unknown shape side \"{}\"", side));
    return side == "16";
}

// The channels come first and the other words follow in any order. "alpha levels 16x12 repeat-v"
// sets alpha, levels, powerOfTwoWidth and repeatV, and clears powerOfTwoHeight.
GpuState::Sampling SamplingFromText(std::string_view text) {
    GpuState::Sampling sampling;
    const std::vector<std::string> words = Words(text);
    if (words.empty()) throw std::runtime_error("a texture with no words");
    if (words[0] != "rgba" && words[0] != "alpha")
        throw std::runtime_error(fmt::format("unknown channels \"{}\"", words[0]));
    sampling.alpha = words[0] == "alpha";
    bool shaped = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "levels") {
            sampling.levels = true;
        } else if (word == "repeat-u") {
            sampling.repeatU = true;
        } else if (word == "repeat-v") {
            sampling.repeatV = true;
        } else if (const std::size_t x = word.find('x'); x != std::string::npos && !shaped) {
            // Once shaped is set, a second shape falls through to the unknown word below.
            sampling.powerOfTwoWidth = PowerOfTwoSide(std::string_view(word).substr(0, x));
            sampling.powerOfTwoHeight = PowerOfTwoSide(std::string_view(word).substr(x + 1));
            shaped = true;
        } else {
            throw std::runtime_error(fmt::format("unknown word \"{}\"", word));
        }
    }
    if (!shaped) throw std::runtime_error(fmt::format("the texture \"{}\" has no shape", text));
    return sampling;
}

}  // namespace

std::string GpuState::ToText() const {
    std::vector<std::string> switches;
    if (variant.skinned) switches.emplace_back("skinned");
    if (variant.clipped) switches.emplace_back("clipped");
    if (variant.fog) switches.emplace_back("fog");
    std::vector<std::string> units;
    for (const Sampling& sampling : textures) units.push_back(nv::ToText(sampling));
    // An empty list is written as "-", so that the line keeps its six fields.
    return fmt::format("{} | {} | {} | {} | {} | {}", NameOf(kGeometries, geometry), shader,
                       switches.empty() ? std::string(kNone) : fmt::format("{}", fmt::join(switches, " ")),
                       depthTest ? "depth" : kNone, NameOf(kTargets, target),
                       units.empty() ? std::string(kNone) : fmt::format("{}", fmt::join(units, ", ")));
}

// A line such as "mesh | name | skinned fog | depth | picture | -" gives a skinned mesh with fog
// and a depth test, drawn into a picture without textures. The shader must be one that
// Shader::Find knows, and an unknown word throws.
GpuState GpuState::FromText(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, kSeparator);
    if (fields.size() != kFields)
        throw std::runtime_error(fmt::format("{} fields where there should be {}", fields.size(), kFields));
    GpuState state;
    state.geometry = ValueOf(kGeometries, fields[0]);
    if (!Shader::Find(fields[1]))
        throw std::runtime_error(fmt::format("there is no shader \"{}\"", fields[1]));
    state.shader = fields[1];
    if (fields[2] != kNone) {
        for (const std::string& word : Words(fields[2])) {
            bool& on = word == "skinned"   ? state.variant.skinned
                       : word == "clipped" ? state.variant.clipped
                       : word == "fog"     ? state.variant.fog
                                       : throw std::runtime_error(fmt::format("unknown switch \"{}\"", word));
            on = true;
        }
    }
    if (fields[3] != kNone && fields[3] != "depth")
        throw std::runtime_error(fmt::format("unknown depth \"{}\"", fields[3]));
    state.depthTest = fields[3] == "depth";
    state.target = ValueOf(kTargets, fields[4]);
    if (fields[5] != kNone) {
        // ToText joins with ", ", and splitting at the comma alone reads that back because Split
        // trims each part.
        for (const std::string_view unit : Split(fields[5], ","))
            state.textures.push_back(SamplingFromText(unit));
    }
    return state;
}

// The optional result is the index of the first way after the first marker: three ways, the marker
// and two more give 3 and a list of 5. With no marker it is the size of the list. A way listed
// before the marker is not added again after it, and a file that yields no text gives an empty
// list.
std::vector<GpuState> GpuState::ListOfTheGame(std::size_t* ofTheFirstPlace) {
    const std::string text = Assets::Read(kListPath).value_or("");
    std::vector<GpuState> list;
    std::set<GpuState> seen;
    std::istringstream lines(text);
    int number = 0;
    std::optional<std::size_t> firstPlace;
    for (std::string line; std::getline(lines, line);) {
        // Counts skipped lines too, so that the number in an error matches the file.
        ++number;
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
        if (Trimmed(line) == kLater) {
            if (!firstPlace) firstPlace = list.size();
            continue;
        }
        try {
            GpuState state = FromText(line);
            if (seen.insert(state).second) list.push_back(std::move(state));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", kListPath, number, error.what()));
        }
    }
    if (ofTheFirstPlace) *ofTheFirstPlace = firstPlace.value_or(list.size());
    return list;
}

void UseContextState() {
    // Lets a fragment at equal depth pass, which GL's default of GL_LESS would reject, so a
    // surface can be drawn over itself.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void UseDrawingState(const Shader& shader, bool depthTest) {
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Has no effect on a draw while the depth test is off, as GL then writes no depth.
    glDepthMask(shader.depthWrite);
    shader.blend != Shader::Blend::Opaque ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // The source is added unscaled, so its colour has to be multiplied by alpha already. A
    // premultiplied 0.25 at alpha 0.5 over 0.5 gives 0.25 + 0.5 * 0.5 = 0.5, and Additive gives
    // 0.75. For Opaque the function is set too, but GL ignores it while blending is off.
    glBlendFunc(GL_ONE, shader.blend == Shader::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace nv
