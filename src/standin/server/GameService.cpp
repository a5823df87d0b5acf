#include "standin/server/GameService.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/DateTime.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/Players.h"
#include "standin/server/Request.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        // A player on whom nothing rests (no save, no account, nothing paid or given) gives way when the
        // table is full: of the place that registered most such, the oldest; and so it does when its own
        // place holds its most, which no rows that a stranger makes for nothing get round.
        // A player on whom a payment rests is counted apart, from the total (the operator's `tables.players`)
        // and from its place's: it never gives way, and no number of buyers shuts a newcomer out.
        {.table = "players",
         .texts = {{"device", longest::kDevice}, {"since", longest::kStamp}, {"source", longest::kSource}},
         .key = {"uid"},
         .owner = "source",
         .ownerName = "place",
         .perOwner = kMostPlayersOfAPlace,
         .total = totals.players,
         .agesWhenIdle = true,
         .leavesPlaceIn = "player_homes",
         .stamp = "at"},
        // Where each player that gave way registered from (`uid`, `source`), until it comes back.
        {.table = "player_homes",
         .texts = {{"source", longest::kSource}},
         .key = {"uid"},
         .total = kMostPlacesOfPlayersGone,
         .keepsCount = true},
        // A few places take the first half of a day's registrations, 50 each; the other half goes one a
        // place,
        // so that it takes 255 places to shut a day's new players out. Each place is counted within its
        // household, its site and its provider too (for IPv6 the /56 of a home, which holds 256 /64s, the /48
        // of a site and the /32 of the provider that gives 65,536 sites; an IPv4 address is all four): a
        // household takes 50 a day as a place does, a site 100, a provider 200, and past the first half a
        // site
        // and a provider add one, so that it takes some 250 providers, not the /64s of one home nor the sites
        // of one provider, and one provider leaves others 300 of the day's 500.
        {.table = "registrations",
         .texts = {{"source", longest::kSource},
                   {"household", longest::kSource},
                   {"site", longest::kSource},
                   {"provider", longest::kSource}},
         .owner = "source",
         .ownerName = "place",
         .perOwnerADay = kRegistrationsADay,
         .total = 1000,  // a day's, kept a day
         .totalADay = 500,
         .openADay = 250,
         .networks = {{"household", "household (an IPv6 /56)", kRegistrationsADay},
                      {"site", "site (an IPv6 /48)", kRegistrationsOfASiteADay},
                      {"provider", "provider (an IPv6 /32)", kRegistrationsOfAProviderADay}}},
        {.table = "player_ids", .total = 1},  // the next player id
        {.table = "reports",
         .texts = {{"code", longest::kCode}, {"payload", kLongestReport}},
         .total = kReportsKept + 1},  // the newest is in before the oldest goes
    };
});

constexpr std::array kReportCodes{"ex",
                                  "giftUp",
                                  "levelup",
                                  "recordstepbystep",
                                  "dailyqueststatistic",
                                  "lotterytable",
                                  "defeattable",
                                  "chargingtable",
                                  "evt",
                                  "equip",
                                  "refit",
                                  "money",
                                  "fr",
                                  "pay",
                                  "login",
                                  "logout",
                                  "coupondrop",
                                  "couponuse"};

// Every column that names a registered player (each is checked against the players as its row is made).
constexpr std::array<std::pair<const char*, const char*>, 19> kPlayerColumns{
    {{"players", "uid"},
     {"saves", "UID"},
     {"parts", "uid"},
     {"accounts", "uid"},
     {"feedback", "uid"},
     {"orders", "player"},
     {"receipts", "player"},
     {"giftCodeUses", "userId"},
     {"socketGiftUses", "own"},
     {"cards", "uid"},
     {"friends", "a"},
     {"friends", "b"},
     {"asks", "asker"},
     {"asks", "asked"},
     {"gifts", "giver"},
     {"gifts", "taker"},
     {"welcomed", "uid"},
     {"bests", "uid"},
     {"competition_entries", "uid"}}};

