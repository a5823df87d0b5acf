// What a crowd of strangers leaves an honest player when it fills the server's tables from many places: the
// rows on which nothing rests age out and give way, a player's day is counted at each place apart, and
// nothing paid or given goes.

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/io/Compression.h"
#include "engine/io/Digest.h"
#include "standin/server/Bounds.h"
#include "standin/server/CloudService.h"
#include "standin/server/Database.h"
#include "standin/server/GameService.h"
#include "standin/server/PayNotice.h"
#include "standin/server/Place.h"
#include "standin/server/Request.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

constexpr const char* kHome = "203.0.113.9";  // the honest player's address
constexpr const char* kElsewhere = "198.51.100.77";

struct Answer {
    int status = 200;
    std::string text;
};

// The server's services without its HTTP, so that each request comes from an address of the test's choosing,
// as from another machine.
class Stand : public Routes {
public:
    explicit Stand(const std::filesystem::path& file)
        : m_config(ServerConfig::Load(ServerConfig::ShippedFile())),
          m_database(file),
          m_game(m_database),
          m_cloud(m_database, m_config.oldestApk) {
        const JsonValue tables = BakedTables();
        ServiceContext context{m_database, m_config, tables,
                               [this](const std::function<void()>& work) {
                                   m_database.Transaction([&] {
                                       work();
                                       return true;
                                   });
                               },
                               false};
        for (const ServiceRegistration::Entry& entry : ServiceRegistration::All())
            m_services.push_back(entry.factory(context));
        for (const std::unique_ptr<Service>& service : m_services) service->AddRoutes(*this);
        m_routes["/game"] = [this](const Call& call) { return m_game.Answer(call.body, call.peer); };
        m_routes["/cloud/upload"] = [this](const Call& call) {
            return PrintJson(m_cloud.Upload(call.body, PlaceOf(call.peer)));
        };
        KeepWithinBounds(m_database);
    }

    void Text(const char* path, const char*, TextAnswer answer) override {
        m_routes[path] = std::move(answer);
    }

    // As the server answers: a bound that refuses is 400 and its line.
    Answer Send(const std::string& path, const std::string& body, const std::string& peer) {
        const Call call{body, [](const std::string& name) { return name == "code" ? "m" : ""; }, peer};
        try {
            return {200, m_database.Transaction([&] { return m_routes.at(path)(call); })};
        } catch (const BoundError& error) {
            return {400, error.what()};
        } catch (const TooLarge& error) {
            return {413, error.what()};
        }
    }

    int Register(const std::string& peer) { return ToInt(Send("/game", "regv2={}", peer).text); }

    Answer Order(int player, const std::string& peer) {
        const JsonValue sub{{"UserID", std::to_string(player)},
                            {"ChannelID", "1"},
                            {"Count", "6"},
                            {"Level", "3"},
                            {"Version", "1"}};
        return Send("/pay", PrintJson({{"Code", "800"}, {"MainArg", nullptr}, {"SubArg", sub}}), peer);
    }

    Answer Feedback(int player, const std::string& peer) {
        return Send("/feedback", PrintJson({{"UID", player}, {"FeedBack", "the reel sticks"}, {"Email", ""}}),
                    peer);
    }

    // A sandbox receipt of the game's, as anyone can make one, shown for the player.
    Answer Receipt(int player, const std::string& transaction, const std::string& peer) {
        const JsonValue receipt{{"environment", "Sandbox"},
                                {"bundle_id", "com.nuvi.fishing"},
                                {"product_id", "jewel6"},
                                {"transaction_id", transaction}};
        const JsonValue verify{{"UserID", std::to_string(player)},
                               {"Index", 2},
                               {"ProductID", "jewel6"},
                               {"Encode", Base64Encode(PrintJson(receipt))}};
        const JsonValue sub{{"IosVerifyReq", PrintJson(verify)}};
        return Send("/pay", PrintJson({{"Code", "805"}, {"MainArg", nullptr}, {"SubArg", sub}}), peer);
    }

    // The channel's signed notice that an order was paid (or that its payment failed): "success" or
    // "refused".
    std::string Notify(const std::string& order, int player, bool paid = true) {
        PayNotice notice{.order = order, .product = "jewel_6_ol", .fen = 600, .player = player, .paid = paid};
        notice.sign = notice.Signature(m_config.noticeKey);
        return ParseJson(Send("/notify/fsk", ToJsonText(notice), "this machine").text).at("result");
    }

    // What the game has still to deliver.
    std::vector<std::string> Paid(int player, const std::string& peer) {
        const JsonValue sub{{"UserID", std::to_string(player)}, {"OrderDeliveryCompleted", nullptr}};
        const JsonValue reply = ParseJson(
            Send("/pay", PrintJson({{"Code", "802"}, {"MainArg", nullptr}, {"SubArg", sub}}), peer).text);
        std::vector<std::string> ids;
        if (reply.at("Result").empty()) return ids;
        for (const JsonValue& order : ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>()))
            ids.push_back(order.at("OrderID"));
        return ids;
    }

private:
    const ServerConfig m_config;
    Database m_database;
    GameService m_game;
    CloudService m_cloud;
    std::vector<std::unique_ptr<Service>> m_services;
    std::map<std::string, TextAnswer> m_routes;
};

int64_t Seconds() {
    return DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond;
}

class TableShareTest : public testing::Test {
protected:
    TableShareTest() { Calendar::Simulate({2027, 3, 1, 12, 0, 0}); }
    ~TableShareTest() override { Calendar::UseSystemClock(); }

    // Another connection, which writes as a crowd would have, without the bounds of the server's.
    Database Crowd() { return Database(m_file); }

    int64_t Count(const std::string& sql) { return Crowd().Run(sql.c_str()).at(0).at("n"); }

