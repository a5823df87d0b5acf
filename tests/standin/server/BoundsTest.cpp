#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/GameService.h"
#include "standin/server/Place.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// A server of the shipped configuration, with two players that registration gave.
class BoundsTest : public testing::Test {
protected:
    BoundsTest() {
        Calendar::Simulate({2027, 3, 1, 12, 0, 0});
        m_server.emplace(ServerOptions{.database = m_database});
        m_player = ToInt(Send("/game", "regv2={}").Text());
        m_other = ToInt(Send("/game", "regv2={}").Text());
    }
    ~BoundsTest() override { Calendar::UseSystemClock(); }

    HttpRequest Send(const std::string& path, std::string body, const HttpHeaders& headers = {}) {
        HttpRequest request = Http::Post(m_server->Address() + path, std::move(body), headers);
        Http::WaitForAll();
        return request;
    }

    HttpRequest Gate(int code, const JsonValue& sub) {
        const JsonValue request{{"Code", std::to_string(code)}, {"MainArg", nullptr}, {"SubArg", sub}};
        return Send("/pay", PrintJson(request), {{"code", "m"}});
    }

    // A sandbox receipt of the game's, as anyone can make one.
    HttpRequest Receipt(int player, const std::string& transaction) {
        const JsonValue receipt{{"environment", "Sandbox"},
                                {"bundle_id", "com.nuvi.fishing"},
                                {"product_id", "jewel6"},
                                {"transaction_id", transaction}};
        const JsonValue verify{{"UserID", std::to_string(player)},
                               {"Index", 2},
                               {"ProductID", "jewel6"},
                               {"Encode", Base64Encode(PrintJson(receipt))}};
        return Gate(805, {{"IosVerifyReq", PrintJson(verify)}});
    }

    int64_t Rows(const std::string& table) {
        return Database(m_database).Run(("SELECT count(*) AS n FROM " + table).c_str()).at(0).at("n");
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_database = m_folder.Path() / "server.sqlite";
    std::optional<Server> m_server;
    int m_player = 0;
    int m_other = 0;
};

// Every table that the server makes has its bounds, and every bound is of a table that it makes.
TEST_F(BoundsTest, EveryTableOfTheServerHasItsBounds) {
    std::set<std::string> tables;
    for (const JsonValue& row :
         Database(m_database)
             .Run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND "
                  "name NOT IN ('bound_ledger', 'bound_bytes', 'bound_places', 'bound_rows')"))
        tables.insert(row.at("name").get<std::string>());
    std::set<std::string> bounded;
    for (const TableBound& bound : TableBounds()) bounded.insert(bound.table);
    bounded.erase("hellos");  // of the example service that ServiceTest runs where it is configured
    EXPECT_EQ(tables, bounded);
}

// Whatever route writes it, a text one byte over its bound is refused and names its field; one at its bound
// is kept.
TEST_F(BoundsTest, EveryTextFieldRefusesWhatIsLongerThanItsBound) {
    m_server.reset();
    Database database(m_database);
    KeepWithinBounds(database);
    for (const TableBound& bound : TableBounds()) {
        if (std::string_view(bound.table) == "hellos") continue;  // made where it is configured, as above
        // A table that holds the one row it may (the server's id) makes room for the row of the test.
        if (bound.total == 1) database.Run(fmt::format("DELETE FROM \"{}\"", bound.table).c_str());
        for (const FieldBound& field : bound.texts) {
            const std::string name = fmt::format("{}.{}", bound.table, field.column);
            const std::string insert =
                fmt::format("INSERT INTO \"{}\" (\"{}\") VALUES (?)", bound.table, field.column);
            try {
                database.Run(insert.c_str(), std::string(field.longest + 1, 'x'));
                ADD_FAILURE() << name << " took a longer text";
            } catch (const BoundError& error) {
                EXPECT_EQ(error.what(), fmt::format("{} is at most {} bytes", name, field.longest));
            }
            const std::string update = fmt::format("UPDATE \"{}\" SET \"{}\" = ?", bound.table, field.column);
            database.Run("BEGIN");
            database.Run(insert.c_str(), std::string(field.longest, 'x'));
            EXPECT_THROW(database.Run(update.c_str(), std::string(field.longest + 1, 'y')), BoundError)
                << name;
            database.Run("ROLLBACK");
        }
    }
}

