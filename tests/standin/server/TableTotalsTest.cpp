// The totals of the server's tables against a game that sells: what a player paid for, and the player who
// paid, are counted apart from what strangers can make; the rest follow the operator's figures, and a table
// at its total, or a request that a bound refuses, is said in the log.

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/PayNotice.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

constexpr int64_t kFirstUid = 100001;

class TableTotalsTest : public testing::Test {
protected:
    TableTotalsTest() {
        Calendar::Simulate({2027, 3, 1, 12, 0, 0});
        m_listener = Log::AddListener([this](Log::Level, const std::string& line) {
            if (line.starts_with("server: ")) m_said.push_back(line);
        });
        Start();  // the tables, as a server makes them
        m_server.reset();
    }
    ~TableTotalsTest() override {
        m_server.reset();
        Log::RemoveListener(m_listener);
        Calendar::UseSystemClock();
    }

    void Start(const std::filesystem::path& config = ServerConfig::ShippedFile()) {
        m_server.reset();
        m_server.emplace(ServerOptions{.database = m_database, .config = config});
    }

    HttpRequest Send(const std::string& path, std::string body, const HttpHeaders& headers = {}) {
        HttpRequest request = Http::Post(m_server->Address() + path, std::move(body), headers);
        Http::WaitForAll();
        return request;
    }

    // Players as many games registered them, each with a save; and as many paid orders of theirs as asked.
    void Fill(int64_t players, int64_t paidOrders) {
        Database crowd(m_database);
        crowd.Transaction([&] {
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
                "players (uid, device, since, source, at) SELECT ? + i, 'd' || i, '', '198.51.100.' || (i % "
                "200), ? FROM n",
                players, kFirstUid, Seconds());
            crowd.Run("INSERT INTO saves (UID, Ver) SELECT uid, 1 FROM players");
            crowd.Run("UPDATE player_ids SET next = ?", kFirstUid + players);
            if (paidOrders > 0)
                crowd.Run(
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT "
                    "INTO orders (id, player, channel, product, fen, status, delivered, paid, issued, "
                    "source) "
                    "SELECT 'NV' || i, ? + i % ?, 1, 'jewel_6_ol', 600, 7, 1, i + 1, ?, '198.51.100.1' FROM "
                    "n",
                    paidOrders, kFirstUid, players, Seconds());
            return true;
        });
    }

    int Register() { return ToInt(Send("/game", "regv2={}").Text()); }

    std::vector<std::string> Order(int player) {
        const JsonValue sub{{"UserID", std::to_string(player)},
                            {"ChannelID", "1"},
                            {"Count", "6"},
                            {"Level", "3"},
                            {"Version", "1"}};
        const HttpRequest answer = Send(
            "/pay", PrintJson({{"Code", "800"}, {"MainArg", nullptr}, {"SubArg", sub}}), {{"code", "m"}});
        if (answer.Status() != 200) return {answer.Text()};
        const JsonValue reply = ParseJson(answer.Text());
        return ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>());
    }

    std::string Notify(const std::string& order, int player) {
        PayNotice notice{.order = order, .product = "jewel_6_ol", .fen = 600, .player = player, .paid = true};
        notice.sign = notice.Signature(ServerConfig::Load(ServerConfig::ShippedFile()).noticeKey);
        return ParseJson(Send("/notify/fsk", ToJsonText(notice)).Text()).at("result");
    }

    JsonValue Upload(int player) {
        const std::string save =
            fmt::format(R"({{"UID":{},"IMEI":"x","Dic":{{"main":"{{\"v\":1}}"}}}})", player);
        return ParseJson(Send("/cloud/upload", Gzip(save)).Text());
    }

    int64_t Count(const std::string& sql) { return Database(m_database).Run(sql.c_str()).at(0).at("n"); }

    std::vector<std::string> SaidOf(std::string_view words) const {
        std::vector<std::string> said;
        for (const std::string& line : m_said)
            if (line.find(words) != std::string::npos) said.push_back(line);
        return said;
    }

    static int64_t Seconds() { return DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond; }

    TemporaryFolder m_folder;
    std::filesystem::path m_database = m_folder.Path() / "server.sqlite";
    std::optional<Server> m_server;
    std::vector<std::string> m_said;
    int m_listener = 0;
};