    static std::vector<std::string> Ids(const Answer& answer) {
        const JsonValue reply = ParseJson(answer.text);
        return ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>());
    }

    // What the check of a receipt answered: its status, or the line of a refusal.
    static JsonValue Status(const Answer& answer) {
        if (answer.status != 200) return answer.text;
        const JsonValue reply = ParseJson(answer.text);
        return ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>()).at("Status");
    }

    static bool Issued(const Answer& answer) {
        if (answer.status != 200) return false;
        const JsonValue reply = ParseJson(answer.text);
        return reply.at("Msg").at("State") == 1 &&
               ParseJson(reply.at("Result").at(0).at("Arg1").get<std::string>()).size() == 6;
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder.Path() / "server.sqlite";
    std::optional<Stand> m_stand{std::in_place, m_file};

    // The server starts again, as after a crowd that came while it was down: what it counts of its tables
    // is counted anew.
    void Restart() {
        m_stand.reset();
        m_stand.emplace(m_file);
    }
};

// A thousand players of ten places and the machine, two hundred orders each, fill the table. The honest
// player still gets its ids that day and the next; a week on, what was never paid has gone but for each
// player's newest twelve at each place, and what was paid stays.
TEST_F(TableShareTest, OrdersFilledFromManyPlacesLeaveAnHonestPlayerIdsTheSameDayAndTheNext) {
    const int honest = m_stand->Register(kHome);
    const int64_t total = BoundsOf("orders").total;
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO orders "
        "(id, player, channel, status, issued, source) SELECT 'FLOOD' || i, 200001 + i / 200, 1, "
        "CASE WHEN i = 0 THEN 7 ELSE 6 END, ?, CASE WHEN i / 200 % 11 = 10 THEN 'this machine' ELSE "
        "'198.51.100.' || (i / 200 % 11) END FROM n",
        total, Seconds());
    Restart();

    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome))) << "the same day";
    EXPECT_LE(Count("SELECT count(*) AS n FROM orders"), total);
    Calendar::Advance(TimeSpan::FromHours(25));
    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome))) << "the next day";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = " + std::to_string(honest)), 12);

    Calendar::Advance(TimeSpan::FromDays(7));
    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome)));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player > 200000 AND status = 6"), 1000 * 12);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE status = 7"), 1) << "a paid order stays";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = " + std::to_string(honest)), 12 + 5)
        << "the newest twelve as the aged were looked for, after the first of the six just issued, which the "
           "game holds for its purchases; and the five after it";
}

// A stranger elsewhere who names a player spends that player's day there, not at the player's own place.
TEST_F(TableShareTest, AStrangerElsewhereWhoNamesAPlayerSpendsNoneOfItsDay) {
    const int honest = m_stand->Register(kHome);
    const struct {
        const char* what;
        std::function<Answer(const std::string& peer)> send;
        const char* refusal;
    } routes[] = {
        {"orders", [&](const std::string& peer) { return m_stand->Order(honest, peer); },
         "orders takes at most 200 rows from one player at one place within a day"},
        {"feedback", [&](const std::string& peer) { return m_stand->Feedback(honest, peer); },
         "feedback takes at most 10 rows from one player at one place within a day"},
    };
    for (const auto& route : routes) {
        Answer refused;
        for (int i = 0; i < 100 && refused.status == 200; ++i) refused = route.send(kElsewhere);
        EXPECT_EQ(refused.status, 400) << route.what;
        EXPECT_EQ(refused.text, route.refusal);
        const Answer own = route.send(kHome);
        EXPECT_EQ(own.status, 200) << route.what << ": " << own.text;
    }
    EXPECT_EQ(ParseJson(m_stand->Feedback(honest, kHome).text).at("State"), 1);
}

// Feedback holds no grant: a full table makes room from the player and place that hold most of it, and
// what is a month old goes.
TEST_F(TableShareTest, FeedbackMakesRoomFromItsLargestHolderAndAgesInAMonth) {
    const int honest = m_stand->Register(kHome);
    const int64_t total = BoundsOf("feedback").total;
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
        "feedback "
        "(uid, text, contact, since, at, source) SELECT 100002 + i % 3, 'flood', '', '', ?, ? FROM n",
        total, Seconds(), std::string(kElsewhere));
    Restart();
    EXPECT_EQ(ParseJson(m_stand->Feedback(honest, kHome).text).at("State"), 1);
    EXPECT_LE(Count("SELECT count(*) AS n FROM feedback"), total);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM feedback WHERE uid = " + std::to_string(honest)), 1);

    Calendar::Advance(TimeSpan::FromDays(31));
    EXPECT_EQ(ParseJson(m_stand->Feedback(honest, kHome).text).at("State"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM feedback"), 1);
}

// Players fill their table only with what rests on them: one that holds nothing gives way to a newcomer,
// one with a save, an account or a paid order never does, nor one with an order of the last day. The one who
// paid is counted apart from the total.
TEST_F(TableShareTest, APlayerOnWhomNothingRestsGivesWayWhenThePlayersAreFull) {
    const int64_t total = BoundsOf("players").total;
    Database crowd = Crowd();
    crowd.Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 100001 + i, 'made-up', '', ?, ? + i FROM n",
        total + 1, std::string(kElsewhere), Seconds() - total);
    crowd.Run("INSERT INTO saves (UID, Ver) VALUES (100001, 1)");
    crowd.Run("INSERT INTO accounts (uid, phone, IMEI) VALUES (100002, '13800000000', 'd')");
    crowd.Run("INSERT INTO orders (id, player, status, issued) VALUES ('PAID', 100003, 7, 0)");
    crowd.Run("INSERT INTO orders (id, player, status, issued) VALUES ('OPEN', 100004, 6, ?)", Seconds());
    crowd.Run("INSERT INTO orders (id, player, status, issued) VALUES ('OLD', 100005, 6, 0)");
    Restart();

    const int honest = m_stand->Register(kHome);
    EXPECT_EQ(honest, 100001 + total + 1);
    EXPECT_LE(Count("SELECT count(*) AS n FROM players"), total + 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid <= 100004"), 4)
        << "an order issued within the day, which the game holds for its purchase, keeps its player";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 100005"), 0)
        << "an order never paid keeps its player for a day, no longer";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE id = 'OLD'"), 0) << "it went with its player";
    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome)));
    EXPECT_EQ(ParseJson(m_stand->Feedback(honest, kHome).text).at("State"), 1);
}

