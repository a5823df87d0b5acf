// What the game's --help says of its options.

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// The desktop decides the game's language where the command line does not: the help names no one language
// as the default.
TEST(GameHelp, LeavesTheLanguageToTheDesktop) {
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "help.txt";
    const std::string command =
        fmt::format("LANGUAGE=id LC_ALL=C '{}' --help >'{}' 2>&1",
                    (Files::ProgramDirectory() / "nuvifin").string(), output.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string help = Files::Read(output).value_or("");
    const size_t option = help.find("--language");
    ASSERT_NE(option, std::string::npos) << help;
    const std::string entry = help.substr(option, help.find("\n  -", option) - option);
    EXPECT_THAT(entry, testing::HasSubstr("the desktop's"));
    EXPECT_THAT(entry, testing::Not(testing::HasSubstr("=")));
}

}  // namespace
}  // namespace nv
