// The competition of the stand-in server: registration and windows, scores from the fight records, places,
// rewards after the delay, and rivals that are the same after a restart.

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Database.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// The session lasts two hours, but a player fishes in a window of 15 minutes that opens at
// registration, with 30 seconds of grace. One registered at 12:10:00 has until 12:25:00, and a
// fish of 12:25:20 still counts. The tests' times and sums rest on these numbers, so a change here
// moves them. The six rewards match the places that five rivals and one player fill.
constexpr const char* kConfig = R"({
  "competition": {
    "location": "广东省深圳市",
    "sessions": [{ "number": 2, "start": "12:00", "end": "14:00" }],
    "windowMinutes": 15, "graceSeconds": 30, "rewardDelayMinutes": 30, "rivals": 5, "rivalSeed": 3,
    "tiers": [{ "name": "Cup", "icon": "AllIcon", "fish": ["Fish_01_01_01", "Fish_01_01_02"],
                "rewards": ["50_6200", "30_3000", "20_1500", "10_800", "5_400", "2_200"] }]
  }
})";
constexpr const char* kGame = "HuaNan_0_1";

class CompetitionServiceTest : public testing::Test {
protected:
    // The order matters: the clock is set and the configuration written before the server starts,
    // and the players are inserted after it, because its start makes their table. Registration
    // refuses an id that has no row there.
    CompetitionServiceTest() {
        Calendar::Simulate({2027, 3, 1, 12, 10, 0});
        EXPECT_TRUE(Files::WriteAtomic(m_options.config, kConfig));
        Restart();
        for (const int uid : {7, 100001, 100002})
            Database(m_options.database)
                .Run("INSERT INTO players (uid, device, since) VALUES (?, 'd', 'now')", uid);
    }
    ~CompetitionServiceTest() override { Calendar::UseSystemClock(); }

    // The new server gets the same database and configuration, so whatever is equal before and
    // after comes from these and the clock, not from the old server's memory.
    void Restart() {
        m_server.reset();
        m_server.emplace(m_options);
    }

    // Waits until the request is done, so that callers can read its status and text at once. The
    // address is read anew each time, as a restart replaces the server.
    HttpRequest Send(const std::string& path, std::string body) {
        HttpRequest request = Http::Post(m_server->Address() + path, std::move(body));
        Http::WaitForAll();
        return request;
    }

    // Gives the text alone; a test that needs the status calls Send.
    std::string Ask(const std::string& code, const JsonValue& body) {
        return Send("/competition", code + "=" + PrintJson(body)).Text();
    }

    // The time of the catch is the caller's, not the clock's, so a test can report a fish of 12:40
    // while its clock says 12:15. A failed assertion here ends this helper only, and the test goes
    // on.
    void Landed(int uid, const char* fish, double weight, const char* when) {
        const JsonValue fight{{"FishID", fish}, {"Weight", weight}, {"GotchTime", when}, {"IsWin", true}};
        const JsonValue report{{"PlayerBase", {{"UID", uid}}}, {"List", JsonValue::array({fight})}};
        ASSERT_EQ(Send("/game", "fr=" + PrintJson(report)).Text(), "ok");
    }

    // The answer is left as the JSON string it came as, which is why the expectations begin with a
    // quotation mark.
    std::string Ranking(int uid) {
        return Ask("getTitle", {{"ListLimitMin", 0},
                                {"GameName", kGame},
                                {"IsToday", true},
                                {"UserID", std::to_string(uid)},
                                {"IsGoScene", true}});
    }

    // Declared first because the paths below are made from it, and so destroyed last, after the
    // server that uses its files.
    TemporaryFolder m_folder;
    ServerOptions m_options{.database = m_folder.Path() / "server.sqlite",
                            .config = m_folder.Path() / "server.jsonc"};
    std::optional<Server> m_server;
};