// A receipt is a grant, and stays: each player holds only so many, so that sixteen places that have made
// a hundred thousand of them leave an honest player room for its own a month on.
TEST_F(TableShareTest, ReceiptsAreBoundedByPlayerNotFilledByPlaces) {
    const int honest = m_stand->Register(kHome);
    const int64_t most = BoundsOf("receipts").perOwner;
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 100000 - 1) INSERT INTO "
        "receipts (transaction_id, player, product, source) SELECT 'T' || i, 100002 + i / 50, 'jewel6', "
        "'198.51.100.' || (i % 16) FROM n");
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 2) INSERT INTO "
        "receipts (transaction_id, player, product, source) SELECT 'H' || i, ?, 'jewel6', ? FROM n",
        most, honest, std::string(kHome));
    Restart();
    Calendar::Advance(TimeSpan::FromDays(30));
    const Answer own = m_stand->Receipt(honest, "1000000001", kHome);
    EXPECT_EQ(own.status, 200) << own.text;
    const Answer refused = m_stand->Receipt(honest, "1000000002", kHome);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.text,
              fmt::format("receipts holds at most {} rows of one player from its own place", most));
    EXPECT_GE(BoundsOf("receipts").total, kMostPlayers * (most + BoundsOf("receipts").perOwnerElsewhere))
        << "the players bound the table";
}

// A player's receipts over all time are counted apart: those from the place where it registered, more than
// an honest player shows in the game's life, and those of every other place together. Strangers of other
// places who name the player spend only the latter; each refuses past its bound, and names it.
TEST_F(TableShareTest, StrangersElsewhereSpendNoneOfAPlayersOwnReceipts) {
    const int honest = m_stand->Register(kHome);
    const TableBound& bound = BoundsOf("receipts");
    Answer refused;
    int shown = 0;
    for (int place = 0; place < 4 && refused.status == 200; ++place) {
        for (int i = 0; i < 50 && refused.status == 200; ++i, ++shown)
            refused =
                m_stand->Receipt(honest, fmt::format("S{}", shown), fmt::format("198.51.100.{}", place));
    }
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.text, fmt::format("receipts holds at most {} rows of one player from other places",
                                        bound.perOwnerElsewhere));
    EXPECT_EQ(shown - 1, bound.perOwnerElsewhere);

    EXPECT_EQ(Status(m_stand->Receipt(honest, "H1", kHome)), 0) << "its 101st, its first from home";
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 3) INSERT INTO "
        "receipts (transaction_id, player, product, source) SELECT 'H' || (i + 2), ?, 'jewel6', ? FROM n",
        bound.perOwner, honest, std::string(kHome));
    EXPECT_EQ(Status(m_stand->Receipt(honest, "HLAST", kHome)), 0) << "strangers spent none of its own";
    EXPECT_EQ(Status(m_stand->Receipt(honest, "HPAST", kHome)),
              fmt::format("receipts holds at most {} rows of one player from its own place", bound.perOwner));
    EXPECT_EQ(Status(m_stand->Receipt(honest, "S7", kElsewhere)), 0) << "shown again, it adds nothing";
    EXPECT_EQ(Status(m_stand->Receipt(honest, "S7", kHome)), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM receipts"), bound.perOwner + bound.perOwnerElsewhere);
}

// A database of the last server, whose bound was a hundred receipts of a player from anywhere: a player who
// holds its hundred, from where it registered, shows its 101st; what was shown before is answered as before,
// to its player alone, one of a server that kept no places too.
TEST_F(TableShareTest, AnExistingDatabasesReceiptsKeepWorking) {
    const int honest = m_stand->Register(kHome);
    const int other = m_stand->Register(kElsewhere);
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 100 - 1) INSERT INTO "
        "receipts (transaction_id, player, product, source) SELECT 'OLD' || i, ?, 'jewel6', ? FROM n",
        honest, std::string(kHome));
    Crowd().Run(
        "INSERT INTO receipts (transaction_id, player, product, source) VALUES ('OLDEST', ?, 'jewel6', '')",
        other);
    Restart();
    EXPECT_EQ(Status(m_stand->Receipt(honest, "OLD7", kHome)), 0) << "shown again";
    EXPECT_EQ(Status(m_stand->Receipt(other, "OLD7", kElsewhere)), -1) << "another player's";
    EXPECT_EQ(Status(m_stand->Receipt(honest, "NEW1", kHome)), 0) << "its 101st";
    EXPECT_EQ(Status(m_stand->Receipt(other, "OLDEST", kElsewhere)), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM receipts"), 102);
    EXPECT_EQ(
        Count(fmt::format("SELECT count(*) AS n FROM receipts WHERE player = {} AND source = ''", other)), 1);
}