// 20,000 players who each have a save, and 200,000 paid orders of theirs: the tables are at today's totals,
// yet a new player registers, is issued its ids, pays, and keeps its save, and the players who paid, being
// counted apart, are more than the players' total.
TEST_F(TableTotalsTest, AGameThatSoldItsTotalsStillSellsToANewPlayer) {
    const TableTotals totals;
    Fill(totals.players, totals.openOrders);
    Start();
    const int newcomer = Register();
    ASSERT_EQ(newcomer, kFirstUid + totals.players);
    const std::vector<std::string> ids = Order(newcomer);
    ASSERT_EQ(ids.size(), 6u) << ids.front();
    EXPECT_EQ(Notify(ids.front(), newcomer), "success");
    EXPECT_EQ(Upload(newcomer).value("State", 0), 1) << "its save is taken, beside the 20,000 others";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE status = 7"), totals.openOrders + 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players"), totals.players + 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM saves"), totals.players + 1);
    // And the next one: the new player who paid is counted apart too.
    EXPECT_EQ(Register(), newcomer + 1);
}

// The totals are the configuration's figures: players whom only a save keeps fill the players at the figure
// that the configuration sets, which says so in a line, and a registration past it is refused with its own
// line; raised, the same database takes the newcomer. A figure out of its range stops the start at its key.
TEST_F(TableTotalsTest, TheTotalsFollowTheConfigurationAndATableAtItsTotalSaysSo) {
    const auto configured = [&](const std::string& tables) {
        const std::filesystem::path file = m_folder.Path() / "operator.jsonc";
        EXPECT_TRUE(Files::WriteAtomic(file, "// an operator's machine\n{\"tables\": " + tables + "}\n"));
        return file;
    };
    Fill(1000, 0);
    Start(configured(R"({"players": 1000})"));
    EXPECT_EQ(Send("/game", "regv2={}").Status(), 400);
    EXPECT_EQ(Send("/game", "regv2={}").Status(), 400);
    EXPECT_THAT(
        SaidOf("players is at its total"),
        testing::ElementsAre(testing::HasSubstr(
            "server: players is at its total of 1000 rows: (the configuration's tables section sets it")))
        << "once in its minute";
    EXPECT_EQ(SaidOf("server: a new player is refused: players holds at most 1000 rows").size(), 1u);
    EXPECT_TRUE(SaidOf("server: a request refused: players").empty()) << "said once, by registration";

    Start(configured(R"({"players": 2000, "openOrders": 10000})"));
    EXPECT_EQ(Register(), kFirstUid + 1000);
    EXPECT_EQ(BoundsOf("orders", TableTotals{.players = 2000, .openOrders = 10000}).total, 10000);

    EXPECT_THROW(Start(configured(R"({"players": 5})")), ConfigError);
    try {
        Start(configured(R"({"openOrders": "many"})"));
    } catch (const ConfigError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("tables.openOrders"));
    }
}

// A request that a bound refuses is said, one line a minute for each bound with the count of the rest, as
// registrations are: a place that spent its day of orders is seen in the log, not only in its answers.
TEST_F(TableTotalsTest, ARequestThatABoundRefusesIsSaidOnceAMinuteForEachBound) {
    Start();
    const int player = Register();
    int refused = 0;
    for (int i = 0; i < 40; ++i) refused += Order(player).size() == 1;
    EXPECT_GT(refused, 5);
    const std::vector<std::string> said =
        SaidOf("a request refused: orders takes at most 200 rows from one player at one place within a day");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said.front(), testing::HasSubstr("/pay: from "));
    CrowdWarning::EndMinutes(CrowdWarning::Clock::now() + std::chrono::minutes(2));
    EXPECT_THAT(SaidOf("a request refused: orders takes"),
                testing::Contains(testing::HasSubstr(fmt::format("({} times more", refused - 1))));
}

// The figures are checked against the disk that holds the database: beyond it, the start says what the
// tables may take and what is free.
TEST(TableTotals, FiguresBeyondTheDiskAreNamed) {
    const TemporaryFolder folder;
    EXPECT_EQ(WhyTheDiskMayNotHold({.players = 1000, .openOrders = 10000}, folder.Path() / "s.sqlite"),
              std::nullopt);
    const std::optional<std::string> why =
        WhyTheDiskMayNotHold({.players = 1'000'000'000, .openOrders = 10000}, folder.Path() / "s.sqlite");
    ASSERT_TRUE(why);
    EXPECT_THAT(*why, testing::HasSubstr("tables.players 1000000000"));
    EXPECT_THAT(*why, testing::HasSubstr("GB free"));
}

}  // namespace
}  // namespace nv::standin