TEST_F(CompetitionServiceTest, RanksTheTiersFishLandedInsideTheWindowOnceEach) {
    const JsonValue entry = ParseJson(Ask("getUserInfo", {{"UserID", "100001"}, {"GameName", "0"}}));
    EXPECT_EQ(entry["UserIP"], "广东省深圳市");
    ASSERT_EQ(entry["GameEntryInfos"].size(), 2u) << "yesterday's session and today's";
    EXPECT_EQ(entry["GameEntryInfos"][1]["GameState"], 0);
    EXPECT_EQ(entry["GameEntryInfos"][0]["GameState"], -1);
    EXPECT_EQ(entry["CanGoIt"], 0);

    // Registered at 12:10 and again at 12:15. Had the second moved the window, the fish of 12:12
    // would fall before it and the score would be 0.75.
    const JsonValue registration{{"GameName", kGame}, {"UserID", "100001"}};
    EXPECT_EQ(Ask("UserZhuce", registration), "ok");
    Calendar::Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Ask("UserZhuce", registration), "ok") << "kept, not moved";

    Landed(100001, "Fish_01_01_01", 1.5, "2027-03-01 12:12:00");
    Landed(100001, "Fish_01_01_01", 1.5, "2027-03-01 12:12:00");   // sent again after a failure
    Landed(100001, "Fish_01_01_02", 0.75, "2027-03-01 12:25:20");  // within the grace
    Landed(100001, "Fish_Z", 9, "2027-03-01 12:13:00");            // not the tier's
    Landed(100001, "Fish_01_01_01", 9, "2027-03-01 12:40:00");     // after the window
    // 1.5 + 0.75 = 2.25; the repeated record would make it 3.75 if it counted twice.
    const std::string ranking = Ranking(100001);
    ASSERT_TRUE(ranking.starts_with("\"2.25_")) << ranking;
    EXPECT_NE(ranking.find("100001#"), std::string::npos);

    // The rivals fish on, the same after a restart.
    Restart();
    EXPECT_EQ(Ranking(100001), ranking);
    EXPECT_EQ(Ranking(100002).front(), '"') << "a player without a registration has no own part";
}

TEST_F(CompetitionServiceTest, FlagsTheRewardOnceTheSessionAndItsDelayAreOver) {
    ASSERT_EQ(Ask("UserZhuce", {{"GameName", kGame}, {"UserID", "7"}}), "ok");
    Landed(7, "Fish_01_01_01", 80, "2027-03-01 12:11:00");
    // Asks the server anew at each call, since the flags follow the clock. It expects a
    // registration to be there, so the last check, of an empty list, asks for itself.
    const auto registration = [&] {
        return ParseJson(Ask("getUserInfo", {{"UserID", "7"}, {"GameName", "0"}}))["GameUserInfoM"].at(0);
    };
    EXPECT_FALSE(registration()["CanReward"]);
    EXPECT_FALSE(registration()["GameOver"]);
    // 12:30, past the player's window though the session runs until 14:00.
    Calendar::Advance(TimeSpan::FromMinutes(20));
    EXPECT_TRUE(registration()["GameOver"]) << "the window is used up";
    // 14:30, exactly the session's end and the 30 minutes of delay, so the reward is due at that
    // very minute.
    Calendar::Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(registration()["CanReward"]);
    EXPECT_EQ(registration()["UserRankScore"], 1) << "80 pd beats every rival";
    // The moment of registration, not the session's start at 12:00.
    EXPECT_EQ(registration()["StartTime"], "2027-03-01 12:10:00");

    Calendar::Advance(TimeSpan::FromDays(2));
    EXPECT_TRUE(ParseJson(Ask("getUserInfo", {{"UserID", "7"}, {"GameName", "0"}}))["GameUserInfoM"].empty())
        << "two days are kept";
}