struct Registration {
    std::string IMEI;
    JSON_FIELDS(IMEI)
};

}  // namespace

GameService::GameService(Database& database) : m_database(database) {
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, device TEXT, since TEXT, source TEXT "
        "DEFAULT '', at INTEGER)");
    // The players of a server that kept neither where nor when they registered are of no place, and as old
    // as this start.
    for (const char* column : {"source", "at"}) {
        if (!m_database.Run("SELECT 1 FROM pragma_table_info('players') WHERE name = ?", column).empty())
            continue;
        const bool isTime = column == std::string_view("at");
        m_database.Run(fmt::format("ALTER TABLE players ADD COLUMN {} {}", column,
                                   isTime ? "INTEGER" : "TEXT DEFAULT ''")
                           .c_str());
        if (isTime)
            m_database.Run("UPDATE players SET at = ?",
                           DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond);
    }
    // The next player id, which never goes back, so that an id whose player gave way goes to nobody else.
    // A server that did not keep it starts past every id that a table of its names.
    m_database.Run("CREATE TABLE IF NOT EXISTS player_ids (next INTEGER)");
    if (m_database.Run("SELECT 1 FROM player_ids").empty()) {
        int64_t highest = kLastUnusedUid;
        for (const auto& [table, column] : kPlayerColumns) {
            if (m_database.Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).empty())
                continue;
            const auto found = m_database.Run(
                fmt::format("SELECT ifnull(max(id), 0) AS id FROM (SELECT CAST(\"{}\" AS INTEGER) AS id "
                            "FROM main.\"{}\") WHERE id > ? AND id <= ?",
                            column, table)
                    .c_str(),
                kLastUnusedUid, kLastUid);
            highest = std::max<int64_t>(highest, found.at(0).at("id"));
        }
        m_database.Run("INSERT INTO player_ids VALUES (?)", highest + 1);
    }
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, code TEXT, payload TEXT,"
        " bytes INTEGER)");
    // The reports of a server that did not count their bytes are counted once.
    if (m_database.Run("SELECT 1 FROM pragma_table_info('reports') WHERE name = 'bytes'").empty()) {
        m_database.Run("ALTER TABLE reports ADD COLUMN bytes INTEGER");
        m_database.Run("UPDATE reports SET bytes = length(CAST(payload AS BLOB))");
    }
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS registrations (source TEXT, at INTEGER, household TEXT, site TEXT, "
        "provider "
        "TEXT)");
    // The day's registrations of an older server are counted in the households and sites of their places.
    if (m_database.Run("SELECT 1 FROM pragma_table_info('registrations') WHERE name = 'site'").empty()) {
        m_database.Run("ALTER TABLE registrations ADD COLUMN household TEXT");
        m_database.Run("ALTER TABLE registrations ADD COLUMN site TEXT");
        for (const JsonValue& row : m_database.Run("SELECT DISTINCT source FROM registrations")) {
            if (!row.contains("source") || !row.at("source").is_string()) continue;
            const std::string place = row.at("source").get<std::string>();
            const Households households = HouseholdsOf(place);
            m_database.Run("UPDATE registrations SET household = ?, site = ? WHERE source = ?",
                           households.home, households.site, place);
        }
    }
    // And in their providers', where an older server kept their sites alone.
    if (m_database.Run("SELECT 1 FROM pragma_table_info('registrations') WHERE name = 'provider'").empty()) {
        m_database.Run("ALTER TABLE registrations ADD COLUMN provider TEXT");
        for (const JsonValue& row : m_database.Run("SELECT DISTINCT source FROM registrations")) {
            if (!row.contains("source") || !row.at("source").is_string()) continue;
            const std::string place = row.at("source").get<std::string>();
            m_database.Run("UPDATE registrations SET provider = ? WHERE source = ?",
                           HouseholdsOf(place).provider, place);
        }
    }
    // Where each player that gave way registered from, where it comes back (Players.h).
    m_database.Run("CREATE TABLE IF NOT EXISTS player_homes (uid INTEGER PRIMARY KEY, source TEXT)");
}