// A player's parts are bounded in bytes together, and the table's bytes are counted as parts are replaced.
TEST_F(TableShareTest, APlayersPartsHoldOnlySoManyBytesTogether) {
    const int player = m_stand->Register(kHome);
    const auto upload = [&](const std::map<std::string, size_t>& parts) {
        JsonValue dic = JsonValue::object();
        for (const auto& [name, bytes] : parts)
            dic[name] = fmt::format(R"({{"x":"{}"}})", std::string(bytes - 8, 'x'));
        return m_stand->Send("/cloud/upload", Gzip(PrintJson({{"UID", player}, {"IMEI", "d"}, {"Dic", dic}})),
                             kHome);
    };
    const size_t most = kMostSaveBytes;
    EXPECT_EQ(upload({{"main", most / 2}, {"aqua", most / 2}}).status, 200);
    EXPECT_EQ(upload({{"main", most / 2}}).status, 200) << "a part replaced counts once";
    const Answer refused = upload({{"main", most / 2}, {"sub", 1024}});
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.text, fmt::format("a player's save is at most {} KB, its parts together", most / 1024));
    // The database holds the bound itself, whatever writes to it.
    Database bounded(m_file);
    KeepWithinBounds(bounded);
    try {
        bounded.Run("REPLACE INTO parts VALUES (?, 'sub', ?)", player, std::string(most / 2 + 1024, 'x'));
        ADD_FAILURE() << "a player's parts were kept past the bytes they may hold";
    } catch (const BoundError& error) {
        EXPECT_EQ(std::string(error.what()), fmt::format("parts holds at most {} bytes of one player", most));
    }
    EXPECT_EQ(upload({{"main", 1024}, {"sub", 1024}}).status, 200);
    EXPECT_EQ(Count("SELECT bytes AS n FROM bound_bytes WHERE tbl = 'parts'"),
              Count("SELECT sum(length(CAST(json AS BLOB))) AS n FROM parts"));
}

// A database of a server that kept neither where nor when its rows came is taken as it is: its rows stay, of
// no place, and age from this start.
TEST(TableShareUpgrade, AnOlderServersRowsStayAndAgeFromTheStart) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "server.sqlite";
    {
        Database old(file);
        for (const char* sql : {
                 "CREATE TABLE players (uid INTEGER PRIMARY KEY, device TEXT, since TEXT)",
                 "CREATE TABLE orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, player "
                 "INTEGER, "
                 "channel INTEGER, product TEXT DEFAULT '', fen INTEGER DEFAULT 0, status INTEGER, delivered "
                 "INTEGER DEFAULT 0, paid INTEGER)",
                 "CREATE TABLE receipts (transaction_id TEXT PRIMARY KEY, player INTEGER, product TEXT)",
                 "CREATE TABLE feedback (id INTEGER PRIMARY KEY, uid INTEGER, text TEXT, contact TEXT, since "
                 "TEXT)",
                 "CREATE TABLE socketGiftUses (userId INTEGER, code TEXT, source TEXT, PRIMARY KEY (userId, "
                 "code))",
                 "INSERT INTO players VALUES (100001, 'd', 'then')",
                 "INSERT INTO orders (id, player, status) VALUES ('OLD', 100001, 6)",
                 "INSERT INTO receipts VALUES ('T1', 100001, 'jewel6')",
                 "INSERT INTO feedback (uid, text, contact, since) VALUES (100001, 'old words', '', 'then')",
                 "INSERT INTO socketGiftUses VALUES (12, 'FISH', 'this machine')",
             })
            old.Run(sql);
    }
    {
        Stand stand(file);
        EXPECT_EQ(ParseJson(stand.Feedback(100001, kHome).text).at("State"), 1);
    }
    Database database(file);
    for (const char* table : {"players", "orders", "receipts", "socketGiftUses"})
        EXPECT_EQ(database.Run(fmt::format("SELECT count(*) AS n FROM {}", table).c_str()).at(0).at("n"), 1)
            << table;
    EXPECT_EQ(database.Run("SELECT issued FROM orders").at(0).at("issued"), Seconds());
    EXPECT_EQ(database.Run("SELECT count(*) AS n FROM feedback WHERE at = ?", Seconds()).at(0).at("n"), 2);

    Calendar::Advance(TimeSpan::FromDays(31));
    {
        Stand stand(file);
        EXPECT_EQ(ParseJson(stand.Feedback(100001, kHome).text).at("State"), 1);
    }
    EXPECT_EQ(database.Run("SELECT text FROM feedback").size(), 1) << "the month-old went";
    Calendar::UseSystemClock();
}

// Ten places that order once for each of twenty thousand players fill the table with groups of one. Each
// holds more than its share, so a newcomer gets ids the same day; and a week on, the honest player's held
// ids stay while others order, and its payment is settled.
TEST_F(TableShareTest, OrdersFilledByGroupsOfOneStillLetANewcomerIn) {
    const int honest = m_stand->Register(kHome);
    const int other = m_stand->Register(kElsewhere);
    const int64_t total = BoundsOf("orders").total;
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO orders "
        "(id, player, channel, status, issued, source) SELECT 'FLOOD' || i, 200001 + i / 10, 1, 6, ?, "
        "'198.51.100.' || (i % 10) FROM n",
        total, Seconds());
    Restart();
    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome))) << "the same day";
    Calendar::Advance(TimeSpan::FromDays(8));
    EXPECT_TRUE(Issued(m_stand->Order(other, kElsewhere)));
    Calendar::Advance(TimeSpan::FromMinutes(11));
    const Answer mine = m_stand->Order(honest, kHome);
    ASSERT_TRUE(Issued(mine)) << "a week on";
    Calendar::Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Issued(m_stand->Order(other, kElsewhere)));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = " + std::to_string(honest)), 12);
    const std::string first = Ids(mine).front();
    EXPECT_EQ(m_stand->Notify(first, honest), "success");
    EXPECT_EQ(m_stand->Paid(honest, kHome), std::vector<std::string>{first});
    EXPECT_EQ(
        Crowd().Run("SELECT place, n FROM bound_places WHERE tbl = 'orders' ORDER BY 1"),
        Crowd().Run("SELECT ifnull(source, '') AS place, count(*) AS n FROM orders WHERE status IS NOT 7 "
                    "GROUP BY 1 ORDER BY 1"))
        << "what each place holds is counted as rows come, go and are paid";
}