TEST_F(CompetitionServiceTest, CleansNamesAndAnswersInItsOwnWords) {
    EXPECT_EQ(Ask("UserZhuce", {{"GameName", "Nowhere_0_1"}, {"UserID", "7"}}), "fail");
    EXPECT_EQ(Ask("UserZhuce", {{"GameName", kGame}, {"UserID", "424242"}}), "fail") << "no player's id";
    // Must come before the registration below, which would give this player a rank.
    EXPECT_EQ(Ask("getMyRank", {{"GameName", kGame}, {"GameUserInfo", {{"UserID", "7"}}}}),
              "\"GetInfoFail\"");
    ASSERT_EQ(Ask("UserZhuce", {{"GameName", kGame}, {"UserID", "7"}}), "ok");
    // The characters dropped from the name include the # that parts the fields of a row; kept, it
    // would shift those after it.
    const std::string rows =
        Ask("upInfoAll", {{"GameName", kGame},
                          {"GameUserInfo", {{"UserID", "7"}, {"UserHead", "002"}, {"UserName", "a#b*c,d"}}}});
    EXPECT_NE(rows.find("7#002#HuaNan_0_1#abcd#"), std::string::npos) << rows;
    const std::string named =
        Ask("upInfoMy",
            {{"GameName", kGame},
             {"GameUserInfo", {{"UserID", "7"}, {"UserHead", "002"}, {"UserName", std::string(5000, 'n')}}}});
    EXPECT_NE(named.find("#" + std::string(32, 'n') + "#"), std::string::npos) << "kept as long as a name";
    // No longer run of the name may stand anywhere else in the answer either.
    EXPECT_EQ(named.find(std::string(33, 'n')), std::string::npos);
    EXPECT_EQ(Send("/competition", "getTitle={").Status(), 400);
    EXPECT_EQ(Send("/competition", "getTitle={}").Status(), 200) << "a ranking of nothing";
}

// A record of another shape is refused as it comes; one that an older server kept spoils itself alone.
TEST_F(CompetitionServiceTest, AFightRecordOfAnotherShapeIsRefusedAndOneKeptSpoilsOnlyItself) {
    // In turn: a player that is a text, a list that is an object, a weight that is a text, and no
    // player at all, which is refused even though its list is empty.
    for (const char* record :
         {R"({"PlayerBase":"x","List":[]})", R"({"PlayerBase":{"UID":7},"List":{}})",
          R"({"PlayerBase":{"UID":7},"List":[{"FishID":"Fish_01_01_01","Weight":"heavy"}]})",
          R"({"List":[]})"})
        EXPECT_EQ(Send("/game", std::string("fr=") + record).Status(), 400) << record;
    // Written straight into the table, as the route would refuse it.
    Database(m_options.database)
        .Run("INSERT INTO reports (code, payload) VALUES ('fr', ?)",
             std::string(R"({"PlayerBase":"x","List":[]})"));

    ASSERT_EQ(Ask("UserZhuce", {{"GameName", kGame}, {"UserID", "7"}}), "ok");
    Landed(7, "Fish_01_01_01", 1.5, "2027-03-01 12:11:00");
    EXPECT_TRUE(Ranking(7).starts_with("\"1.50_")) << Ranking(7);
    const JsonValue own{{"GameName", kGame}, {"GameUserInfo", {{"UserID", "7"}}}};
    // Each of these must pass over the spoilt record and still give the player's row, here without
    // a head or name sent.
    for (const char* code : {"upInfoAll", "upInfoMy", "getMyRank"}) {
        const HttpRequest rows = Send("/competition", std::string(code) + "=" + PrintJson(own));
        EXPECT_EQ(rows.Status(), 200) << code;
        EXPECT_NE(rows.Text().find("7#"), std::string::npos) << code << ": " << rows.Text();
    }
    const HttpRequest entry =
        Send("/competition", "getUserInfo=" + PrintJson({{"UserID", "7"}, {"GameName", "0"}}));
    EXPECT_EQ(entry.Status(), 200);
    EXPECT_EQ(ParseJson(entry.Text())["GameUserInfoM"].size(), 1u);
}

}  // namespace
}  // namespace nv::standin
