/*
 * Declares the command line on a CLI::App, reads it, and picks a language from a list of locales.
 * AddTo binds each option to a field of the Options object, so that object must stay where it is
 * until ParseOrExit has run. Values refused by the checks here reach ParseOrExit as parse errors
 * and end the process with one line.
 */
#include "app/Options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Text.h"
#include "game/devtools/DevSwitch.h"

namespace nv {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 4096;

// A lone "540" would give 540 for both sides and pass the range tests, so the count of parts is
// tested too. As the width is at most the height, one lower and one upper bound cover both sides.
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size(ToInt(sides.front()), ToInt(sides.back()));
    if (sides.size() != 2 || size.x < kSmallestSide || size.x > size.y || size.y > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("{} is no size like 540x960: each side from {} to {} pixels, "
                                               "the width at most the height",
                                               text, kSmallestSide, kLargestSide));
    }
    return size;
}

// CLI11 takes an empty string from a check as consent, and any other as the error text.
std::string CheckServer(const std::string& server) {
    const bool known = server == "embedded" || server == "off" || server.starts_with("http://") ||
                       server.starts_with("https://");
    return known ? "" : server + " is neither embedded, off nor an http address";
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    // The default shown in the help is the field's value at this moment, so a program that wants
    // another must set it before AddTo.
    commandLine.add_option("--language", language, "The game's language")
        ->check(CLI::IsMember({"zh", "zh-Hant", "en", "id"}))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataDirectory, "Where the player's files live")->type_name("DIR");
    commandLine
        .add_option("--phone-dir", phoneDirectory,
                    "Where the stand-in phone keeps what it owes the game's servers (the notices of payments "
                    "it took), apart from the player's files; without it, nuvifin-phone in the user's data "
                    "folder")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen, in pixels")
        ->type_name("WIDTHxHEIGHT");
    commandLine.add_option("--server", server, "The game server: inside this process, none, or another")
        ->check(CheckServer)
        ->type_name("embedded|off|URL")
        ->capture_default_str();
    commandLine
        .add_option(
            "--server-config", serverConfig,
            "What the embedded server serves; with --server URL, that server's own, whose payment key "
            "signs the purchases (without it, the shipped one's, which another key refuses)")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    std::vector<std::string> names;
    for (const DevSwitch* each : DevSwitch::All()) names.push_back(each->Name());
    commandLine.add_option("--dev", devSwitches, "Turns on a developer switch; repeat it for more")
        ->check(CLI::IsMember(names))
        ->type_name("NAME");
}

void ParseOrExit(CLI::App& commandLine, int argc, char** argv) {
    try {
        // CLI::Success, which --help throws, is itself a ParseError, so it has to be caught first
        // or help would end as an error with code 2.
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        std::exit(commandLine.exit(help));
    } catch (const CLI::ParseError& error) {
        std::cerr << "error: " << error.what() << " (see --help)\n";
        std::exit(2);
    }
}

// The order of the locales decides: fr-FR, id-ID, en-US gives id. The three traditional Chinese
// regions are compared whole, before the cut at the hyphen would turn them into plain zh.
std::string LanguageFor(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        if (locale == "zh-TW" || locale == "zh-HK" || locale == "zh-MO") return "zh-Hant";
        const std::string language = Split(locale, '-').front();
        if (language == "zh" || language == "en" || language == "id") return language;
    }
    return "en";
}

}  // namespace nv