// The honest player's six held ids are the largest group of all, but its place holds least: a newcomer's
// order takes none of them.
TEST_F(TableShareTest, HeldIdsOfAPlaceWithinItsShareStay) {
    const int honest = m_stand->Register(kHome);
    const int other = m_stand->Register(kElsewhere);
    const std::vector<std::string> ids = Ids(m_stand->Order(honest, kHome));
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO orders "
        "(id, player, channel, status, issued, source) SELECT 'FLOOD' || i, 300001 + i / 30, 1, 6, ?, "
        "'198.51.100.' || (i % 10) FROM n",
        BoundsOf("orders").total - 6, Seconds() + 60);
    Restart();
    Calendar::Advance(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(Issued(m_stand->Order(other, kElsewhere)));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = " + std::to_string(honest)), 6);
}

// A paid notice for an order that has aged out is settled all the same, as one for an id of this server's
// form that it does not hold (a database put back may never have issued it); one for an id of another form,
// or a notice of a failure, finds no order. A failed order does not age: it holds the product and price that
// its payment is settled at.
TEST_F(TableShareTest, APaidNoticeForAnOrderThatAgedOutIsSettled) {
    const int honest = m_stand->Register(kHome);
    const std::vector<std::string> ids = Ids(m_stand->Order(honest, kHome));
    EXPECT_EQ(m_stand->Notify(ids[0], honest, false), "success");
    Calendar::Advance(TimeSpan::FromDays(8));
    for (int i = 0; i < 2; ++i) m_stand->Order(honest, kHome);  // twelve newer
    Calendar::Advance(TimeSpan::FromMinutes(11));
    const std::vector<std::string> last = Ids(m_stand->Order(honest, kHome));
    ASSERT_EQ(Count(fmt::format("SELECT count(*) AS n FROM orders WHERE id IN ('{}', '{}')", ids[1], ids[2])),
              0);
    EXPECT_EQ(
        Count(fmt::format("SELECT count(*) AS n FROM orders WHERE id = '{}' AND status = 10 AND product = "
                          "'jewel_6_ol' AND fen = 600",
                          ids[0])),
        1)
        << "a failed order stays, at what its notice named";

    const std::string beyond = fmt::format("{}{:010}{}", ids[0].substr(0, 2), 10'000, ids[0].substr(12));
    const std::string held = last[0].substr(0, 12) + std::string(16, '0');
    const struct {
        std::string order;
        bool paid;
        const char* answer;
    } notices[] = {
        {ids[0], true, "success"},   // failed, and still there
        {ids[1], true, "success"},   // aged while open
        {ids[2], false, "refused"},  // a failure of what is gone holds nothing
        {beyond, true, "success"},   // a number that was never issued
        {held, true, "success"},     // the number of an order that is there, with another secret
        {"FLOOD1", true, "refused"}, {ids[0].substr(0, 27), true, "refused"},
    };
    for (const auto& notice : notices)
        EXPECT_EQ(m_stand->Notify(notice.order, honest, notice.paid), notice.answer) << notice.order;
    EXPECT_EQ(m_stand->Paid(honest, kHome), (std::vector<std::string>{ids[0], ids[1], beyond, held}));
    EXPECT_EQ(m_stand->Notify(ids[1], honest), "success") << "the same notice again";
    EXPECT_EQ(m_stand->Notify(ids[1], honest + 1), "refused") << "another player's";
}

// Ten places that register players and give each a row that keeps it, one that a stranger makes for nothing,
// hold their share of the players and no more (a fortieth), so that no few places fill the table, and an
// honest player registers. At its most, a place's oldest player on whom nothing rests gives way to its
// newcomer.
TEST_F(TableShareTest, EachPlaceHoldsOnlyItsShareOfThePlayers) {
    Database bounded(m_file);
    KeepWithinBounds(bounded);
    const int64_t most = BoundsOf("players").perOwner;
    for (int place = 0; place < 10; ++place) {
        const std::string source = fmt::format("198.51.100.{}", place);
        const int first = 200001 + place * 1000;
        bounded.Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
            "players (uid, device, since, source, at) SELECT ? + i, 'made-up', '', ?, ? + i FROM n",
            most, first, source, Seconds());
        bounded.Run("INSERT INTO cards (uid, name, avatar) SELECT uid, 'x', '' FROM players WHERE source = ?",
                    source);
        try {
            bounded.Run(
                "INSERT INTO players (uid, device, since, source, at) VALUES (?, 'made-up', '', ?, ?)",
                first + 999, source, Seconds());
            ADD_FAILURE() << "one more of " << source;
        } catch (const BoundError& error) {
            EXPECT_EQ(std::string(error.what()),
                      fmt::format("players holds at most {} rows of one place", most));
        }
    }
    EXPECT_EQ(Count("SELECT max(n) AS n FROM (SELECT count(*) AS n FROM players GROUP BY source)"), most);
    EXPECT_GT(m_stand->Register(kHome), 0);

    bounded.Run("DELETE FROM cards WHERE uid = 200001");  // the oldest of 198.51.100.0 now holds nothing
    const int newcomer = m_stand->Register("198.51.100.0");
    EXPECT_GT(newcomer, 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 200001"), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE source = '198.51.100.0'"), most);
    bounded.Run("INSERT INTO cards (uid, name, avatar) VALUES (?, 'x', '')", newcomer);
    EXPECT_EQ(m_stand->Register("198.51.100.0"), 0) << "none of its players gives way";
}