// Each route that a stranger flooded: a player's, or a place's, rows within a day stop at their bound, what
// passes it is 400 and names it, and nothing of it is kept. Another player, or the next day, is not refused.
TEST_F(BoundsTest, AFloodOfEachRouteStopsAtItsBoundAndKeepsNothingOfWhatPassesIt) {
    const struct {
        const char* table;
        int64_t rowsKept;
        const char* refusal;
        std::function<HttpRequest(int player, int i)> send;
    } routes[] = {
        {"receipts", 50, "receipts takes at most 50 rows from one player at one place within a day",
         [&](int player, int i) { return Receipt(player, fmt::format("2000000{}-{}", i, player)); }},
        {"feedback", 10, "feedback takes at most 10 rows from one player at one place within a day",
         [&](int player, int i) {
             return Send("/feedback",
                         PrintJson({{"UID", player}, {"FeedBack", fmt::format("no. {}", i)}, {"Email", ""}}));
         }},
        // Six ids at a time: the request that would pass the bound keeps none of its six.
        {"orders", 198, "orders takes at most 200 rows from one player at one place within a day",
         [&](int player, int) {
             return Gate(800, {{"UserID", std::to_string(player)},
                               {"ChannelID", "1"},
                               {"Count", "6"},
                               {"Level", "3"},
                               {"Version", "1"}});
         }},
    };
    for (const auto& route : routes) {
        Calendar::Simulate({2027, 3, 1, 12, 0, 0});
        int taken = 0;
        HttpRequest refused = route.send(m_player, taken);
        for (; refused.Status() == 200 && taken < 1000; refused = route.send(m_player, ++taken)) {
        }
        EXPECT_EQ(refused.Status(), 400) << route.table;
        EXPECT_NE(refused.Text().find(route.refusal), std::string::npos) << refused.Text();
        EXPECT_EQ(Rows(route.table), route.rowsKept) << route.table;

        EXPECT_EQ(route.send(m_other, 0).Status(), 200) << route.table << ": another player";
        Calendar::Advance(TimeSpan::FromHours(25));
        EXPECT_EQ(route.send(m_player, taken + 1).Status(), 200) << route.table << ": the next day";
    }
}

// No transaction id, account or name is kilobytes long.
TEST_F(BoundsTest, ALongFieldOfARouteIsRefusedAndNamed) {
    const struct {
        std::function<HttpRequest()> send;
        const char* refusal;
    } cases[] = {
        {[&] { return Receipt(m_player, std::string(30 * 1024, '7')); },  // as long as a body holds
         "receipts.transaction_id is at most 64 bytes"},
        {[&] {
             return Send("/cloud/bind",
                         PrintJson({{"UID", m_player}, {"Acct", std::string(1000, '1')}, {"IMEI", "desk"}}));
         },
         "accounts.phone is at most 64 bytes"},
        {[&] { return Send("/game", "regv2=" + PrintJson({{"IMEI", std::string(1000, 'd')}})); },
         "players.device is at most 128 bytes"},
    };
    for (const auto& [send, refusal] : cases) {
        const HttpRequest refused = send();
        EXPECT_EQ(refused.Status(), 400) << refusal;
        EXPECT_NE(refused.Text().find(refusal), std::string::npos) << refused.Text();
    }
    EXPECT_EQ(Rows("receipts") + Rows("accounts"), 0);
    EXPECT_EQ(Rows("players"), 2);
}

