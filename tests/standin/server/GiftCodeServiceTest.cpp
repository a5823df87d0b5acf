/*
 * Runs a real server on a database and a configuration in a temporary folder, posts gift codes to
 * its `/cdk` and holds each reply to the state it should tell. The states seen here are 1 used,
 * with its items, 2 before its days, 3 after them, 4 spent, 5 no such code and 6 no registered
 * player. The server takes up its configuration as it starts, so a test that rewrites
 * `codes.jsonc` calls `Restart`, while the database file, and the uses in it, stay. The simulated
 * calendar decides which of a code's days it is.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/JsonRecord.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

namespace fs = std::filesystem;

// One code for each rule: no days and a use for each player, a run of days, and `once`, a single
// use among all players.
constexpr const char* kConfig = R"({
  "giftCodes": { "codes": [
    { "code": "Harbour", "items": [{ "equipId": "Ie_gold_01", "count": 50 }] },
    { "code": "MARCH", "items": [{ "equipId": "Ie_jewel_01", "count": 5 }], "from": "2027-03-01", "until": "2027-03-31" },
    { "code": "SOLO", "items": [{ "equipId": "Ie_vit_01", "count": 3 }], "once": true }
  ] }
})";

// GoogleTest makes a new fixture for each test, so no use of a code carries over from one test to
// the next.
class GiftCodeServiceTest : public testing::Test {
protected:
    // The server is made last: its configuration must be written, and the players registered in
    // its database, or their requests would answer 6. The simulated day, 10 March 2027, lies
    // within the days of MARCH.
    GiftCodeServiceTest() {
        EXPECT_TRUE(Files::WriteAtomic(m_folder.Path() / "codes.jsonc", kConfig));
        Calendar::Simulate({2027, 3, 10, 12, 0, 0});
        {
            // The inner block closes this connection before the server opens the same file.
            Database database(m_folder.Path() / "server.sqlite");
            database.Run("CREATE TABLE players (uid INTEGER PRIMARY KEY, device TEXT, since TEXT)");
            for (const int uid : {100001, 100002})
                database.Run("INSERT INTO players (uid, device, since) VALUES (?, 'd', 'now')", uid);
        }
        m_server.emplace(ServerOptions{.database = m_folder.Path() / "server.sqlite",
                                       .config = m_folder.Path() / "codes.jsonc"});
    }

    HttpRequest Post(std::string body) {
        HttpRequest request = Http::Post(m_server->Address() + "/cdk", std::move(body));
        Http::WaitForAll();
        return request;
    }

    // The state of the reply, and how many items it carries. Without a key, as a game that sends none.
    std::pair<int, size_t> Use(const std::string& code, const std::string& user = "100001",
                               const std::optional<std::string>& key = std::nullopt) {
        // The body is joined by hand: a key's piece first closes the text of `userId`, and the
        // last piece closes whichever text is open. Nothing is escaped, so a code, user or key
        // with a quote or a backslash would break the JSON.
        const HttpRequest request =
            Post(R"({"code":"PEC0001","channelId":"0","cdkCode":")" + code + R"(","userId":")" + user +
                 (key ? R"(","requestKey":")" + *key : std::string()) + R"("})");
        EXPECT_EQ(request.Status(), 200) << request.Text();
        const JsonValue reply = ParseJson(request.Text());
        EXPECT_EQ(reply.at("canUse"), 0);
        // A code that answers 1 must be in `kCounts`, or `at` throws. The count is the one first
        // configured, so this also holds a retry to its old items after the configuration has
        // changed.
        if (reply.at("state") == 1) EXPECT_EQ(reply.at("cdkEquipItem").at(0).at("count"), kCounts.at(code));
        return {reply.at("state").get<int>(), reply.at("cdkEquipItem").size()};
    }

    // With `refuseUnread`, as the bake starts it, what the start leaves aside stops it, and is said.
    void Restart(bool refuseUnread = false) {
        // The old server goes before the new one opens its database. Where the start throws,
        // `m_server` stays empty, and nothing may be posted until a later `Restart` succeeds.
        m_server.reset();
        m_server.emplace(ServerOptions{.database = m_folder.Path() / "server.sqlite",
                                       .config = m_folder.Path() / "codes.jsonc",
                                       .refuseUnread = refuseUnread});
    }

    // Found by the exact spelling that a test sends, hence three entries for one code.
    const std::map<std::string, int> kCounts{
        {"harbour", 50}, {"HARBOUR", 50}, {"Harbour", 50}, {"MARCH", 5}, {"SOLO", 3}};

    // Declared before the server, so destroyed after it: the database's folder outlives the server
    // that uses it.
    TemporaryFolder m_folder;
    std::optional<Server> m_server;
};

// The rows run in order on one database, and later ones rest on earlier ones: "HARBOUR" answers 4
// because the same player used "harbour", and "0100001" answers 4 because it reads as 100001. SOLO
// asked by "nobody" spends nothing, so 100001 still gets it, and then 100002 does not.
TEST_F(GiftCodeServiceTest, EachCodeAnswersWithItsStateAndIsUsedOnceByEachPlayer) {
    const struct {
        const char* code;
        const char* user;
        int state;
        size_t items;
    } cases[] = {
        {"harbour", "100001", 1, 1},
        {"HARBOUR", "100001", 4, 0},
        {"Harbour", "100002", 1, 1},
        {"MARCH", "100001", 1, 1},
        {"NOSUCH", "100001", 5, 0},
        {"MARCH", "", 6, 0},
        // The id is a registered player's number, whatever its spelling.
        {"Harbour", "0100001", 4, 0},
        {"Harbour", " 100001", 6, 0},
        {"Harbour", "100001 ", 6, 0},
        {"Harbour", "+100001", 6, 0},
        {"Harbour", "999999999", 6, 0},
        {"Harbour", "nobody", 6, 0},
        {"SOLO", "nobody", 6, 0},
        {"SOLO", "100001", 1, 1},
        {"SOLO", "100002", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " for " + c.user);
        EXPECT_EQ(Use(c.code, c.user), std::pair(c.state, c.items));
    }
}

// Both end days belong to the code: 31 March at 23:59 still answers 1, and a second past midnight
// on 1 April answers 3. The refusals before and after the days spend nothing, or the use on 31
// March would answer 4.
TEST_F(GiftCodeServiceTest, ACodeKeepsItsDaysAndItsUsesOutliveARestart) {
    Calendar::Simulate({2027, 2, 28, 23, 0, 0});
    EXPECT_EQ(Use("MARCH").first, 2);
    Calendar::Simulate({2027, 4, 1, 0, 0, 1});
    EXPECT_EQ(Use("MARCH").first, 3);
    Calendar::Simulate({2027, 3, 31, 23, 59, 0});
    EXPECT_EQ(Use("MARCH").first, 1);

    Restart();
    // The clock still stands on 31 March, so the 4 comes from the use kept in the database, not
    // from the days.
    EXPECT_EQ(Use("MARCH").first, 4);
}

// An operator serves a list of codes at a time and changes it over the years: a player who used every code
// of the earlier lists uses each of a later one too.
TEST_F(GiftCodeServiceTest, APlayerWhoUsedEveryCodeOfEarlierListsUsesThoseOfALaterOne) {
    // One player ends with three times `kMostGiftCodes` uses, so a bound on kept uses as small as
    // one list would fail at the second.
    for (int list = 0; list < 3; ++list) {
        std::string codes;
        for (int i = 0; i < kMostGiftCodes; ++i)
            codes += fmt::format(
                R"({}{{ "code": "L{}C{}", "items": [{{ "equipId": "Ie_gold_01", "count": 50 }}] }})",
                i == 0 ? "" : ",", list, i);
        ASSERT_TRUE(Files::WriteAtomic(m_folder.Path() / "codes.jsonc",
                                       R"({ "giftCodes": { "codes": [)" + codes + "] } }"));
        Restart();
        for (int i = 0; i < kMostGiftCodes; ++i) {
            const std::string code = fmt::format("L{}C{}", list, i);
            // Posted directly, since `Use` would look for these codes in `kCounts` and throw.
            const HttpRequest used =
                Post(R"({"code":"PEC0001","channelId":"0","cdkCode":")" + code + R"(","userId":"100001"})");
            ASSERT_EQ(used.Status(), 200) << code << ": " << used.Text();
            EXPECT_EQ(ParseJson(used.Text()).at("state"), 1) << code;
        }
    }
}

// A game notes a key with each use, and asks again with it when a kill cut its answer off: the same key from
// the same player is that use again, with its items; any other request for a spent code is a second use.
TEST_F(GiftCodeServiceTest, TheSameKeyFromTheSamePlayerIsARetryAndAnythingElseASecondUse) {
    // The rows build on each other. A key belongs to its player: "k1" from 100002 does not reopen
    // the SOLO of 100001. A use made without a key cannot be retried, and an empty key does not
    // match it either.
    const struct {
        const char* code;
        const char* user;
        std::optional<std::string> key;
        int state;
    } cases[] = {
        {"SOLO", "100001", "k1", 1},    {"SOLO", "100001", "k1", 1},    {"SOLO", "100001", "k2", 4},
        {"SOLO", "100001", {}, 4},      {"SOLO", "100002", "k1", 4},    {"Harbour", "100001", {}, 1},
        {"Harbour", "100001", {}, 4},   {"Harbour", "100001", "", 4},   {"Harbour", "100002", "k1", 1},
        {"Harbour", "100002", "k1", 1}, {"Harbour", "100002", "k3", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " for " + c.user + " with key " + c.key.value_or("(none)"));
        EXPECT_EQ(Use(c.code, c.user, c.key).first, c.state);
    }

    // A retry outlives the code's days, and a restart.
    EXPECT_EQ(Use("MARCH", "100001", "k4").first, 1);
    Calendar::Simulate({2027, 4, 1, 0, 0, 1});
    Restart();
    EXPECT_EQ(Use("MARCH", "100001", "k4"), std::pair(1, size_t{1}));
    // A new key is judged by the days before the spent use: 3 here, not 4.
    EXPECT_EQ(Use("MARCH", "100001", "k5").first, 3);

    // And the code itself: its campaign ended and it left the configuration, or it gives other items now.
    EXPECT_TRUE(Files::WriteAtomic(
        m_folder.Path() / "codes.jsonc",
        R"({"giftCodes": {"codes": [{"code": "HARBOUR", "items": [{"equipId": "Ie_gold_01", "count": 1}]}]}})"));
    // Only HARBOUR is left, now giving 1 instead of 50. A kept use is still found for a code that
    // has gone, so MARCH answers 4 to its user under a new key and 5 to anyone else.
    Restart();
    EXPECT_EQ(Use("MARCH", "100001", "k4"), std::pair(1, size_t{1}));
    EXPECT_EQ(Use("MARCH", "100001", "k6").first, 4) << "the player's use is spent";
    EXPECT_EQ(Use("MARCH", "100002", "k7").first, 5) << "no such code, for a player who never used it";
    EXPECT_EQ(Use("Harbour", "100002", "k1"), std::pair(1, size_t{1}));
    EXPECT_EQ(Use("SOLO", "100001", "k1"), std::pair(1, size_t{1}));
    EXPECT_EQ(Use("SOLO", "100002", "k1").first, 5) << "another player's use";
}

// The table is put back in a form with no column for a key. The old use answers 4 whatever key
// comes, while a new use in the same table keeps its key, as the repeated "k1" of 100002 shows.
TEST_F(GiftCodeServiceTest, TheUsesOfAServerThatKeptNoKeysStaySpent) {
    m_server.reset();
    {
        Database database(m_folder.Path() / "server.sqlite");
        database.Run("DROP TABLE giftCodeUses");
        database.Run(
            "CREATE TABLE giftCodeUses (code TEXT, userId TEXT, used INTEGER, PRIMARY KEY (code, userId))");
        database.Run("INSERT INTO giftCodeUses VALUES ('HARBOUR', '100001', 1)");
    }
    Restart();
    EXPECT_EQ(Use("Harbour", "100001", "k1").first, 4);
    EXPECT_EQ(Use("Harbour", "100002", "k1").first, 1);
    EXPECT_EQ(Use("Harbour", "100002", "k1").first, 1);
}

TEST_F(GiftCodeServiceTest, ADayThatIsNoDayStopsTheStart) {
    EXPECT_TRUE(Files::WriteAtomic(m_folder.Path() / "codes.jsonc",
                                   R"({"giftCodes": {"codes": [{"code": "BROKEN", "from": "someday"}]}})"));
    // Without `refuseUnread`: a day that cannot be read stops an ordinary start too.
    EXPECT_THROW(Restart(), ConfigError);
}

TEST_F(GiftCodeServiceTest, ACodeIsHeldToTheFieldAndTheUpgradesOfTheAssetsThatTheGameReads) {
    // The shipped assets, with the upgrade table cut to 10 stages and the field's input set as each case
    // says.
    const TemporaryFolder assets;
    const std::string field = "templates/UI/ITiny/ViewTiny_CDK.xml";
    const std::string shippedField = Assets::Load(field);
    const std::size_t limit = shippedField.find(R"(limit="24")");
    ASSERT_NE(limit, std::string::npos);
    JsonValue tables = ParseJson(Assets::Load("Android/other/data/data.json"));
    JsonValue& stages = tables.at("UpgradeData");
    // Ten stages stay, so a rod at 10 upgrades is taken and one at 11 is not. The shipped table
    // must hold at least ten.
    stages.erase(stages.begin() + 10, stages.end());
    fs::create_directories(assets.Path() / "templates/UI/ITiny");
    fs::create_directories(assets.Path() / "Android/other/data");
    ASSERT_TRUE(Files::WriteAtomic(assets.Path() / "Android/other/data/data.json", tables.dump()));
    // Set only after both shipped assets were loaded, as the new root gets just the two files
    // written here.
    Assets::SetRoot(assets.Path());

    // Each refused row breaks one rule alone: "ABCDEFGHI" is 9 characters against 8, while
    // "MARCH27" fits with its 7 and fails on its letters. A limit of 0 is no limit, as the code of
    // 31 characters shows.
    const struct {
        const char* input;  // in place of the shipped limit="24"
        const char* code;
        int rodUpgrades;
        const char* refused;  // "" where the start takes it; else what it leaves aside
    } cases[] = {
        {R"(limit="8")", "ABCDEFGH", 10, ""},
        {R"(limit="8")", "ABCDEFGHI", 10,
         "longer than the 8 characters that the game's field of a code takes"},
        {R"(limit="8")", "ABCDEFGH", 11, "is 11, where the game gives a rod or a reel 10 upgrades at most"},
        {R"(limit="0")", "OLDTIDE-OLDTIDE-OLDTIDE-OLDTIDE", 1, ""},
        {R"(limit="8" digits="true")", "20270301", 1, ""},
        {R"(limit="8" digits="true")", "MARCH27", 1,
         "with a character other than a digit, which the game's field of a code leaves out"},
    };
    for (const auto& entry : cases) {
        std::string xml = shippedField;
        // `limit` was found in the shipped text and 10 is the length of `limit="24"`, so each case
        // must start from a fresh copy of that text.
        xml.replace(limit, 10, entry.input);
        ASSERT_TRUE(Files::WriteAtomic(assets.Path() / field, xml));
        EXPECT_TRUE(Files::WriteAtomic(
            m_folder.Path() / "codes.jsonc",
            fmt::format(
                R"({{"giftCodes": {{"codes": [{{"code": "{}", "items": [{{"equipId": "Rod_0012_01", "count": {}}}]}}]}}}})",
                entry.code, entry.rodUpgrades)));
        std::string said;
        try {
            // With `refuseUnread`, a code that the start would leave aside becomes an error whose
            // text can be checked; `said` stays empty where the server starts.
            Restart(/*refuseUnread=*/true);
        } catch (const ConfigError& error) {
            said = error.what();
        }
        if (*entry.refused == 0)
            EXPECT_EQ(said, "") << entry.input << " " << entry.code;
        else
            EXPECT_NE(said.find(entry.refused), std::string::npos) << entry.input << " " << said;
    }
}

// A body that is no proper request gets status 400, unlike a code that cannot be used, which gets
// 200 and a state.
TEST_F(GiftCodeServiceTest, AnUnreadableBodyIsRefused) {
    for (const char* body :
         {"", "code=PEC0001", R"({"code":"PEC0001"})", R"({"code":"OTHER","cdkCode":"SOLO"})"}) {
        EXPECT_EQ(Post(body).Status(), 400) << body;
    }
    // SOLO has a single use, so a 1 here shows that the refused body naming it did not spend it.
    EXPECT_EQ(Use("SOLO").first, 1);
}

}  // namespace
}  // namespace nv::standin