// A stranger fills the machine's place with its 500 players and places one order for each, never paid. While
// the orders are young, as the ids that a game holds for its first purchase, they keep their players; a day
// on, the place's oldest such player gives way to a newcomer, its open order and its feedback with it, and
// the newcomer buys and sends feedback. A paid or a failed order keeps its player however old it is.
TEST_F(TableShareTest, APlaceFullOfPlayersWhoOrderedOnceTakesANewcomerADayOn) {
    const int64_t most = BoundsOf("players").perOwner;
    const std::string place = "this machine";
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 200001 + i, 'made-up', '', ?, ? + i FROM n",
        most + 2, place, Seconds() - most);
    Crowd().Run(
        "INSERT INTO orders (id, player, channel, status, issued, source) SELECT 'FLOOD' || uid, uid, 1, "
        "CASE "
        "uid WHEN 200001 THEN 7 WHEN 200002 THEN 10 ELSE 6 END, ?, source FROM players",
        Seconds());
    Crowd().Run(
        "INSERT INTO feedback (uid, text, contact, since, at, source) VALUES (200003, 'x', '', '', ?, ?)",
        Seconds(), place);
    Restart();
    EXPECT_EQ(m_stand->Register(place), 0) << "each player holds the ids of its first purchase";

    Calendar::Advance(TimeSpan::FromHours(25));
    const int newcomer = m_stand->Register(place);
    EXPECT_GT(newcomer, 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid IN (200001, 200002)"), 2)
        << "a paid and a failed order keep their players";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 200003"), 0) << "the oldest of the rest";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = 200003"), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM feedback WHERE uid = 200003"), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE source = 'this machine'"), most + 2)
        << "the two who paid are counted apart from the place's";
    EXPECT_TRUE(Issued(m_stand->Order(newcomer, place)));
    EXPECT_EQ(ParseJson(m_stand->Feedback(newcomer, place).text).at("State"), 1);
    EXPECT_GT(m_stand->Register(place), 0) << "and the next newcomer";
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = " + std::to_string(newcomer)), 1)
        << "the newcomer's own orders are young";
}

// A player whose game holds order ids gives way a day on, when its place is full, and its ids with it. Its id
// is still its own: a week later its game pays with one of them, and the channel's paid notice brings it back
// and settles the order, whose goods the game then gets. Its game asks for new ids and keeps a cloud copy
// under the same id, at a full place too, where the oldest of the rest gives way, not the player that came
// back. An id that registration never gave stays no player's.
TEST_F(TableShareTest, APlayerThatGaveWayComesBackUnderItsOwnId) {
    const int64_t most = BoundsOf("players").perOwner;
    const int honest = m_stand->Register(kHome);
    const std::vector<std::string> held = Ids(m_stand->Order(honest, kHome));
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 300001 + i, 'made-up', '', ?, ? + i FROM n",
        most - 1, std::string(kHome), Seconds() + 1);
    Crowd().Run("UPDATE player_ids SET next = ?", 300001 + most);
    Restart();
    Calendar::Advance(TimeSpan::FromHours(25));
    const int newcomer = m_stand->Register(kHome);
    ASSERT_GT(newcomer, 0);
    ASSERT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = " + std::to_string(honest)), 0);
    ASSERT_EQ(Count("SELECT count(*) AS n FROM orders WHERE player = " + std::to_string(honest)), 0);

    Calendar::Advance(TimeSpan::FromDays(7));
    EXPECT_EQ(m_stand->Notify(held[2], honest), "success");
    EXPECT_EQ(m_stand->Paid(honest, kHome), std::vector<std::string>{held[2]});

    // Two more of the place give way, the oldest first; each comes back at its full place, where the oldest
    // of the rest gives way, not the player that came back.
    EXPECT_GT(m_stand->Register(kHome), 0);
    EXPECT_GT(m_stand->Register(kHome), 0);
    ASSERT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid IN (300001, 300002)"), 0);
    EXPECT_TRUE(Issued(m_stand->Order(300001, kHome)));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 300001"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 300003"), 0);
    const auto upload = [&](int player) {
        const JsonValue dic{{"main", R"({"v":1})"}};
        const std::string body = PrintJson({{"UID", player}, {"IMEI", "d"}, {"Dic", dic}});
        return ParseJson(m_stand->Send("/cloud/upload", Gzip(body), kHome).text).at("State");
    };
    EXPECT_EQ(upload(300002), 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM saves WHERE UID = 300002"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid IN (300001, 300002)"), 2);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 300004"), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE source = '203.0.113.9'"), most);

    const int64_t next = Count("SELECT next AS n FROM player_ids");
    for (const int never : {static_cast<int>(next), static_cast<int>(next) + 1, 100000}) {
        EXPECT_FALSE(Issued(m_stand->Order(never, kHome))) << never;
        EXPECT_EQ(upload(never), -6) << never;
        EXPECT_EQ(ParseJson(m_stand->Feedback(never, kHome).text).at("State"), 0) << never;
    }
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid >= " + std::to_string(next)), 0);
    EXPECT_EQ(Count("SELECT next AS n FROM player_ids"), next);
}

