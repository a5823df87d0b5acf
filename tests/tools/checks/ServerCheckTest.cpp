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

// A bake's assets as the server reads them: the configurations and the files beside them, the game's tables
// and the template of its field of a gift code.
constexpr const char* kCodeField = "templates/UI/ITiny/ViewTiny_CDK.xml";

class ServerCheckTest : public testing::Test {
protected:
    ServerCheckTest() {
        const Path baked = Assets::Root();
        fs::create_directories(assets / "Android/other/data");
        fs::copy(baked / "config", assets / "config");
        fs::copy(baked / standin::PriceList::kTables, assets / standin::PriceList::kTables);
        fs::create_directories(assets / "templates/UI/ITiny");
        fs::copy(baked / kCodeField, assets / kCodeField);
        shipped = ReadFile(baked / "config/server.jsonc");
        Assets::SetRoot(assets);
    }

    // The faults of the check on the shipped configuration with the breakage made.
    std::vector<std::string> FaultsOf(const BrokenText& broken) {
        WriteFile(assets / "config/server.jsonc", broken.text);
        CheckContext context(content, assets, {}, [&](const std::string& asset) { return content / asset; });
        std::ranges::find(RegisteredChecks(), "server", &Check::name)->run(context);
        return context.TakeFaults();
    }

    const TemporaryFolder folder;
    const Path assets = folder.Path() / "assets";
    const Path content = folder.Path() / "content";
    std::string shipped;
};

TEST_F(ServerCheckTest, NamesEachMistakeAtItsSourcesLineAsTheServersStartDoes) {
    for (const ConfigBreakage& breakage : kConfigBreakages) {
        const BrokenText broken = Break(shipped, breakage);
        const std::vector<std::string> faults = FaultsOf(broken);
        const std::string said = StartSays(assets / "config/server.jsonc", folder.Path());
        EXPECT_THAT(said, testing::StartsWith(breakage.setting)) << breakage.name;
        EXPECT_THAT(faults, testing::ElementsAre(fmt::format("{}:{}: the server refuses to start on it: {}",
                                                             (content / "config/server.jsonc").string(),
                                                             broken.line, said)))
            << breakage.name;
    }
}

// The activity reply and the board are the game's, and its records of them read them, a timed event's
// announcement, a page of the board, too.
TEST_F(ServerCheckTest, AKeyOfTheGamesRepliesThatNothingReadsFailsAtItsLine) {
    const ConfigBreakage breakages[] = {
        {"a pack's tag", R"("Tag": "StoreGift_TagHot")", R"("Tga": "StoreGift_TagHot")",
         "activities.activityCommon.listGiftStoreInfo[0].Tga"},
        {"a page's picture", R"("texturename": "JewelSign30.png")", R"("texturname": "JewelSign30.png")",
         "board.announcements[0].texturname"},
        {"a list of the reply", R"("autumnactivitys")", R"("autumnactivity")", "activities.autumnactivity"},
        {"a timed event's picture", R"("texturename": "XinChunKnot.png")",
         R"("texturname": "XinChunKnot.png")", "timedEvents[2].announcement.texturname"},
    };
    for (const ConfigBreakage& breakage : breakages) {
        const BrokenText broken = Break(shipped, breakage);
        const std::vector<std::string> faults = FaultsOf(broken);
        EXPECT_EQ(StartSays(assets / "config/server.jsonc", folder.Path()), "") << breakage.name;
        EXPECT_THAT(faults,
                    testing::ElementsAre(fmt::format(
                        "{}:{}: {} is no key of the game's reply, and nothing reads it: is it misspelt?",
                        (content / "config/server.jsonc").string(), broken.line, breakage.setting)))
            << breakage.name;
    }
    EXPECT_THAT(FaultsOf({shipped, 0}), testing::IsEmpty());
}

// A value that the game's record of a reply cannot take makes the game read none of that reply: beyond what
// the start reads itself, the bake reads each with the game's records.
TEST_F(ServerCheckTest, AValueThatTheGamesRecordsCannotReadFailsAtItsLine) {
    const ConfigBreakage breakages[] = {
        {"a page's showing in words", R"({ "type": 14, "isShow": 1,)", R"({ "type": 14, "isShow": "yes",)",
         R"(board.announcements[0].isShow is "yes", which the game cannot read (expected a whole number, but got )"
         R"(this string): it would read nothing of the board)"},
        {"a switch that is neither", R"("button": true)", R"("button": "maybe")",
         R"(activities.autumnactivitys[0].button is "maybe", which the game cannot read (expected true or false, )"
         R"(but got this string): it would read nothing of the activity reply)"},
        {"a timed event's page of a type in words", R"("announcement": { "type": 24,)",
         R"("announcement": { "type": "gold",)",
         R"(timedEvents[0].announcement.type is "gold", which the game cannot read (expected a whole number, but )"
         R"(got this string): it would read nothing of the board)"},
    };
    for (const ConfigBreakage& breakage : breakages) {
        const BrokenText broken = Break(shipped, breakage);
        const std::vector<std::string> faults = FaultsOf(broken);
        EXPECT_EQ(StartSays(assets / "config/server.jsonc", folder.Path()), "") << breakage.name;
        EXPECT_THAT(faults,
                    testing::ElementsAre(fmt::format("{}:{}: {}", (content / "config/server.jsonc").string(),
                                                     broken.line, breakage.setting)))
            << breakage.name;
    }
}

}  // namespace
}  // namespace nv::bake