TEST(PlaceTest, EveryAddressOfTheMachineAndAPeerWithoutOneAreOnePlace) {
    const std::vector<std::string> own{"127.0.0.1", "192.0.2.2", "fe80::1"};
    const std::pair<const char*, const char*> places[] = {
        {"127.0.0.1", "this machine"},
        {"127.9.8.7", "this machine"},
        {"::1", "this machine"},
        {"::ffff:127.0.0.2", "this machine"},
        {"192.0.2.2", "this machine"},
        {"::ffff:192.0.2.2", "this machine"},
        {"fe80::1%eth0", "this machine"},
        {"", "this machine"},
        {"198.51.100.7", "198.51.100.7"},
        {"::ffff:198.51.100.7", "198.51.100.7"},
        {"2001:db8::5", "2001:db8::/64"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        // An address is one place in whichever form a proxy's line writes it.
        {"::FFFF:198.51.100.7", "198.51.100.7"},
        {"0:0:0:0:0:ffff:c633:6407", "198.51.100.7"},
        {"0:0:0:0:0:0:0:1", "this machine"},
        {"::ffff:7f00:1", "this machine"},
        {"FE80::1", "this machine"},
        {"2001:DB8:0:0::5", "2001:db8::/64"},
    };
    for (const auto& [peer, place] : places) EXPECT_EQ(PlaceOf(peer, own), place) << peer;
    EXPECT_NE(std::ranges::count(OwnAddresses(), "127.0.0.1"), 0);
}

// A place's household, site and provider, for IPv6 its /56, /48 and /32, from an address or from the /64 that
// names the place; any other place is all four.
TEST(PlaceTest, APlaceOfIPv6IsHeldByItsHouseholdItsSiteAndItsProvider) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"2001:db8:1:2::/64", "2001:db8:1::/56", "2001:db8:1::/48", "2001:db8::/32"},
        {"2001:db8:1:2ff::5", "2001:db8:1:200::/56", "2001:db8:1::/48", "2001:db8::/32"},
        {"2001:db8:abcd:12ff:1:2:3:4", "2001:db8:abcd:1200::/56", "2001:db8:abcd::/48", "2001:db8::/32"},
        {"2a02:1234:5678:9abc::1", "2a02:1234:5678:9a00::/56", "2a02:1234:5678::/48", "2a02:1234::/32"},
        {"198.51.100.7", "198.51.100.7", "198.51.100.7", "198.51.100.7"},
        {"this machine", "this machine", "this machine", "this machine"},
        {"paid 100001", "paid 100001", "paid 100001", "paid 100001"},
        {"2001:db8::/32", "2001:db8::/32", "2001:db8::/32", "2001:db8::/32"},  // no /56 of a /32
    };
    for (const auto& [place, home, site, provider] : cases) {
        EXPECT_EQ(HouseholdsOf(place).home, home) << place;
        EXPECT_EQ(HouseholdsOf(place).site, site) << place;
        EXPECT_EQ(HouseholdsOf(place).provider, provider) << place;
    }
}

// Registrations have a total within a day, whatever the places they come from; but a few places do not take
// it: past the first half, which goes as many as 50 a place, the day's registrations go one a place, so that
// a newcomer of a place of its own is let in beside ten places that each ask for their 50.
TEST(RegistrationBounds, AllPlacesTogetherRegisterOnlySoManyPlayersADayAndAFewPlacesTakeNotAll) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    const TemporaryFolder folder;
    Database database(folder.Path() / "server.sqlite");
    GameService game(database);
    KeepWithinBounds(database);
    const TableBound& bound = BoundsOf("registrations");
    const auto refusal = [&](const std::string& place) {
        try {
            game.Answer("regv2={}", place);
            return std::string();
        } catch (const BoundError& error) {
            return std::string(error.what());
        }
    };
    const std::string share = fmt::format(
        "registrations takes one row from one place within a day once {} rows are taken", bound.openADay);
    int64_t taken = 0;
    for (int place = 0; place < 10; ++place) {
        for (int i = 0; i < kRegistrationsADay; ++i) {
            const std::string refused = refusal(fmt::format("2001:{:x}::{:x}", 0xdb8 + place, i + 1));
            taken += refused.empty() ? 1 : 0;
            if (!refused.empty()) EXPECT_EQ(refused, share);
        }
    }
    // Five places took the first half, and the others one each.
    EXPECT_EQ(taken, bound.openADay + 5);
    EXPECT_EQ(refusal("203.0.113.1"), "") << "a newcomer of a place of its own";
    ++taken;
    for (int i = 0; taken < bound.totalADay; ++i, ++taken)
        ASSERT_EQ(refusal(fmt::format("198.51.{}.{}", i / 200, i % 200)), "") << i;
    EXPECT_EQ(refusal("203.0.113.2"),
              fmt::format("registrations takes at most {} rows within a day", bound.totalADay));
    EXPECT_EQ(database.Run("SELECT count(*) AS n FROM players").at(0).at("n"), bound.totalADay);
    Calendar::Advance(TimeSpan::FromHours(25));
    EXPECT_EQ(refusal("203.0.113.1"), "");
    Calendar::UseSystemClock();
}

