// Turns the sources under content/ into the files that the game loads. docs/content.md describes them.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Baker.h"

namespace nv::bake {
namespace {

int BakeAll(BakeOptions options) {
    options.code = std::filesystem::canonical(options.content).parent_path() / "tools/bake";
    options.builtAt = std::filesystem::last_write_time("/proc/self/exe");
    if (const char* cache = std::getenv("NUVIFIN_BAKE_CACHE")) {
        options.cache = cache;
    }
    const BakeReport report = Bake(RegisteredSteps(), options);
    for (const std::string& fault : report.faults) {
        fmt::print(stderr, "error: {}\n", fault);
    }
    if (report.baked + report.fromCache > 0) {
        fmt::print("Baked {} jobs and took {} from the cache.\n", report.baked, report.fromCache);
    }
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace nv::bake

int main(int argc, char** argv) {
    using namespace nv::bake;

    BakeOptions options{.content = "content", .out = "build/assets"};
    CLI::App app("Turns the game's content into the files that it loads.");
    app.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    app.add_option("--out", options.out, "The assets folder")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        return BakeAll(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