// Players that gave way and come back when a stranger elsewhere names one, or a paid notice the other: each
// keeps the place it registered from. The stranger's place spends a registration but holds neither, and each
// player's receipts from home are its own, however many strangers showed from elsewhere.
TEST_F(TableShareTest, APlayerThatComesBackKeepsThePlaceItRegisteredFrom) {
    const int64_t most = BoundsOf("players").perOwner;
    Crowd().Run("UPDATE player_ids SET next = 700000");  // above the places kept below
    const int named = m_stand->Register(kHome);
    const int paying = m_stand->Register(kHome);
    const std::vector<std::string> held = Ids(m_stand->Order(paying, kHome));
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 800001 + i, 'made-up', '', ?, ? + i FROM n",
        most - 2, std::string(kHome), Seconds() + 1);
    Crowd().Run("UPDATE player_ids SET next = ?", 800001 + most);
    // The places of many that went before, one short of the most kept.
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 2) INSERT INTO "
        "player_homes (uid, source) SELECT 100001 + i, '192.0.2.' || (i % 200) FROM n",
        kMostPlacesOfPlayersGone);
    Restart();
    Calendar::Advance(TimeSpan::FromHours(25));
    ASSERT_GT(m_stand->Register(kHome), 0);
    ASSERT_GT(m_stand->Register(kHome), 0);
    ASSERT_EQ(Count(fmt::format("SELECT count(*) AS n FROM players WHERE uid IN ({}, {})", named, paying)),
              0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM player_homes"), kMostPlacesOfPlayersGone);
    EXPECT_EQ(Count("SELECT min(uid) AS n FROM player_homes"), 100002) << "the oldest id's went";

    EXPECT_TRUE(Issued(m_stand->Order(named, kElsewhere)));
    EXPECT_EQ(m_stand->Notify(held[0], paying), "success");
    const auto placeOf = [&](int player) {
        return Crowd().Run("SELECT source FROM players WHERE uid = ?", player).at(0).at("source");
    };
    EXPECT_EQ(placeOf(named), kHome);
    EXPECT_EQ(Count(fmt::format("SELECT count(*) AS n FROM players WHERE source = '{}'", kElsewhere)), 0);
    EXPECT_EQ(Count(fmt::format("SELECT count(*) AS n FROM registrations WHERE source = '{}'", kElsewhere)),
              1);
    EXPECT_EQ(Count(fmt::format("SELECT count(*) AS n FROM players WHERE source = '{}'", kHome)), most);

    const TableBound& receipts = BoundsOf("receipts");
    for (const int player : {named, paying}) {
        Crowd().Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
            "receipts (transaction_id, player, product, source) SELECT ? || '-' || i, ?, 'jewel6', "
            "'198.51.100.' || (i % 4) FROM n",
            receipts.perOwnerElsewhere, std::to_string(player), player);
        EXPECT_EQ(Status(m_stand->Receipt(player, fmt::format("H{}", player), kHome)), 0) << player;
        EXPECT_EQ(Status(m_stand->Receipt(player, fmt::format("S{}", player), kElsewhere)),
                  fmt::format("receipts holds at most {} rows of one player from other places",
                              receipts.perOwnerElsewhere))
            << player;
    }
}

// The player of a paid notice comes back however full the players are: the channel took the money, and a
// player who paid is counted apart from the total, so no one gives way to it and the order is settled at
// once.
TEST_F(TableShareTest, APaidNoticeBringsItsPlayerBackWhateverThePlayersHold) {
    const int honest = m_stand->Register(kHome);
    const std::vector<std::string> held = Ids(m_stand->Order(honest, kHome));
    Crowd().Run("DELETE FROM players WHERE uid = ?", honest);  // it gave way, its orders with it
    Crowd().Run("DELETE FROM orders WHERE player = ?", honest);
    const int64_t total = BoundsOf("players").total;
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 300001 + i, 'made-up', '', '198.51.100.' || (i % 50), ? "
        "FROM n",
        total, Seconds());
    Crowd().Run("INSERT INTO cards (uid, name, avatar) SELECT uid, 'x', '' FROM players");
    Restart();
    EXPECT_EQ(m_stand->Notify(held[0], honest), "success");
    EXPECT_EQ(m_stand->Paid(honest, kHome), std::vector<std::string>{held[0]});
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players"), total + 1) << "no one gave way to it";
    // Its next purchase, and a newcomer's registration, find room alike: it is not within the total.
    EXPECT_TRUE(Issued(m_stand->Order(honest, kHome)));
    Crowd().Run("DELETE FROM cards WHERE uid IN (300001, 300051)");  // two of a place, of whom one goes
    EXPECT_GT(m_stand->Register(kHome), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = 300001"), 0) << "an idle one gave way";
}

// Bringing back ids that were given is counted and bounded as registering is: a place brings back 50 a day,
// as it registers 50, and its 51st is refused, as is a registration there that day.
TEST_F(TableShareTest, BringingBackIdsIsBoundedAsRegistering) {
    Crowd().Run("UPDATE player_ids SET next = 300000");
    const int64_t most = GameService::kRegistrationsADay;
    for (int i = 0; i < most; ++i)
        EXPECT_EQ(ParseJson(m_stand->Feedback(200001 + i, kElsewhere).text).at("State"), 1) << i;
    const Answer refused = m_stand->Order(static_cast<int>(200001 + most), kElsewhere);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.text,
              fmt::format("registrations takes at most {} rows from one place within a day", most));
    EXPECT_EQ(m_stand->Register(kElsewhere), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players"), most);
    EXPECT_TRUE(Issued(m_stand->Order(200001, kElsewhere))) << "a player that came back is one";
    Calendar::Advance(TimeSpan::FromHours(25));
    EXPECT_TRUE(Issued(m_stand->Order(static_cast<int>(200001 + most), kElsewhere)));
}

// A player's own device's gift uses on the socket rest on that player: it keeps its place among the players,
// and holds each of the codes (at most 32) once, so that registered players bound what no total counts.
TEST_F(TableShareTest, APlayersOwnSocketGiftUsesKeepItAndAreBounded) {
    Database bounded(m_file);
    KeepWithinBounds(bounded);
    const int64_t most = BoundsOf("socketGiftUses").perPlayer;
    const int own = m_stand->Register(kHome);
    for (int64_t i = 0; i < most; ++i)
        bounded.Run("INSERT INTO socketGiftUses (userId, code, source, own) VALUES (7, ?, 'this machine', ?)",
                    fmt::format("CODE{}", i), own);
    try {
        bounded.Run(
            "INSERT INTO socketGiftUses (userId, code, source, own) VALUES (7, 'ONE MORE', 'this machine', "
            "?)",
            own);
        ADD_FAILURE() << "one more use of the player's own device was kept";
    } catch (const BoundError& error) {
        EXPECT_EQ(std::string(error.what()),
                  fmt::format("socketGiftUses holds at most {} rows of one player", most));
    }

    // The players fill with those on whom nothing rests, from elsewhere: the player with its uses stays.
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 2) INSERT INTO players "
        "(uid, device, since, source, at) SELECT 300001 + i, 'made-up', '', ?, ? + i FROM n",
        kMostPlayers, std::string(kElsewhere), Seconds() - kMostPlayers);
    Crowd().Run("UPDATE players SET at = 0, source = ? WHERE uid = ?", std::string(kElsewhere), own);
    Restart();
    for (int i = 0; i < 3; ++i) EXPECT_GT(m_stand->Register(kHome), 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM players WHERE uid = " + std::to_string(own)), 1);
    EXPECT_LE(Count("SELECT count(*) AS n FROM players"), kMostPlayers);
}