// One machine may send from every address of its IPv6 /64, which is one place: sixty addresses of it register
// no more than one address of IPv4 does, and a /64 of another household registers apart.
TEST(RegistrationBounds, TheAddressesOfOneIPv6NetworkAreOnePlace) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    const TemporaryFolder folder;
    Database database(folder.Path() / "server.sqlite");
    GameService game(database);
    KeepWithinBounds(database);
    int taken = 0;
    for (int i = 0; i < 60; ++i) {
        try {
            game.Answer("regv2={}", fmt::format("2001:db8:1:2::{:x}", 0x100 + i));
            ++taken;
        } catch (const BoundError& error) {
            EXPECT_EQ(error.what(),
                      fmt::format("registrations takes at most {} rows from one place within a day",
                                  kRegistrationsADay));
        }
    }
    EXPECT_EQ(taken, kRegistrationsADay);
    EXPECT_THROW(game.Answer("regv2={}", "2001:db8:1:3::1"), BoundError) << "of the same /56";
    EXPECT_NO_THROW(game.Answer("regv2={}", "2001:db8:1:300::1"));
    EXPECT_EQ(database.Run("SELECT DISTINCT source FROM players ORDER BY 1").size(), 2u);
    Calendar::UseSystemClock();
}

// A day of registrations on a server of its own: each ask registers a player from a peer, or is refused by a
// bound, whose words it answers and counts.
struct RegistrationDay {
    RegistrationDay() { Calendar::Simulate({2027, 3, 1, 12, 0, 0}); }
    ~RegistrationDay() { Calendar::UseSystemClock(); }

    std::string Ask(const std::string& peer) {
        try {
            game.Answer("regv2={}", peer);
            ++taken;
            return std::string();
        } catch (const BoundError& error) {
            ++refusals[error.what()];
            return std::string(error.what());
        }
    }

    const TemporaryFolder folder;
    Database database{folder.Path() / "server.sqlite"};
    GameService game{database};
    int taken = 0;
    std::map<std::string, int> refusals;
};

