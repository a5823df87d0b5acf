// Turns the sources under content/ into the files that the game loads. docs/content.md describes them.

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/sheets/ContactSheet.h"

namespace nv::bake {
namespace {

// Runs either the whole bake or, with the subcommand "sheet", the drawing of one contact sheet.
// For a bake, the options from the command line are completed with the folder of the tool's code,
// the program's own time of writing and a cache folder from the environment, and then handed to
// the registered steps and checks. The faults come back in a report and are printed to stderr,
// with a closing line that tells whether the output folder still holds a good bake. The exit code
// is a failure if there was any fault.
int BakeAll(BakeOptions options) {
    options.code = std::filesystem::canonical(options.content).parent_path() / "tools/bake";
    options.builtAt = std::filesystem::last_write_time("/proc/self/exe");
    if (const char* cache = std::getenv("NUVIFIN_BAKE_CACHE")) {
        options.cache = cache;
    }
    const BakeReport report = Bake(RegisteredSteps(), options, RegisteredChecks());
    if (report.baked + report.fromCache > 0) {
        fmt::print("Baked {} jobs and took {} from the cache.\n", report.baked, report.fromCache);
        std::fflush(stdout);
    }
    if (report.faults.empty()) return EXIT_SUCCESS;
    for (const std::string& fault : report.faults) {
        fmt::print(stderr, "error: {}\n", Escaped(fault));
    }
    // The last line, which is all that a build's summary may show.
    const std::string faults =
        fmt::format("{} {}", report.faults.size(), report.faults.size() == 1 ? "fault" : "faults");
    if (report.holdsGoodBake)
        fmt::print(stderr, "The bake failed with {}: {} holds the last good bake, unchanged.\n", faults,
                   options.out.string());
    else
        fmt::print(stderr, "The bake failed with {}: there is no good bake in {} yet.\n", faults,
                   options.out.string());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace nv::bake

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The system's font configuration, loaded by the picture renderer, keeps its caches until the process
// ends; they are no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this by itself at its start; each line names a pattern to match against
    // the stack of a leak.
    return "leak:libfontconfig.so\n";
}
#endif
#endif

int main(int argc, char** argv) {
    using namespace nv::bake;

    // The defaults are relative to the working directory. They must be set before the options are
    // added, since capture_default_str takes the help text's defaults from the variables as they
    // are then.
    BakeOptions options{.content = "content", .out = "build/assets"};
    CLI::App app("Turns the game's content into the files that it loads.");
    app.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    app.add_option("--out", options.out, "The assets folder")->capture_default_str();

    Path sheetFile;
    SheetOptions sheet;
    CLI::App* sheetCommand = app.add_subcommand("sheet", "Draws a contact sheet of baked pictures");
    sheetCommand->add_option("file", sheetFile, "The PNG file to write")->required();
    sheetCommand->add_option("sources", sheet.sources, "PNG files, folders of them, or atlas files")
        ->required();
    sheetCommand->add_option("--match", sheet.match, "A regular expression for the names to show");
    sheetCommand->add_option("--cell", sheet.cell, "Pixels for each picture")->check(CLI::PositiveNumber);
    sheetCommand->add_option("--width", sheet.width, "The sheet's greatest width");
    sheetCommand->add_option("--background", sheet.background, "A colour");
    // Returns from main here, with CLI11's exit code, after a request for help or a wrong
    // argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // What BakeAll throws instead of reporting, such as the error for a content folder that
        // does not exist, ends in the handler below as a single line.
        if (!sheetCommand->parsed()) return BakeAll(options);
        WriteFile(sheetFile, DrawContactSheet(sheet).ToPng());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
