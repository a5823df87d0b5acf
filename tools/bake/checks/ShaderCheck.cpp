// Compiles every shader as the game's driver will: in an OpenGL ES 3.0 context of this machine's driver,
// through the game's own code, once for each way that the game draws with it, and once plain.

#include <regex>
#include <set>

#include <fmt/format.h>

#include "bake/Check.h"
#include "bake/graphics/DriverLevels.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuState.h"

namespace nv::bake {
namespace {

constexpr const char* kDraws = "shaders/draws.txt";

// "shaders/water.frag: 0:12(7): error: ..." from the driver, or "shaders/draws.txt:3: ..." from the game.
void FailWith(CheckContext& context, std::string_view error) {
    static const std::regex kDriverPlace(R"(^([^:]+): \d+:(\d+)\((\d+)\): ([^\n]*))");
    static const std::regex kLinePlace(R"(^([^:]+):(\d+): ([^\n]*))");
    const std::string text(error);
    std::smatch match;
    if (std::regex_search(text, match, kDriverPlace)) {
        context.Fail({context.Content() / match[1].str(), ToInt(match[2].str()), ToInt(match[3].str())},
                     match[4].str());
    } else if (std::regex_search(text, match, kLinePlace)) {
        context.Fail({context.Content() / match[1].str(), ToInt(match[2].str())}, match[3].str());
    } else {
        // Without a line, the fault falls on the file that the text starts with, or else on the
        // shaders folder with the whole text as its cause.
        const std::size_t colon = text.find(": ");
        const bool namesAFile = colon != std::string::npos && text.starts_with("shaders/");
        context.Fail({context.Content() / (namesAFile ? text.substr(0, colon) : std::string("shaders"))},
                     namesAFile ? text.substr(colon + 2) : text);
    }
}

void CheckShaders(CheckContext& context) {
    // A set, so that states which share a shader and variant compile it once.
    std::set<std::pair<std::string, GpuProgram::Variant>> programs;
    try {
        for (const GpuState& state : GpuState::ListOfTheGame()) {
            if (!Shader::Find(state.shader)) {
                context.Fail({context.Content() / kDraws},
                             fmt::format("there is no shader \"{}\" in shaders.xml", state.shader));
            }
            programs.emplace(state.shader, state.variant);
        }
        // The plain variant is added for every shader, so one that no listed state draws with is
        // compiled too.
        for (const std::string& name : Shader::Names()) programs.emplace(name, GpuProgram::Variant{});
    } catch (const std::exception& error) {
        return FailWith(context, error.what());
    }
    std::set<std::string> missing;
    for (const auto& [name, variant] : programs) {
        const Shader* shader = Shader::Find(name);
        const std::string stage = fmt::format("shaders/{}.frag", shader ? shader->program : "");
        if (shader) context.LooksFor(stage);
        // Several shaders may share a program. The insertion succeeds only for the first, so a
        // missing file is reported once, and the set then tells the loop below what to pass over.
        if (shader && !Assets::Exists(stage) && missing.insert(stage).second) {
            context.Fail({context.SourceOf(stage)},
                         fmt::format("is missing: shaders.xml draws \"{}\" with it", name));
        }
    }
    const bool compiled = OnTheDriver([&] {
        for (const auto& [name, variant] : programs) {
            const Shader* shader = Shader::Find(name);
            // An unknown shader or a missing file already has its own message above; compiling it
            // would only add a second.
            if (!shader || missing.contains(fmt::format("shaders/{}.frag", shader->program))) continue;
            try {
                // Constructing the program is the whole test. It is destroyed again inside the
                // callback, and the catch around each one lets the remaining programs be tried
                // after a failure.
                const GpuProgram program(*shader, variant);
            } catch (const std::exception& error) {
                FailWith(context, error.what());
            }
        }
    });
    // Without a context no program was tried, which must not pass for success.
    if (!compiled) {
        context.Fail({context.Content() / "shaders"},
                     "cannot be compiled: this machine's driver gives no OpenGL ES 3.0 context offscreen");
    }
}

const CheckRegistration kCheck({.name = "shaders", .run = CheckShaders});

}  // namespace
}  // namespace nv::bake