// A home's IPv6 /56 holds 256 /64s, and a site's /48 256 homes: the /64s of one household take a place's 50
// of a day and no more, the households of one site 100, and past the first half of the day a site that has
// registered adds no more, so that places, households and sites elsewhere still register. The log says each
// kind of refusal once, not once for each.
TEST(RegistrationBounds, TheNetworksOfOneHouseholdAndOfOneSiteTakeTheirShareAlone) {
    RegistrationDay day;
    KeepWithinBounds(day.database);
    std::vector<std::string> said;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.starts_with("server: a new player is refused")) said.push_back(line);
    });
    const std::string household =
        "registrations takes at most 50 rows from one household (an IPv6 /56) within a day";
    const std::string site = "registrations takes at most 100 rows from one site (an IPv6 /48) within a day";
    const std::string siteShare =
        "registrations takes one row from one site (an IPv6 /48) within a day once 250 rows are taken";
    const std::string placeShare =
        "registrations takes one row from one place within a day once 250 rows are taken";
    // One home: five /64s ask for their 50, and 250 more for one each.
    for (int place = 0; place < 255; ++place) {
        for (int i = 0; i < (place < 5 ? 50 : 1); ++i)
            day.Ask(fmt::format("2001:db8a:a:{:x}::{:x}", place, i + 1));
    }
    EXPECT_EQ(day.taken, 50);
    EXPECT_EQ(day.refusals[household], 250 + 4 * 50);
    // One site: 120 homes of it, one /64 each.
    for (int home = 0; home < 120; ++home) day.Ask(fmt::format("2001:db8b:b:{:x}00::1", home));
    EXPECT_EQ(day.taken, 150);
    EXPECT_EQ(day.refusals[site], 20);
    EXPECT_EQ(day.Ask("2001:db8c:c::1"), "");
    for (int i = 0; i < 99; ++i) ASSERT_EQ(day.Ask(fmt::format("198.51.100.{}", 1 + i / 50)), "") << i;
    ASSERT_EQ(day.taken, 250);
    EXPECT_EQ(day.Ask("2001:db8c:c:100::1"), siteShare) << "another home of a site that registered today";
    EXPECT_EQ(day.Ask("198.51.100.2"), placeShare);
    EXPECT_EQ(day.Ask("2001:db8d:d:100::1"), "") << "a site of its own";
    EXPECT_EQ(day.Ask("198.51.100.3"), "") << "an address of its own";
    Log::RemoveListener(listener);
    for (const std::string& kind : {household, site, siteShare, placeShare}) {
        EXPECT_EQ(std::ranges::count_if(
                      said, [&](const std::string& line) { return line.find(kind) != std::string::npos; }),
                  1)
            << kind << ": " << testing::PrintToString(said);
    }
    EXPECT_EQ(said.size(), 4u) << testing::PrintToString(said);
    EXPECT_NE(said.front().find("from 2001:db8a:a:1::/64"), std::string::npos) << said.front();
}

// A provider's IPv6 /32 holds 65,536 sites: its sites take 200 of a day together and no more, and past the
// first half of the day a provider that has registered adds no more, so that the rest of the day is others'.
TEST(RegistrationBounds, TheSitesOfOneProviderTakeTheirShareAlone) {
    RegistrationDay day;
    KeepWithinBounds(day.database);
    const std::string provider =
        "registrations takes at most 200 rows from one provider (an IPv6 /32) within a day";
    const std::string providerShare =
        "registrations takes one row from one provider (an IPv6 /32) within a day once 250 rows are taken";
    // Three sites of one provider, each of two homes of one /64 that ask for their 50.
    for (int site = 0; site < 3; ++site) {
        for (int home = 0; home < 2; ++home) {
            for (int i = 0; i < 50; ++i)
                day.Ask(fmt::format("2001:db8:{:x}:{:x}00::{:x}", site, home, i + 1));
        }
    }
    EXPECT_EQ(day.taken, 200);
    EXPECT_EQ(day.refusals[provider], 100);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(day.Ask("198.51.100.1"), "") << i;
    ASSERT_EQ(day.taken, 250);
    EXPECT_EQ(day.Ask("2001:db8:9:100::1"), providerShare)
        << "another site of a provider that registered today";
    // The rest of the day goes one a provider elsewhere.
    for (int other = 0; other < 250; ++other)
        ASSERT_EQ(day.Ask(fmt::format("2001:{:x}:1::1", 0xdb9 + other)), "") << other;
    EXPECT_EQ(day.taken, 500);
}

// The day's registrations that an older server kept, each with its place alone, count in their households at
// the next start.
TEST(RegistrationBounds, AnOlderDatabasesRegistrationsOfTheDayCountInTheirHouseholds) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    const TemporaryFolder folder;
    const auto path = folder.Path() / "server.sqlite";
    {
        Database database(path);
        database.Run("CREATE TABLE registrations (source TEXT, at INTEGER)");
        for (int i = 0; i < kRegistrationsADay; ++i)
            database.Run("INSERT INTO registrations VALUES (?, ?)", fmt::format("2001:db8:e:{:x}::/64", i),
                         DateTime::UtcNow().Ticks());
    }
    Database database(path);
    GameService game(database);
    KeepWithinBounds(database);
    EXPECT_THROW(game.Answer("regv2={}", "2001:db8:e:ff::1"), BoundError);
    EXPECT_NO_THROW(game.Answer("regv2={}", "2001:db8:e:100::1"));
    EXPECT_EQ(database.Run("SELECT count(*) AS n FROM registrations WHERE household = '2001:db8:e::/56'")
                  .at(0)
                  .at("n"),
              kRegistrationsADay);
    Calendar::UseSystemClock();
}

