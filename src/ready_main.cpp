// Readies the ways of drawing for the game's window that starts it, and writes each as it is ready.

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/host/Window.h"

// Checks the command line, then leaves the work to ReadyWaysOfDrawing, whose result becomes the
// exit status.
int main(int argc, char** argv) {
    nv::ReadyingOptions options;
    CLI::App commandLine("Has the graphics driver compile every way the game draws, into its shader cache.",
                         "nuvifin-ready");
    commandLine.add_option("--assets", options.assets, "The game's baked content")
        ->required()
        ->type_name("DIR");
    commandLine.add_option("--video", options.video, "The video driver of the game's window");
    commandLine.add_flag("--multisampled", options.multisampledScreen, "The game's screen is multisampled");
    commandLine.add_option("--part", options.part, "Which share of the programs it readies, from 0")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--parts", options.parts, "How many share the list")->check(CLI::PositiveNumber);
    // Returns from main here after --help or an option that does not parse.
    CLI11_PARSE(commandLine, argc, argv);
    // The checks above see one option at a time, so the pair is compared here. Shares count from
    // 0: with --parts 4, --part may be 0 to 3.
    if (options.part >= options.parts) {
        std::cerr << "error: --part must be less than --parts\n";
        return EXIT_FAILURE;
    }
    // An exception ends as one line on stderr and a failing status, which the process that started
    // this one can read.
    try {
        return nv::ReadyWaysOfDrawing(options);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