std::string GameService::Answer(std::string_view body, const std::string& source) {
    const size_t equals = body.find('=');
    Require(equals != std::string_view::npos, "a request is its code, '=' and JSON");
    const std::string code(body.substr(0, equals));
    const std::string_view payload = body.substr(equals + 1);

    if (code == "gettime") return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
    if (code == "regv2") return Register(payload, source);
    Require(std::ranges::count(kReportCodes, code) > 0, "unknown request code");
    KeepReport(code, payload);
    return "ok";
}

// A device that registers again has lost its data, and is a new player. Ids are the game's whole numbers,
// each given once: the next that no player holds, and only once that would pass the last, the lowest free
// one (of a database whose older server gave the last). A database of an older server may hold ids beyond
// the last, which nobody can use; they move nothing.
std::string GameService::Register(std::string_view payload, const std::string& source) {
    const std::string device = ReadRequest<Registration>(payload).IMEI;
    // A game registers once, and again only when it has lost its data; each player may keep a cloud copy.
    const std::string place = PlaceOf(source);
    // The lowest id from `from` on that no player holds; past the last when there is none.
    const auto freeFrom = [&](int64_t from) -> int64_t {
        if (from > kLastUid || m_database.Run("SELECT uid FROM players WHERE uid = ?", from).empty())
            return from;
        return m_database
            .Run(
                "SELECT ifnull(min(uid), ?) + 1 AS next FROM players p WHERE uid >= ? AND uid < ? AND NOT "
                "EXISTS (SELECT 1 FROM players q WHERE q.uid = p.uid + 1)",
                kLastUid, from, kLastUid)
            .at(0)
            .at("next");
    };
    int64_t next = freeFrom(m_database.Run("SELECT next FROM player_ids").at(0).at("next"));
    if (next > kLastUid) next = freeFrom(kLastUnusedUid + 1);
    Require(next <= kLastUid, "no player id is left");
    m_database.Run("UPDATE player_ids SET next = ?", next + 1);
    try {
        EnterPlayer(m_database, next, device, place);
    } catch (const BoundError& refused) {
        // The day's registrations in all, or a place's, a household's or a site's share of them: the players
        // refused wait for the next day, so the operator reads it.
        m_refused.Say(refused.what(), "from " + place);
        refused.Said();
        throw;
    }
    return std::to_string(next);
}

FightReport FightReport::Read(std::string_view text) {
    const JsonValue json = ParseJson(text);
    Require(json.is_object() && json.contains("PlayerBase") && json.contains("List"),
            "a report of fights has its PlayerBase and its List");
    FightReport report;
    FromJson(json, report);
    return report;
}

// The latest reports, as many as both bounds leave: a count, and their bytes together.
void GameService::KeepReport(const std::string& code, std::string_view payload) {
    Require(payload.size() <= kLongestReport,
            fmt::format("a report is at most {} KB", kLongestReport / 1024));
    Require(ParseJson(payload).is_object(), "a report is a JSON object");
    // The competition ranks players by these, so one of another shape is refused as it comes.
    if (code == "fr") FightReport::Read(payload);
    m_database.Run("INSERT INTO reports (code, payload, bytes) VALUES (?, ?, ?)", code, payload,
                   static_cast<int64_t>(payload.size()));
    m_database.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?", kReportsKept);
    m_database.Run(
        "DELETE FROM reports WHERE id <= (SELECT max(id) FROM"
        " (SELECT id, sum(bytes) OVER (ORDER BY id DESC) AS kept FROM reports) WHERE kept > ?)",
        kMostReportBytes);
}

}  // namespace nv::standin