// A database that an older server kept names IPv6 places by single addresses: at the next start they are
// their /64s, in every table and in the day's counts, so that what came from one /64 counts as one place's
// and a player's home is where its game now comes from; IPv4 places and the machine are left as they were.
TEST(RegistrationBounds, AnOlderDatabasesIPv6PlacesBecomeTheirNetworks) {
    Calendar::Simulate({2027, 3, 1, 12, 0, 0});
    // What the start says of it, which takes seconds on a large database: nothing of a new one.
    std::vector<std::string> said;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("IPv6") != std::string::npos) said.push_back(line);
    });
    const TemporaryFolder folder;
    const auto path = folder.Path() / "server.sqlite";
    {
        Database database(path);
        GameService game(database);
        KeepWithinBounds(database);
        database.Run("PRAGMA user_version = 0");  // as the older server left it
        for (int i = 0; i < kRegistrationsADay; ++i) {
            const std::string address = fmt::format("2001:db8:1:2::{:x}", 0x100 + i);
            database.Run("INSERT INTO players (uid, device, since, source, at) VALUES (?, 'd', 'now', ?, 0)",
                         200001 + i, address);
            database.Run("INSERT INTO registrations (source, at) VALUES (?, ?)", address,
                         DateTime::UtcNow().Ticks());
            database.Run("INSERT INTO bound_ledger VALUES ('registrations', ?, bound_now())", address);
        }
        database.Run("INSERT INTO player_homes VALUES (199999, '2001:db8:1:2::7')");
        database.Run(
            "INSERT INTO players (uid, device, since, source, at) VALUES (300001, 'd', 'now', "
            "'198.51.100.7', 0), (300002, 'd', 'now', 'this machine', 0)");
        database.Run("UPDATE player_ids SET next = 300003");
    }
    EXPECT_TRUE(said.empty()) << said.front();
    Database database(path);
    GameService game(database);
    KeepWithinBounds(database);
    Log::RemoveListener(listener);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(
        said[0].starts_with("server: this database names places of IPv6 by 51 single addresses, as an "
                            "older server kept them: naming each by its /64, once"))
        << said[0];
    // The players, their registrations and their homes, and the ledger's counts of both the registrations
    // (made as they were inserted) and those written there as an older server wrote them.
    EXPECT_TRUE(
        said[1].starts_with("server: named the places of 201 rows (bound_ledger, players, player_homes, "
                            "registrations) by 1 networks of IPv6, each a /64, in "))
        << said[1];
    const auto places = [&](const char* table) {
        std::set<std::string> found;
        for (const JsonValue& row : database.Run(fmt::format("SELECT source FROM {}", table).c_str()))
            found.insert(row.at("source").get<std::string>());
        return found;
    };
    EXPECT_EQ(places("players"),
              (std::set<std::string>{"2001:db8:1:2::/64", "198.51.100.7", "this machine"}));
    EXPECT_EQ(places("registrations"), (std::set<std::string>{"2001:db8:1:2::/64"}));
    EXPECT_EQ(places("player_homes"), (std::set<std::string>{"2001:db8:1:2::/64"}));
    EXPECT_THROW(game.Answer("regv2={}", "2001:db8:1:2::ffff"), BoundError) << "the day's 50 of its /64";
    EXPECT_NO_THROW(game.Answer("regv2={}", "2001:db8:1:3::1"));
    EXPECT_EQ(database.Run("PRAGMA user_version").at(0).at("user_version"), 1);
    Calendar::UseSystemClock();
}

}  // namespace
}  // namespace nv::standin
