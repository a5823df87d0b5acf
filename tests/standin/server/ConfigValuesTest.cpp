// What the configuration sells and gives is held to what a sale can take and to the game's tables, each
// mistake named at its file and line; a key that nothing reads is named in a warning, and the start goes on.

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "standin/server/Server.h"
#include "support/ConfigBreakages.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

namespace fs = std::filesystem;

class ConfigValuesTest : public testing::Test {
protected:
    // The shipped configuration with the breakage made, beside the files that it names.
    std::pair<fs::path, int> Broken(const ConfigBreakage& breakage) {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(ServerConfig::ShippedFile().parent_path()))
            fs::copy(entry.path(), folder.Path() / entry.path().filename(),
                     fs::copy_options::overwrite_existing);
        const fs::path file = folder.Path() / "server.jsonc";
        const BrokenText broken = Break(Files::Read(ServerConfig::ShippedFile()).value(), breakage);
        EXPECT_TRUE(Files::WriteAtomic(file, broken.text));
        return {file, broken.line};
    }

    // What the start says: its error, or "" where it starts.
    std::string Start(const fs::path& file, bool refuseUnread = false) {
        fs::remove(folder.Path() / "s.sqlite");
        try {
            const Server server({.database = folder.Path() / "s.sqlite",
                                 .config = file,
                                 .socketChannel = false,
                                 .refuseUnread = refuseUnread});
        } catch (const ConfigError& error) {
            return error.what();
        }
        return "";
    }

    TemporaryFolder folder;
};

bool NamesWhatNothingReads(const ConfigBreakage& breakage) {
    const std::string_view setting = breakage.setting;
    return setting.find("no setting that this server reads") != std::string_view::npos ||
           setting.find("left aside") != std::string_view::npos;
}

TEST_F(ConfigValuesTest, WhatNoSaleCanTakeStopsTheStartAtItsLine) {
    for (const ConfigBreakage& breakage : kConfigBreakages) {
        if (NamesWhatNothingReads(breakage)) continue;
        const auto [file, line] = Broken(breakage);
        const std::string said = Start(file);
        EXPECT_THAT(said,
                    testing::StartsWith(fmt::format("{}:{}: {}", file.string(), line, breakage.setting)))
            << breakage.name;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

TEST_F(ConfigValuesTest, AKeyThatNothingReadsIsNamedAndTheStartGoesOnUnlessTheBakeAsks) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    for (const ConfigBreakage& breakage : kConfigBreakages) {
        if (!NamesWhatNothingReads(breakage)) continue;
        const auto [file, line] = Broken(breakage);
        const std::string named = fmt::format("{}:{}: {}", file.string(), line, breakage.setting);
        warnings.clear();
        EXPECT_EQ(Start(file), "") << breakage.name;
        EXPECT_THAT(warnings, testing::Contains(testing::StartsWith(named)).Times(1)) << breakage.name;
        EXPECT_THAT(Start(file, /*refuseUnread=*/true), testing::StartsWith(named)) << breakage.name;
    }
    Log::RemoveListener(listener);
    // Every key of the shipped ones is read.
    for (const fs::path& shipped : {ServerConfig::ShippedFile(), ServerConfig::QuietFile()})
        EXPECT_EQ(Start(shipped, /*refuseUnread=*/true), "") << shipped;
}

// A setting's line is its key's, or its entry's where a list holds it; what comments and texts hold is no
// key.
TEST(ConfigPlaces, FindEachSettingsLineAsTheFileHoldsIt) {
    const ConfigPlaces places(
        "\xEF\xBB\xBF{\r\n"
        "  // \"rank\": { \"top\": 1 },\r\n"
        "  /* \"rank\":\n \"top\" */ \"title\": \"a \\\"rank\\\": {\",\n"
        "  \"rank\": {\n"
        "    \"top\": 3 },\n"
        "  \"codes\": [\n"
        "    { \"code\": \"A\" },\n"
        "    {\n"
        "      \"code\": \"B\", \"items\": [1,\n 2] }\n"
        "  ]\n"
        "}\n");
    const std::pair<const char*, int> lines[] = {
        {"title", 4},
        {"rank", 5},
        {"rank.top", 6},
        {"codes", 7},
        {"codes[0]", 8},
        {"codes[0].code", 8},
        {"codes[1]", 9},
        {"codes[1].code", 10},
        {"codes[1].items[1]", 11},
        {"codes[1].nothing", 9},
        {"nothing", 0},
    };
    for (const auto& [setting, line] : lines) EXPECT_EQ(places.LineOf(setting), line) << setting;
}

// What the game takes and the Parts allow: a pack for 0 jewels, a fail gift's pack at 0 (which leaves the
// table's on sale), a reward of count 0 or without an item (skipped), a tunable value of the price list at 0,
// the login screen's picture from an empty start (the day that the game reads the board), a gift code of one
// day.
TEST_F(ConfigValuesTest, WhatASaleCanTakeIsTaken) {
    const fs::path file = folder.Path() / "taken.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(file, R"({
        "activities": {
          "giftprice": [{ "name": "dpcLv1", "price": 0 }, { "name": "TengLongGiftTwo", "price": 0 },
                        { "name": "SpecialRepairsTime", "price": 0 }],
          "activityCommon": {
            "GiftData16": { "m_iOldPrice": 0, "m_iNowPrice": 0, "m_listOfGiftData": [] },
            "listGiftStoreInfo": [
              { "Title": "Free", "ProductId": "NetConfig_free", "IsRMB": 0, "CurrentPrice": 0, "OriginalPrice": 0,
                "StartTime": "2020-01-01", "EndTime": "2020-01-02",
                "ListPropRewardConfig": [{ "m_iRewardType": 0, "m_iCount": 0 }, { "m_iRewardType": 4 }] }
            ]
          }
        },
        "board": {
          "announcements": [{ "type": 11, "texturename": "Spring.png",
                              "LimitTime": { "StartTime": "", "EndTime": "2031-01-01" } }]
        },
        "giftCodes": {
          "codes": [{ "code": "ONEDAY", "items": [{ "equipId": "Ie_gold_01", "count": 5 }],
                      "from": "2027-01-01", "until": "2027-01-01" }]
        }
    })"));
    EXPECT_EQ(Start(file, /*refuseUnread=*/true), "");
}

}  // namespace
}  // namespace nv::standin
