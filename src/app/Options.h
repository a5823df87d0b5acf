#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

namespace nv {

// What the command line may say, to the game and to the pilot alike.
struct Options {
    std::filesystem::path dataDirectory;  // empty: the user's own
    std::filesystem::path
        phoneDirectory;               // the stand-in phone's own storage; empty: in the user's data folder
    std::string language = "en";      // zh, zh-Hant, en or id
    glm::ivec2 size{0, 0};            // in pixels; zero leaves it to the program
    std::string server = "embedded";  // embedded, off or an address
    std::string firstScene = "Boot";
    std::filesystem::path serverConfig;    // what the embedded server serves; empty: the program's default
    std::vector<std::string> devSwitches;  // developer switches to turn on

    void AddTo(CLI::App& commandLine);
};

// Reads the command line. Ends the process after --help, or with one line on what is wrong.
void ParseOrExit(CLI::App& commandLine, int argc, char** argv);

// The first of these locales that the game speaks, else English.
std::string LanguageFor(const std::vector<std::string>& locales);

}  // namespace nv
