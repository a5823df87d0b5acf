#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// A configuration of the server names files that the server reads as it starts: the bake refuses one that
// is missing, at the line that names it, as it refuses a configuration that is no JSON.
TEST(CopyStep, AConfigurationNeedsTheFilesThatItNames) {
    const TemporaryFolder root;
    const Path config = root.Path() / "config/live.jsonc";
    const auto bake = [&] {
        Step step = *std::ranges::find(RegisteredSteps(), "copies", &Step::folder);
        WriteFile(root.Path() / "copies/Code.cpp", "");
        return Bake({step}, {.content = root.Path(), .out = root.Path() / "out", .code = root.Path()}).faults;
    };
    WriteFile(config, R"(// the live one
{
  "social": { "players": "players.jsonc" },
  "socket": {
    "privateKey": "key.pem" },
  "boardPictures": "Board"
})");
    EXPECT_THAT(
        bake(),
        UnorderedElementsAre(
            HasSubstr("live.jsonc:3: \"config/players.jsonc\" is needed here, but nothing makes it"),
            HasSubstr("live.jsonc:5: \"config/key.pem\" is needed here"),
            HasSubstr("live.jsonc:6: the folder \"Board/\" is needed here, but nothing is baked into it")));

    WriteFile(root.Path() / "config/players.jsonc", "{}");
    WriteFile(root.Path() / "config/key.pem", "");
    WriteFile(config, R"({"social": {"players": "players.jsonc"}, "boardPictures": ""})");
    EXPECT_THAT(bake(), testing::IsEmpty());

    WriteFile(config, "{\n  \"boardPictures\": \"\",\n  \"social\": {\n}");
    EXPECT_THAT(bake(), UnorderedElementsAre(HasSubstr("live.jsonc:4: is no JSON")));
}

}  // namespace
}  // namespace nv::bake
