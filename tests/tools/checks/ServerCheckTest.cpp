// The bake starts the server on each configuration of the content, and names what the start refuses at the
// source's line, as the start names it; a key that nothing reads, of which an operator's start only warns,
// fails the bake.

#include <algorithm>

#include <gmock/gmock.h>

#include "bake/Check.h"
#include "bake/Files.h"
#include "engine/io/Assets.h"
#include "standin/server/PriceList.h"
#include "standin/server/Server.h"
#include "support/ConfigBreakages.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

// What the start says after "file:line: ", or "" where it starts.
std::string StartSays(const Path& file, const Path& folder) {
    try {
        const standin::Server server({.database = folder / "start.sqlite",
                                      .config = file,
                                      .unixSocket = folder / "start.socket",
                                      .socketChannel = false,
                                      .refuseUnread = true});
    } catch (const std::exception& error) {
        const std::string what = error.what();
        const std::size_t line = what.find(':', file.string().size() + 1);
        return what.substr(line + 2);
    }
    return "";
}

TEST(ServerCheck, NamesEachMistakeAtItsSourcesLineAsTheServersStartDoes) {
    const Check& check = *std::ranges::find(RegisteredChecks(), "server", &Check::name);
    const TemporaryFolder folder;
    const Path assets = folder.Path() / "assets";
    const Path content = folder.Path() / "content";
    // What the server reads: the configurations and the files beside them, and the game's tables.
    const Path baked = Assets::Root();
    fs::create_directories(assets / "Android/other/data");
    fs::copy(baked / "config", assets / "config");
    fs::copy(baked / standin::PriceList::kTables, assets / standin::PriceList::kTables);
    const std::string shipped = ReadFile(baked / "config/server.jsonc");
    Assets::SetRoot(assets);
    for (const ConfigBreakage& breakage : kConfigBreakages) {
        const BrokenText broken = Break(shipped, breakage);
        WriteFile(assets / "config/server.jsonc", broken.text);
        CheckContext context(content, assets, {}, [&](const std::string& asset) { return content / asset; });
        check.run(context);
        const std::string said = StartSays(assets / "config/server.jsonc", folder.Path());
        EXPECT_THAT(said, testing::StartsWith(breakage.setting)) << breakage.name;
        EXPECT_THAT(context.TakeFaults(), testing::ElementsAre(fmt::format(
                                              "{}:{}: the server refuses to start on it: {}",
                                              (content / "config/server.jsonc").string(), broken.line, said)))
            << breakage.name;
    }
}

}  // namespace
}  // namespace nv::bake
