/*
 * Fills a temporary folder with empty files named like the checkout's, leaves one out, and runs
 * the registered needs step on it. The first case leaves out nothing and must pass, which shows
 * that the checkout has what the step lists; a later case must yield one fault with the path and
 * the reason.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

// A source that the game's code asks for by name, deleted, fails the bake naming it and why; the others
// pass. The content is the checkout's, as empty files.
TEST(NeedsStep, AFileThatTheGameAsksForByNameIsMissed) {
    const auto bake = [](const Path& content) {
        Step step = *std::ranges::find(RegisteredSteps(), "needs", &Step::folder);
        WriteFile(content / "needs/Code.cpp", "");
        return Bake({step}, {.content = content, .out = content / "out", .code = content}).faults;
    };
    const struct {
        const char* deleted;
        const char* cause;
    } kCases[] = {
        {"", ""},
        {"texts/social.csv", "the game shows the texts of its features by key"},
    };
    for (const auto& [deleted, cause] : kCases) {
        const TemporaryFolder content;
        // Must name the folder of whatever file a case deletes or the step asks for; subfolders
        // are not walked.
        for (const char* folder : {"texts"}) {
            for (const fs::directory_entry& file : fs::directory_iterator(Path(NUVIFIN_CONTENT) / folder)) {
                const Path copy = content.Path() / folder / file.path().filename();
                // With an empty 'deleted' the right side is the folder itself, which equals no
                // file, so all are copied.
                if (copy != content.Path() / deleted) WriteFile(copy, "");
            }
        }
        if (*deleted == '\0') {
            EXPECT_THAT(bake(content.Path()), testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(bake(content.Path()),
                    testing::ElementsAre(testing::EndsWith(
                        fmt::format("{}: is missing: {} (tools/bake/needs/NeedsStep.cpp lists what the game "
                                    "asks for)",
                                    (content.Path() / deleted).string(), cause))))
            << deleted;
    }
}

}  // namespace
}  // namespace nv::bake