// The counts that the bounds keep of their tables (the socket gift uses that the total counts, the orders
// that may go at each place) follow the rows through what a transaction undoes, a use ignored or replaced, a
// change of what a row is, and a deletion; else a total would lock the table, or share it out wrongly.
TEST_F(TableShareTest, TheCountsOfTheBoundsFollowTheRows) {
    Database bounded(m_file);
    KeepWithinBounds(bounded);
    const int own = m_stand->Register(kHome);
    const char* const steps[] = {
        "INSERT INTO socketGiftUses (userId, code, source, own) VALUES (7, 'A', 'x', NULL), (7, 'B', 'x', 0)",
        "INSERT OR IGNORE INTO socketGiftUses (userId, code, source, own) VALUES (7, 'A', 'x', NULL)",
        "INSERT OR REPLACE INTO socketGiftUses (userId, code, source, own) VALUES (7, 'A', 'y', NULL)",
        "UPDATE socketGiftUses SET own = {own} WHERE code = 'B'",
        "INSERT INTO socketGiftUses (userId, code, source, own) VALUES (8, 'C', 'x', {own})",
        "UPDATE socketGiftUses SET own = NULL WHERE code = 'C'",
        "DELETE FROM socketGiftUses WHERE code = 'A'",
        ("INSERT INTO orders (id, player, channel, status, issued, source) VALUES ('O1', 7, 1, 6, 0, 'x'), "
         "('O2', 7, 1, 6, 0, 'x'), ('O3', 7, 1, 6, 0, NULL), ('O4', 7, 1, 6, 0, 'y')"),
        "UPDATE orders SET status = 7 WHERE id = 'O1'",
        "UPDATE orders SET status = 10 WHERE id = 'O4'",
        "UPDATE orders SET source = 'y', delivered = 1 WHERE id = 'O2'",
        "DELETE FROM orders WHERE id = 'O3'",
        ("INSERT INTO receipts (transaction_id, player, product, source) VALUES ('R1', 7, 'p', 'x'), "
         "('R2', 7, 'p', 'x')"),
        "INSERT OR IGNORE INTO receipts (transaction_id, player, product, source) VALUES ('R1', 7, 'p', 'x')",
        "INSERT OR REPLACE INTO receipts (transaction_id, player, product, source) VALUES ('R1', 8, 'p', "
        "'y')",
        "DELETE FROM receipts WHERE transaction_id = 'R2'",
    };
    const auto rows = [&](const char* sql) { return bounded.Run(sql).at(0).at("n").get<int64_t>(); };
    const auto counted = [&] {
        return std::tuple{
            rows("SELECT n FROM bound_rows WHERE tbl = 'socketGiftUses'"),
            PrintJson(bounded.Run("SELECT place, n FROM bound_places WHERE tbl = 'orders' ORDER BY place")),
            rows("SELECT n FROM bound_rows WHERE tbl = 'receipts'")};
    };
    const auto recounted = [&] {
        return std::tuple{rows("SELECT count(*) AS n FROM socketGiftUses WHERE ifnull(own, 0) = 0"),
                          PrintJson(bounded.Run(
                              "SELECT ifnull(source, '') AS place, count(*) AS n FROM orders WHERE status "
                              "NOT IN (7, 10) GROUP BY 1 ORDER BY 1")),
                          rows("SELECT count(*) AS n FROM receipts")};
    };
    for (const char* step : steps) {
        const std::string sql = fmt::format(fmt::runtime(step), fmt::arg("own", own));
        EXPECT_THROW(bounded.Transaction([&] {
            bounded.Run(sql.c_str());
            throw std::runtime_error("undone");
            return true;
        }),
                     std::runtime_error)
            << sql;
        EXPECT_EQ(counted(), recounted()) << "undone: " << sql;
        bounded.Run(sql.c_str());
        EXPECT_EQ(counted(), recounted()) << sql;
    }
}

// Paid orders fill three quarters of the table, which no place can give. The place that holds most of the
// rest ordered within the day, and another holds orders of two days ago: what may go is shared out among the
// places, so the first is beyond its share and a newcomer still gets its ids.
TEST_F(TableShareTest, PaidOrdersDoNotShelterTheLargestHolderOfTheRest) {
    const int honest = m_stand->Register(kHome);
    Crowd().Run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO orders "
        "(id, player, channel, status, issued, source) SELECT 'FLOOD' || i, CASE WHEN i < 180000 THEN 200001 "
        "+ "
        "i / 100 ELSE 999 END, 1, CASE WHEN i < 150000 THEN 7 ELSE 6 END, CASE WHEN i < 180000 THEN ? ELSE ? "
        "END, CASE WHEN i < 150000 THEN '198.51.100.1' WHEN i < 180000 THEN '198.51.100.2' ELSE "
        "'198.51.100.3' END FROM n",
        BoundsOf("orders").total, Seconds(), Seconds() - 2 * kSecondsADay);
    Restart();
    const Answer ids = m_stand->Order(honest, kHome);
    EXPECT_TRUE(Issued(ids)) << ids.text;
    EXPECT_EQ(Count("SELECT count(*) AS n FROM orders WHERE status = 7"), 150000) << "nothing paid goes";
}

}  // namespace
}  // namespace nv::standin
