#include "standin/server/Bounds.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// The bounds' own tables: what each owner added within a day, the bytes of each table that has a total in
// bytes, how many rows that may go each place holds, and the rows that a total counts of a table that
// counts not all, or that is slow to count.
constexpr const char* kLedger = "bound_ledger";
constexpr const char* kBytes = "bound_bytes";
constexpr const char* kPlaces = "bound_places";
constexpr const char* kRows = "bound_rows";

// How often the rows that have aged are looked for, and how many of the rows of the owner and place that
// hold most give way to a newcomer at once when a table is full (so that a crowd of newcomers does not
// look for them every time).
constexpr int64_t kAgeingEvery = 10 * 60;  // seconds
constexpr int64_t kGivingWayAtOnce = 256;

// Each figure is far above what a game sends, which is in docs/server.md beside it.

// Every service's declarations, as each registers its own.
std::vector<DeclaredBounds::Of>& Declared() {
    static std::vector<DeclaredBounds::Of> declared;
    return declared;
}

// The figures of the operator's machine within which a server can run at all: a few of today's days of
// registrations at the least, and no more than an integer of the configuration holds.
constexpr int kLeastPlayers = 1'000;
constexpr int kLeastOpenOrders = 10'000;
constexpr int kMostOfAFigure = 1'000'000'000;

// At the longest fields, as docs/server.md counts them: a player's save (its parts, 1 MB together), its
// receipts over all time (468 bytes each with their indexes), and its share of the rest; an open order some
// 300 bytes with its indexes.
constexpr int64_t kBytesOfAPlayer =
    kMostSaveBytes + (kMostReceiptsFromHome + kMostReceiptsElsewhere) * 468 + 16 * 1024;
constexpr int64_t kBytesOfAnOpenOrder = 300;

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// True when NEW's row replaces one that is there already.
std::string Replaces(const TableBound& bound) {
    if (bound.key.empty()) return "0";
    std::string match;
    for (const char* column : bound.key) {
        if (!match.empty()) match += " AND ";
        match += fmt::format("{0} IS NEW.{0}", Quoted(column));
    }
    return fmt::format("EXISTS (SELECT 1 FROM main.{} WHERE {})", Quoted(bound.table), match);
}

// `said`, when there is one, is a statement that runs before the refusal: the line of a table at its total.
void Trigger(Database& database, const std::string& name, const std::string& when, const std::string& table,
             const std::string& condition, const std::string& refusal, const std::string& said = "") {
    database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", Quoted(name)).c_str());
    database.Run(fmt::format("CREATE TEMP TRIGGER {} {} ON main.{} WHEN {} BEGIN {}SELECT RAISE(ABORT, "
                             "'bound: {}'); END",
                             Quoted(name), when, Quoted(table), condition, said, refusal)
                     .c_str());
}

// Says, once a minute at most (Database::OnFull), that a table is at its total: what the operator's figures
// set, whether its newcomer is then refused or others give way to it.
std::string AtItsTotal(const TableBound& bound) {
    return fmt::format("SELECT bound_full('{} is at its total of {} rows'); ", bound.table, bound.total);
}

// The players that registration gave, of whom the tables of what each player keeps hold their rows.
bool HasPlayers(Database& database) {
    return !database.Run("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'players'")
                .empty();
}

// The rows of the whole table: its total, or for a table of what each player keeps, as many as the players
// there are keep, where more (those who paid are not counted within the players' total).
std::string TotalOf(Database& database, const TableBound& bound) {
    if (bound.forEachPlayer <= 0 || !HasPlayers(database)) return std::to_string(bound.total);
    return fmt::format("max({}, {} * (SELECT count(*) FROM main.players))", bound.total, bound.forEachPlayer);
}

std::set<std::string> Columns(Database& database, const std::string& table, bool textOnly) {
    std::set<std::string> columns;
    for (const JsonValue& row : database.Run("SELECT name, type FROM pragma_table_info(?)", table)) {
        if (!textOnly || row.value("type", "") == "TEXT") columns.insert(row.at("name").get<std::string>());
    }
    return columns;
}

// A condition of the bounds on a row: on NEW's columns, or on those of the rows of the table.
std::string On(const char* condition, std::string_view row) {
    return condition ? fmt::format(fmt::runtime(condition), row) : std::string("0");
}

// The rows that the bounds of a day and of the whole table do not count: a player's own device's, or what a
// payment made (the rows of a table of payments that stay).
std::string Uncounted(const TableBound& bound, std::string_view row) {
    if (bound.paid) return fmt::format("NOT ({})", On(bound.ageable, row));
    return On(bound.ownRows, row);
}

bool CountsNotAll(const TableBound& bound) {
    return bound.ownRows || bound.paid;
}

// The rows that the table's total counts: all, which counting is quick; or those of no player's own device,
// or all of a table of millions, which a table of the bounds' own keeps as rows come and go, since a total
// is counted at every insert.
std::string Counted(const TableBound& bound) {
    if (!CountsNotAll(bound) && !bound.keepsCount)
        return fmt::format("(SELECT count(*) FROM main.{})", Quoted(bound.table));
    return fmt::format("ifnull((SELECT n FROM {} WHERE tbl = '{}'), 0)", kRows, bound.table);
}

// The rows that the total counts, kept as rows come, go and change: those of no player's own device, or all
// of a table that has no such.
void CountOthers(Database& database, const TableBound& bound) {
    const std::string table = Quoted(bound.table);
    database.Run(fmt::format("INSERT OR REPLACE INTO {} VALUES ('{}', (SELECT count(*) FROM main.{} WHERE "
                             "NOT ({})))",
                             kRows, bound.table, table, Uncounted(bound, ""))
                     .c_str());
    const auto other = [&](std::string_view row) { return fmt::format("(NOT ({}))", Uncounted(bound, row)); };
    const auto keep = [&](const char* kind, const char* event, const std::string& change) {
        const std::string name = Quoted(fmt::format("bound_{}_rows_{}", bound.table, kind));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER {} ON main.{} BEGIN UPDATE {} SET n = n {} "
                                 "WHERE tbl = '{}'; END",
                                 name, event, table, kRows, change, bound.table)
                         .c_str());
    };
    keep("added", "INSERT", "+ " + other("NEW."));
    keep("deleted", "DELETE", "- " + other("OLD."));
    keep("changed", "UPDATE", fmt::format("- {} + {}", other("OLD."), other("NEW.")));
}

// How many rows that may go each place holds, kept as rows come, go and change.
void CountPlaces(Database& database, const TableBound& bound, const std::string& place,
                 const std::string& ageable) {
    const std::string table = Quoted(bound.table);
    database.Run(fmt::format("DELETE FROM {} WHERE tbl = ?", kPlaces).c_str(), std::string(bound.table));
    database.Run(fmt::format("INSERT INTO {} SELECT '{}', {}, count(*) FROM main.{} WHERE {} GROUP BY 2",
                             kPlaces, bound.table, place, table, ageable)
                     .c_str());
    const auto rowPlace = [&](std::string_view row) {
        return fmt::format("ifnull({}{}, '')", row, Quoted(bound.place));
    };
    const std::string add =
        fmt::format("INSERT INTO {} VALUES ('{}', {}, 1) ON CONFLICT (tbl, place) DO UPDATE SET n = n + 1;",
                    kPlaces, bound.table, rowPlace("NEW."));
    const std::string remove = fmt::format(
        "UPDATE {0} SET n = n - 1 WHERE tbl = '{1}' AND place = {2}; DELETE FROM {0} WHERE tbl = '{1}' AND "
        "place = {2} AND n <= 0;",
        kPlaces, bound.table, rowPlace("OLD."));
    const std::string isNew = On(bound.ageable, "NEW.");
    const std::string wasOld = On(bound.ageable, "OLD.");
    const auto keep = [&](const char* kind, const char* event, const std::string& when,
                          const std::string& body) {
        const std::string name = Quoted(fmt::format("bound_{}_places_{}", bound.table, kind));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER {} ON main.{} WHEN {} BEGIN {} END", name,
                                 event, table, when, body)
                         .c_str());
    };
    keep("added", "INSERT", isNew, add);
    keep("deleted", "DELETE", wasOld, remove);
    keep("changed_from", "UPDATE", wasOld, remove);
    keep("changed_to", "UPDATE", isNew, add);
}

// A player on whom no row of another table rests: none that names it as its owner, but for those that may
// age. Of a table that keeps each owner's newest rows (the ids that a game holds for its next purchases),
// such a row keeps its owner while it is younger than `shelter`, and no longer, so that a place full of
// players who ordered once and went quiet takes newcomers again a day on. Each test is a seek of an index.
std::string Idle(Database& database, const TableBound& players, const std::vector<TableBound>& all) {
    std::string idle = "1";
    // The tables that hold young rows first, whose own most often end the look at a player.
    std::vector<const TableBound*> looked;
    for (const TableBound& bound : all)
        if (bound.keepNewest > 0) looked.push_back(&bound);
    for (const TableBound& bound : all)
        if (bound.keepNewest <= 0) looked.push_back(&bound);
    for (const TableBound* of : looked) {
        const TableBound& bound = *of;
        if (&bound == &players || std::string_view(bound.ownerName) != "player") continue;
        const auto type = database.Run("SELECT type FROM pragma_table_info(?) WHERE name = ?",
                                       std::string(bound.table), std::string(bound.owner));
        if (type.empty()) continue;  // a table that this server does not keep
        // Compared as its own column is, so that its index finds it.
        const std::string uid =
            type.front().value("type", "") == "TEXT"
                ? fmt::format("CAST({}.{} AS TEXT)", Quoted(players.table), Quoted(players.key.front()))
                : fmt::format("{}.{}", Quoted(players.table), Quoted(players.key.front()));
        // A young row first, which most often ends the look at a player who holds such rows; and the rows
        // that keep their owner for good are indexed apart, so that a player's many that may go are not read.
        if (bound.keepNewest > 0) {
            idle += fmt::format(
                " AND NOT EXISTS (SELECT 1 FROM main.{} AS x WHERE x.{} = {} AND x.{} > "
                "bound_now() - {})",
                Quoted(bound.table), Quoted(bound.owner), uid, Quoted(bound.stamp), bound.shelter);
            database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({}, {})",
                                     Quoted(fmt::format("bound_{}_owner_stamp", bound.table)),
                                     Quoted(bound.table), Quoted(bound.owner), Quoted(bound.stamp))
                             .c_str());
            database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({}) WHERE NOT ({})",
                                     Quoted(fmt::format("bound_{}_owner_kept", bound.table)),
                                     Quoted(bound.table), Quoted(bound.owner), On(bound.ageable, ""))
                             .c_str());
        }
        idle += fmt::format(" AND NOT EXISTS (SELECT 1 FROM main.{} AS x WHERE x.{} = {} AND NOT ({}))",
                            Quoted(bound.table), Quoted(bound.owner), uid, On(bound.ageable, "x."));
    }
    for (const TableBound& bound : all) {
        if (!bound.player || database
                                 .Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?",
                                      std::string(bound.table), std::string(bound.player))
                                 .empty())
            continue;
        idle += fmt::format(" AND NOT EXISTS (SELECT 1 FROM main.{} AS x WHERE x.{} = {}.{})",
                            Quoted(bound.table), Quoted(bound.player), Quoted(players.table),
                            Quoted(players.key.front()));
    }
    return idle;
}

// A player that gives way takes with it the rows that name it and may go (its orders never paid, its
// feedback), so that none is left of it.
void GoWithThePlayer(Database& database, const TableBound& players, const std::vector<TableBound>& all) {
    std::string body;
    for (const TableBound& bound : all) {
        if (&bound == &players || !bound.ageable || std::string_view(bound.ownerName) != "player") continue;
        const auto type = database.Run("SELECT type FROM pragma_table_info(?) WHERE name = ?",
                                       std::string(bound.table), std::string(bound.owner));
        if (type.empty()) continue;
        const std::string uid = type.front().value("type", "") == "TEXT"
                                    ? fmt::format("CAST(OLD.{} AS TEXT)", Quoted(players.key.front()))
                                    : fmt::format("OLD.{}", Quoted(players.key.front()));
        body += fmt::format("DELETE FROM {} WHERE {} = {} AND ({}); ", Quoted(bound.table),
                            Quoted(bound.owner), uid, On(bound.ageable, ""));
    }
    if (players.leavesPlaceIn) {
        // The newest ids' places are kept, so an id that gives way again is the newest.
        const TableBound& places = *std::ranges::find_if(all, [&](const TableBound& bound) {
            return std::string_view(bound.table) == players.leavesPlaceIn;
        });
        const std::string kept = Quoted(places.table);
        const std::string id = Quoted(players.key.front());
        const std::string place = Quoted(players.owner);
        body += fmt::format(
            "DELETE FROM {0} WHERE {1} IN (SELECT {1} FROM main.{0} WHERE {1} IS NOT OLD.{1} ORDER BY {1} "
            "LIMIT max(0, {2} - {3} + 1)); INSERT OR REPLACE INTO {0} ({1}, {4}) SELECT OLD.{1}, OLD.{4} "
            "WHERE ifnull(OLD.{4}, '') != ''; ",
            kept, id, Counted(places), places.total, place);
    }
    const std::string name = Quoted(fmt::format("bound_{}_gone", players.table));
    database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
    if (body.empty()) return;
    database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER DELETE ON main.{} BEGIN {}END", name,
                             Quoted(players.table), body)
                     .c_str());
}

// Whether a payment rests on the player `uid` (an expression): a row of a table of payments that stays names
// it. `besides`, when given, is the table whose NEW row is not to count (the one that a trigger adds). Each
// is a seek of the index of the rows that stay.
std::string PaidOf(const std::string& uid, const std::vector<TableBound>& all, const char* besides) {
    std::string paid;
    for (const TableBound& bound : all) {
        if (!bound.paid || std::string_view(bound.ownerName) != "player") continue;
        const std::string other =
            besides && std::string_view(besides) == bound.table ? " AND x.rowid IS NOT NEW.rowid" : "";
        paid += fmt::format("{}EXISTS (SELECT 1 FROM main.{} AS x WHERE x.{} = {} AND NOT ({}){})",
                            paid.empty() ? "" : " OR ", Quoted(bound.table), Quoted(bound.owner), uid,
                            On(bound.ageable, "x."), other);
    }
    return paid.empty() ? std::string("0") : "(" + paid + ")";
}

// The tables of payments whose rows name a player, of those that this database holds.
std::vector<TableBound> PaymentsHeld(Database& database, const std::vector<TableBound>& all) {
    std::vector<TableBound> held;
    for (const TableBound& bound : all) {
        if (bound.paid && std::string_view(bound.ownerName) == "player" &&
            !database
                 .Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", std::string(bound.table),
                      std::string(bound.owner))
                 .empty())
            held.push_back(bound);
    }
    return held;
}

// The players on whom a payment rests, counted apart from the players' total as payments and players come and
// go, in a row of the bounds' own (`players paid`): what a player paid for is never refused for want of room,
// nor its player given way. Counted anew at each start, as an older server did not keep it.
std::string CountPayers(Database& database, const TableBound& players, const std::vector<TableBound>& all) {
    const std::string counter = fmt::format("{} paid", players.table);
    const std::string uid = Quoted(players.key.front());
    const std::vector<TableBound> kept = PaymentsHeld(database, all);
    database.Run(
        fmt::format("INSERT OR REPLACE INTO {} VALUES ('{}', (SELECT count(*) FROM main.{} AS p WHERE {}))",
                    kRows, counter, Quoted(players.table), PaidOf("p." + uid, kept, nullptr))
            .c_str());
    const auto keep = [&](const std::string& kind, const std::string& event, const std::string& on,
                          const std::string& when, const char* change) {
        const std::string name = Quoted(fmt::format("bound_{}_paid_{}", players.table, kind));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
        database.Run(
            fmt::format("CREATE TEMP TRIGGER {} AFTER {} ON main.{} WHEN {} BEGIN UPDATE {} SET n = n {} "
                        "WHERE tbl = '{}'; END",
                        name, event, Quoted(on), when, kRows, change, counter)
                .c_str());
    };
    if (kept.empty()) return fmt::format("ifnull((SELECT n FROM {} WHERE tbl = '{}'), 0)", kRows, counter);
    keep("added", "INSERT", players.table, PaidOf("NEW." + uid, kept, nullptr), "+ 1");
    keep("gone", "DELETE", players.table, PaidOf("OLD." + uid, kept, nullptr), "- 1");
    for (const TableBound& bound : kept) {
        const std::string owner = Quoted(bound.owner);
        const auto isPlayer = [&](std::string_view row) {
            return fmt::format("EXISTS (SELECT 1 FROM main.{} WHERE {} = {}{})", Quoted(players.table), uid,
                               row, owner);
        };
        const auto stays = [&](std::string_view row) {
            return fmt::format("NOT ({})", On(bound.ageable, row));
        };
        // A row that stays, the first of its player's: its player is one more who paid. One that no longer
        // stays, or goes, that was its player's last: one fewer.
        const std::string first = fmt::format("{} AND NOT {} AND {}", stays("NEW."),
                                              PaidOf("NEW." + owner, kept, bound.table), isPlayer("NEW."));
        const std::string last = fmt::format("{} AND NOT {} AND {}", stays("OLD."),
                                             PaidOf("OLD." + owner, kept, nullptr), isPlayer("OLD."));
        keep(fmt::format("{}_added", bound.table), "INSERT", bound.table, first, "+ 1");
        keep(fmt::format("{}_deleted", bound.table), "DELETE", bound.table, last, "- 1");
        keep(fmt::format("{}_made", bound.table), "UPDATE", bound.table,
             fmt::format("{} AND NOT ({} AND OLD.{} IS NEW.{})", first, stays("OLD."), owner, owner), "+ 1");
        keep(fmt::format("{}_unmade", bound.table), "UPDATE", bound.table,
             fmt::format("{} AND NOT ({} AND OLD.{} IS NEW.{})", last, stays("NEW."), owner, owner), "- 1");
    }
    return fmt::format("ifnull((SELECT n FROM {} WHERE tbl = '{}'), 0)", kRows, counter);
}

// The rows that have aged go, and when the table is full, some of the rows that may go give way, oldest
// first: at most half of what the place that holds most of them holds beyond the newcomer's place, so that
// their newest stay. A place within its share (the rows that may go, over the places that hold such rows,
// the newcomer's counted) keeps each owner's newest keepNewest rows and those younger than `shelter`; one
// beyond its share gives way its others first, then its young, then its newest. Only then is a newcomer
// refused. Who gives way is worked out only when the table is full.
void InstallAgeing(Database& database, const TableBound& bound, const std::string& adds,
                   const std::vector<TableBound>& all) {
    const std::string table = Quoted(bound.table);
    const std::string owner = Quoted(bound.owner);
    const std::string place = bound.place ? fmt::format("ifnull({}, '')", Quoted(bound.place)) : "''";
    const std::string newPlace = bound.place ? fmt::format("ifnull(NEW.{}, '')", Quoted(bound.place)) : "''";
    const std::string ageable = bound.agesWhenIdle ? Idle(database, bound, all) : On(bound.ageable, "");
    const std::string stamp = Quoted(bound.stamp);
    const std::string marker = fmt::format("'{} aged'", bound.table);
    const std::string aged = fmt::format(
        "NOT EXISTS (SELECT 1 FROM {} WHERE tbl = {} AND at > bound_now() - {} AND at <= "
        "bound_now())",
        kLedger, marker, kAgeingEvery);
    // A sweep looks only at the rows older than keepSeconds (by the index of their time), each against the
    // newer rows of its owner at its place, as far as the newest kept: one that finds nothing to go costs
    // next to nothing, however many young rows the table holds, and holds up no request.
    const auto placeOf = [&](std::string_view row) {
        return bound.place ? fmt::format("ifnull({}{}, '')", row, Quoted(bound.place)) : std::string("''");
    };
    const std::string sweep = fmt::format(
        "DELETE FROM {0} WHERE rowid IN (SELECT o.rowid FROM main.{0} AS o WHERE o.{1} <= bound_now() - {2} "
        "AND ({3}) AND (SELECT count(*) FROM (SELECT 1 FROM main.{0} AS x WHERE x.{4} IS o.{4} AND {5} = {6} "
        "AND ({7}) AND (x.{1} > o.{1} OR (x.{1} = o.{1} AND x.rowid > o.rowid)) LIMIT {8})) >= {8}); "
        "INSERT INTO {9} VALUES ({10}, NULL, bound_now()); ",
        table, stamp, bound.keepSeconds, On(bound.ageable, "o."), owner, placeOf("x."), placeOf("o."),
        On(bound.ageable, "x."), bound.keepNewest, kLedger, marker);
    const std::string payers = bound.agesWhenIdle ? CountPayers(database, bound, all) : std::string("0");
    const std::string full = fmt::format("{} AND {} - {} >= {}", adds, Counted(bound), payers, bound.total);
    std::string giveWay;
    if (bound.agesWhenIdle) {
        GoWithThePlayer(database, bound, all);
        // The players' rows may age as the rows of other tables go, so they are counted here: each player is
        // its own place's.
        const std::string heaviest = fmt::format(
            "SELECT {0} AS o, count(*) AS c FROM main.{1} WHERE {2} GROUP BY 1 ORDER BY 2 DESC LIMIT 1",
            owner, table, ageable);
        const std::string newcomers =
            fmt::format("SELECT count(*) FROM main.{0} WHERE {1} AND {2} IS NEW.{2}", table, ageable, owner);
        giveWay = fmt::format(
            "DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM main.{0} WHERE ({1}) AND {2} = (SELECT o FROM "
            "({3})) ORDER BY {4}, rowid LIMIT max(0, min({5}, ifnull((SELECT c FROM ({3})) - ({6}), 0) / "
            "2))); ",
            table, ageable, owner, heaviest, stamp, kGivingWayAtOnce, newcomers);
    } else {
        CountPlaces(database, bound, place, ageable);
        const std::string heaviest =
            fmt::format("SELECT place AS p, n AS c FROM {} WHERE tbl = '{}' ORDER BY n DESC LIMIT 1", kPlaces,
                        bound.table);
        const std::string newcomers = fmt::format(
            "ifnull((SELECT n FROM {} WHERE tbl = '{}' AND place = {}), 0)", kPlaces, bound.table, newPlace);
        // What may go is shared out, not the table: paid rows hold room that no place can give.
        const std::string share = fmt::format(
            "(SELECT ifnull(sum(n), 0) FROM {0} WHERE tbl = '{1}') / ((SELECT count(*) FROM {0} WHERE tbl = "
            "'{1}' AND place IS NOT {2}) + 1)",
            kPlaces, bound.table, newPlace);
        const std::string newest = fmt::format("k <= {}", bound.keepNewest);
        const std::string young = fmt::format("s > bound_now() - {}", bound.shelter);
        // The rows of the place that holds most are found by the index of the place's column as it is, so
        // that no more than that place's rows are read, under the server's lock: compared as the place is
        // counted (no place for none), the whole table would be read at each insert while it is full.
        const std::string ofHeaviest =
            bound.place
                ? fmt::format("({0} = (SELECT p FROM ({1})) OR ({0} IS NULL AND (SELECT p FROM ({1})) = ''))",
                              Quoted(bound.place), heaviest)
                : std::string("1");
        giveWay = fmt::format(
            "DELETE FROM {0} WHERE rowid IN (SELECT r FROM (SELECT rowid AS r, {1} AS s, row_number() OVER "
            "(PARTITION BY +{2} ORDER BY {1} DESC, rowid DESC) AS k FROM main.{0} WHERE ({3}) AND {4}) "
            "WHERE NOT ({6} OR {7}) OR ifnull((SELECT c FROM ({5})), 0) > {8} ORDER BY {6}, "
            "{7}, "
            "s, r LIMIT max(0, min({9}, ifnull((SELECT c FROM ({5})) - ({10}), 0) / 2))); ",
            table, stamp, owner, ageable, ofHeaviest, heaviest, newest, young, share, kGivingWayAtOnce,
            newcomers);
    }
    // A newcomer whose place holds its most: the oldest of that place on whom nothing rests gives way.
    if (bound.agesWhenIdle && bound.perOwner > 0) {
        const std::string placeFull = fmt::format(
            "{} AND (SELECT count(*) FROM main.{} AS p WHERE p.{} IS NEW.{} AND NOT {}) >= {}", adds, table,
            owner, owner,
            PaidOf(fmt::format("p.{}", Quoted(bound.key.front())), PaymentsHeld(database, all), nullptr),
            bound.perOwner);
        const std::string ownerName = Quoted(fmt::format("bound_{}_owner", bound.table));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", ownerName).c_str());
        database.Run(
            fmt::format(
                "CREATE TEMP TRIGGER {0} BEFORE INSERT ON main.{1} WHEN {2} BEGIN DELETE FROM {1} WHERE "
                "rowid IN (SELECT rowid FROM main.{1} WHERE {3} IS NEW.{3} AND ({4}) ORDER BY {5}, rowid "
                "LIMIT 1); SELECT RAISE(ABORT, 'bound: {6} holds at most {7} rows of one {8}') WHERE {2}; "
                "END",
                ownerName, table, placeFull, owner, ageable, stamp, bound.table, bound.perOwner,
                bound.ownerName)
                .c_str());
    }
    // One trigger before each insert, since the order in which several would run is not known: some give
    // way, and only then is a newcomer refused.
    const std::string name = Quoted(fmt::format("bound_{}_total", bound.table));
    database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
    database.Run(
        fmt::format("CREATE TEMP TRIGGER {} BEFORE INSERT ON main.{} WHEN NOT ({}) AND {} BEGIN {}{}SELECT "
                    "RAISE(ABORT, 'bound: {} holds at most {} rows') WHERE {}; END",
                    name, table, Uncounted(bound, "NEW."), full, AtItsTotal(bound), giveWay, bound.table,
                    bound.total, full)
            .c_str());
    if (bound.place) {
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({}, {}, {})",
                                 Quoted(fmt::format("bound_{}_place_owner", bound.table)), table,
                                 Quoted(bound.place), owner, stamp)
                         .c_str());
    }
    // The rows that have aged are looked for after an insert, now and then.
    if (bound.keepSeconds > 0) {
        const std::string ageing = Quoted(fmt::format("bound_{}_ageing", bound.table));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", ageing).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER INSERT ON main.{} WHEN {} BEGIN {} END",
                                 ageing, table, aged, sweep)
                         .c_str());
    }
    database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                             Quoted(fmt::format("bound_{}_stamp", bound.table)), table, stamp)
                     .c_str());
}

// One owner's bytes, and the whole table's, which a table of the bounds' own keeps as rows come and go.
void InstallBytes(Database& database, const TableBound& bound) {
    const std::string table = Quoted(bound.table);
    const std::string sized = Quoted(bound.sized);
    const auto length = [&](std::string_view row) {
        return fmt::format("ifnull(length(CAST({}{} AS BLOB)), 0)", row, sized);
    };
    database.Run(
        fmt::format("INSERT OR REPLACE INTO {} VALUES ('{}', (SELECT ifnull(sum({}), 0) FROM main.{}))",
                    kBytes, bound.table, length(""), table)
            .c_str());
    const std::string held = fmt::format("(SELECT bytes FROM {} WHERE tbl = '{}')", kBytes, bound.table);
    // A text longer than its field's bound is refused as such, whichever trigger runs first.
    const auto field = std::ranges::find_if(
        bound.texts, [&](const FieldBound& text) { return std::string_view(text.column) == bound.sized; });
    const std::string within = field == bound.texts.end()
                                   ? std::string()
                                   : fmt::format("{} <= {} AND ", length("NEW."), field->longest);
    std::string match;
    for (const char* column : bound.key) {
        if (!match.empty()) match += " AND ";
        match += fmt::format("{0} IS NEW.{0}", Quoted(column));
    }
    const std::string sameRow = match.empty() ? std::string("0") : match;
    const std::string ownerBytes =
        fmt::format("(SELECT ifnull(sum({}), 0) FROM main.{} WHERE {} IS NEW.{} AND NOT ({}))", length(""),
                    table, Quoted(bound.owner), Quoted(bound.owner), sameRow);
    const std::string ownerBytesUpdating =
        fmt::format("(SELECT ifnull(sum({}), 0) FROM main.{} WHERE {} IS NEW.{} AND rowid IS NOT OLD.rowid)",
                    length(""), table, Quoted(bound.owner), Quoted(bound.owner));
    const std::string replacedBytes =
        fmt::format("(SELECT ifnull(sum({}), 0) FROM main.{} WHERE {})", length(""), table, sameRow);
    const std::string ownerRefusal =
        fmt::format("{} holds at most {} bytes of one {}", bound.table, bound.perOwnerBytes, bound.ownerName);
    const std::string totalRefusal = fmt::format("{} holds at most {} bytes", bound.table, bound.totalBytes);
    const std::string totalBytes = bound.forEachPlayer > 0 && HasPlayers(database)
                                       ? fmt::format("max({}, {} * (SELECT count(*) FROM main.players))",
                                                     bound.totalBytes, bound.perOwnerBytes)
                                       : std::to_string(bound.totalBytes);
    Trigger(database, fmt::format("bound_{}_owner_bytes_insert", bound.table), "BEFORE INSERT", bound.table,
            fmt::format("{}{} + {} > {}", within, ownerBytes, length("NEW."), bound.perOwnerBytes),
            ownerRefusal);
    Trigger(database, fmt::format("bound_{}_owner_bytes_update", bound.table),
            fmt::format("BEFORE UPDATE OF {}", sized), bound.table,
            fmt::format("{}{} + {} > {}", within, ownerBytesUpdating, length("NEW."), bound.perOwnerBytes),
            ownerRefusal);
    Trigger(database, fmt::format("bound_{}_bytes_insert", bound.table), "BEFORE INSERT", bound.table,
            fmt::format("{}{} - {} + {} > {}", within, held, replacedBytes, length("NEW."), totalBytes),
            totalRefusal);
    Trigger(database, fmt::format("bound_{}_bytes_update", bound.table),
            fmt::format("BEFORE UPDATE OF {}", sized), bound.table,
            fmt::format("{}{} - {} + {} > {}", within, held, length("OLD."), length("NEW."), totalBytes),
            totalRefusal);
    const auto keepCount = [&](const char* kind, const std::string& event, const std::string& change) {
        const std::string name = Quoted(fmt::format("bound_{}_bytes_{}", bound.table, kind));
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
        database.Run(
            fmt::format("CREATE TEMP TRIGGER {} AFTER {} ON main.{} BEGIN UPDATE {} SET bytes = bytes "
                        "{} WHERE tbl = '{}'; END",
                        name, event, table, kBytes, change, bound.table)
                .c_str());
    };
    keepCount("added", "INSERT", "+ " + length("NEW."));
    keepCount("deleted", "DELETE", "- " + length("OLD."));
    keepCount("changed", fmt::format("UPDATE OF {}", sized),
              fmt::format("- {} + {}", length("OLD."), length("NEW.")));
}

void Install(Database& database, const TableBound& bound, const std::vector<TableBound>& all) {
    const std::string table = bound.table;
    const std::set<std::string> columns = Columns(database, table, false);
    const std::set<std::string> texts = Columns(database, table, true);
    for (const std::string& column : texts) {
        if (std::ranges::none_of(bound.texts,
                                 [&](const FieldBound& field) { return field.column == column; }))
            throw std::logic_error(fmt::format("the text {}.{} has no bound", table, column));
    }
    const auto check = [&](const char* column) {
        if (column && !columns.contains(column))
            throw std::logic_error(fmt::format("the bounds of {} name {}, which it has not", table, column));
    };
    for (const char* column : bound.key) check(column);
    for (const char* column : {bound.owner, bound.place, bound.stamp, bound.sized, bound.player})
        check(column);
    if ((bound.ageable || bound.agesWhenIdle || bound.sized) && !bound.owner)
        throw std::logic_error(fmt::format("the bounds of {} share it out among no owners", table));
    if (bound.home && (!bound.place || !bound.owner || bound.perOwner <= 0 || bound.perOwnerElsewhere <= 0))
        throw std::logic_error(fmt::format("the bounds of {} count rows of no place apart", table));
    if ((bound.ageable || bound.agesWhenIdle) && !bound.stamp)
        throw std::logic_error(fmt::format("the bounds of {} age rows that have no time", table));

    if (bound.sized) InstallBytes(database, bound);
    if (CountsNotAll(bound) || bound.keepsCount) CountOthers(database, bound);
    for (const FieldBound& field : bound.texts) {
        check(field.column);
        const std::string refusal =
            fmt::format("{}.{} is at most {} bytes", table, field.column, field.longest);
        const std::string longer =
            fmt::format("length(CAST(NEW.{} AS BLOB)) > {}", Quoted(field.column), field.longest);
        Trigger(database, fmt::format("bound_{}_{}_insert", table, field.column), "BEFORE INSERT", table,
                longer, refusal);
        Trigger(database, fmt::format("bound_{}_{}_update", table, field.column),
                fmt::format("BEFORE UPDATE OF {}", Quoted(field.column)), table, longer, refusal);
    }

    // What a payment brings (Database::ForAPayment) adds rows that no bound of their count refuses.
    const std::string adds = "bound_counts() AND NOT " + Replaces(bound);
    const std::string ownerOf = bound.owner ? fmt::format("NEW.{}", Quoted(bound.owner)) : "NULL";
    // What one owner added within a day is counted at each of its places apart.
    const std::string ledgerOwner =
        bound.place ? fmt::format("{} || ' at ' || ifnull(NEW.{}, '')", ownerOf, Quoted(bound.place))
                    : ownerOf;
    const std::string counted =
        bound.ownersFrom > 0 ? fmt::format(" AND {} >= {}", ownerOf, bound.ownersFrom) : std::string();
    const std::string others = fmt::format(" AND NOT ({})", Uncounted(bound, "NEW."));
    const std::string today = fmt::format("bound_now() - {}", kSecondsADay);
    if (bound.ageable || bound.agesWhenIdle) {
        InstallAgeing(database, bound, adds, all);
    } else {
        Trigger(database, fmt::format("bound_{}_total", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND {} >= {}", adds, others, Counted(bound), TotalOf(database, bound)),
                fmt::format("{} holds at most {} rows", table, bound.total), AtItsTotal(bound));
    }
    if (bound.owner && bound.perOwner > 0 && !bound.agesWhenIdle && !bound.home) {
        Trigger(database, fmt::format("bound_{}_owner", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE {} IS {}) >= {}", adds, counted,
                            Quoted(table), Quoted(bound.owner), ownerOf, bound.perOwner),
                fmt::format("{} holds at most {} rows of one {}", table, bound.perOwner, bound.ownerName));
    }
    if (bound.home) {
        // The owner's rows of its own place, and those of all others; the index of the owner and its places
        // finds either.
        const std::string home = fmt::format(fmt::runtime(bound.home), ownerOf);
        const std::string place = Quoted(bound.place);
        const auto within = [&](const char* kind, const char* is, int64_t most, const char* where) {
            Trigger(
                database, fmt::format("bound_{}_owner{}", table, kind), "BEFORE INSERT", table,
                fmt::format("{}{} AND NEW.{} {} {} AND (SELECT count(*) FROM main.{} WHERE {} IS {} AND {} "
                            "{} {}) >= {}",
                            adds, counted, place, is, home, Quoted(table), Quoted(bound.owner), ownerOf,
                            place, is, home, most),
                fmt::format("{} holds at most {} rows of one {} from {}", table, most, bound.ownerName,
                            where));
        };
        within("", "IS", bound.perOwner, "its own place");
        within("_elsewhere", "IS NOT", bound.perOwnerElsewhere, "other places");
    }
    if (bound.player && bound.perPlayer > 0) {
        const std::string player = Quoted(bound.player);
        Trigger(
            database, fmt::format("bound_{}_player", table), "BEFORE INSERT", table,
            fmt::format("{} AND ifnull(NEW.{}, 0) != 0 AND (SELECT count(*) FROM main.{} WHERE {} IS NEW.{}) "
                        ">= {}",
                        adds, player, Quoted(table), player, player, bound.perPlayer),
            fmt::format("{} holds at most {} rows of one player", table, bound.perPlayer));
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                                 Quoted(fmt::format("bound_{}_player", table)), Quoted(table), player)
                         .c_str());
    }
    const std::string atOnePlace = bound.place ? " at one place" : "";
    if (bound.owner && bound.perOwnerADay > 0) {
        Trigger(
            database, fmt::format("bound_{}_owner_day", table), "BEFORE INSERT", table,
            fmt::format("{}{}{} AND (SELECT count(*) FROM main.{} WHERE tbl = '{}' AND owner IS {} AND at > "
                        "{}) >= {}",
                        adds, counted, others, kLedger, table, ledgerOwner, today, bound.perOwnerADay),
            fmt::format("{} takes at most {} rows from one {}{} within a day", table, bound.perOwnerADay,
                        bound.ownerName, atOnePlace));
    }
    if (bound.totalADay > 0) {
        Trigger(database, fmt::format("bound_{}_day", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE tbl = '{}' AND at > {}) >= {}",
                            adds, others, kLedger, table, today, bound.totalADay),
                fmt::format("{} takes at most {} rows within a day", table, bound.totalADay));
    }
    if (bound.owner && bound.openADay > 0) {
        Trigger(database, fmt::format("bound_{}_share", table), "BEFORE INSERT", table,
                fmt::format(
                    "{0}{1}{2} AND (SELECT count(*) FROM main.{3} WHERE tbl = '{4}' AND at > {5}) >= {6} AND "
                    "EXISTS (SELECT 1 FROM main.{3} WHERE tbl = '{4}' AND owner IS {7} AND at > {5})",
                    adds, counted, others, kLedger, table, today, bound.openADay, ledgerOwner),
                fmt::format("{} takes one row from one {}{} within a day once {} rows are taken", table,
                            bound.ownerName, atOnePlace, bound.openADay));
    }
    // Each network is refused by its own words only where the place, and each smaller network, would not be.
    const auto heldBy = [&](const char* column) {
        return fmt::format("(SELECT count(*) FROM main.{0} WHERE {1} IS NEW.{1})", Quoted(table),
                           Quoted(column));
    };
    std::string withinADay = bound.owner && bound.perOwnerADay > 0
                                 ? fmt::format(" AND {} < {}", heldBy(bound.owner), bound.perOwnerADay)
                                 : std::string();
    std::string withinTheShare =
        bound.owner ? fmt::format(" AND {} = 0", heldBy(bound.owner)) : std::string();
    for (const NetworkShare& network : bound.networks) {
        check(network.column);
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                                 Quoted(fmt::format("bound_{}_{}", table, network.column)), Quoted(table),
                                 Quoted(network.column))
                         .c_str());
        const std::string held = heldBy(network.column);
        Trigger(database, fmt::format("bound_{}_{}_day", table, network.column), "BEFORE INSERT", table,
                fmt::format("{}{} AND {} >= {}{}", adds, others, held, network.perADay, withinADay),
                fmt::format("{} takes at most {} rows from one {} within a day", table, network.perADay,
                            network.name));
        if (bound.openADay > 0)
            Trigger(
                database, fmt::format("bound_{}_{}_share", table, network.column), "BEFORE INSERT", table,
                fmt::format("{0}{1} AND (SELECT count(*) FROM main.{2} WHERE tbl = '{3}' AND at > {4}) >= "
                            "{5} AND {6} > 0{7}",
                            adds, others, kLedger, table, today, bound.openADay, held, withinTheShare),
                fmt::format("{} takes one row from one {} within a day once {} rows are taken", table,
                            network.name, bound.openADay));
        withinADay += fmt::format(" AND {} < {}", held, network.perADay);
        withinTheShare += fmt::format(" AND {} = 0", held);
    }
    if (bound.perOwnerADay > 0 || bound.totalADay > 0) {
        // What each owner added is counted for a day; a calendar moved back leaves nothing of its future.
        const std::string name = fmt::format("bound_{}_ledger", table);
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", Quoted(name)).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER INSERT ON main.{} WHEN NOT ({}) BEGIN "
                                 "DELETE FROM {} WHERE at <= {} OR at > bound_now(); "
                                 "INSERT INTO {} VALUES ('{}', {}, bound_now()); END",
                                 Quoted(name), Quoted(table), Uncounted(bound, "NEW."), kLedger, today,
                                 kLedger, table, ledgerOwner)
                         .c_str());
    }
    if (bound.owner) {
        const std::string grouped = bound.place
                                        ? fmt::format("{}, {}", Quoted(bound.owner), Quoted(bound.place))
                                        : Quoted(bound.owner);
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                                 Quoted(fmt::format("bound_{}_owner", table)), Quoted(table), grouped)
                         .c_str());
    }
}

// An older server's database names IPv6 places by single addresses, where a place is now its /64: they are
// named so once, with the days' counts of the bounds' ledger, so that the rows of one /64 count as one
// place's and a player's home is where its game now comes from. What one /64 held of several such places is
// then one place's, and past its bounds it adds no more until rows go, as any place that holds too much.
constexpr int kPlacesOfIPv6ByTheirNetwork = 1;  // the database's version from which they are so named

std::string NetworkOfOwner(const std::string& owner) {
    // The owner of a day's count of a table counted at each place: "100001 at 2001:db8::5".
    const size_t at = owner.rfind(" at ");
    return at == std::string::npos ? NetworkOf(owner)
                                   : owner.substr(0, at + 4) + NetworkOf(owner.substr(at + 4));
}

// On a large database this takes seconds (150,000 orders of as many addresses, 1.2 s) before the server
// listens, so it says what it does as it begins and as it ends; a new database, or one that holds no such
// place, is named so without a word.
void NamePlacesOfIPv6ByTheirNetwork(Database& database, const std::vector<TableBound>& all) {
    if (database.Version() >= kPlacesOfIPv6ByTheirNetwork) return;
    std::vector<std::pair<std::string, std::string>> columns{{kLedger, "owner"}};
    for (const TableBound& bound : all) {
        if (bound.place) columns.emplace_back(bound.table, bound.place);
        if (bound.owner && std::string_view(bound.ownerName) == "place")
            columns.emplace_back(bound.table, bound.owner);
        if (bound.leavesPlaceIn) columns.emplace_back(bound.leavesPlaceIn, bound.owner);
    }
    // The columns that name such places, and the addresses that each names.
    std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::string>>> named;
    std::set<std::string> addresses;
    for (const auto& [table, column] : columns) {
        if (database.Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).empty())
            continue;
        const std::string select = fmt::format(
            "SELECT DISTINCT {0} AS a FROM main.{1} WHERE typeof({0}) = 'text' AND {0} LIKE '%:%' AND "
            "{0} NOT LIKE '%/64'",
            Quoted(column), Quoted(table));
        std::vector<std::string> found;
        for (const JsonValue& row : database.Run(select.c_str())) {
            found.push_back(row.at("a").get<std::string>());
            addresses.insert(found.back().substr(found.back().rfind(' ') + 1));  // of a ledger's owner too
        }
        if (!found.empty()) named.push_back({{table, column}, std::move(found)});
    }
    if (!named.empty()) {
        Log::Info(
            "server: this database names places of IPv6 by {} single addresses, as an older server kept "
            "them: "
            "naming each by its /64, once, before the server listens",
            addresses.size());
    }
    const auto began = std::chrono::steady_clock::now();
    database.Run("CREATE TEMP TABLE bound_networks (address TEXT PRIMARY KEY, network TEXT)");
    int64_t rows = 0;
    std::set<std::string> networks;
    for (const auto& [where, found] : named) {
        const auto& [table, column] = where;
        for (const std::string& address : found) {
            const std::string network = table == kLedger ? NetworkOfOwner(address) : NetworkOf(address);
            if (network == address) continue;
            networks.insert(table == kLedger ? NetworkOf(address.substr(address.rfind(' ') + 1)) : network);
            database.Run("INSERT OR IGNORE INTO temp.bound_networks VALUES (?, ?)", address, network);
        }
        database.Run(fmt::format("UPDATE main.{1} SET {0} = (SELECT network FROM temp.bound_networks WHERE "
                                 "address = {0}) WHERE {0} IN (SELECT address FROM temp.bound_networks)",
                                 Quoted(column), Quoted(table))
                         .c_str());
        rows += database.Run("SELECT changes() AS n").at(0).at("n").get<int64_t>();
    }
    database.Run("DROP TABLE temp.bound_networks");
    database.SetVersion(kPlacesOfIPv6ByTheirNetwork);
    if (!named.empty()) {
        std::string tables;
        for (const auto& [where, found] : named) tables += (tables.empty() ? "" : ", ") + where.first;
        Log::Info("server: named the places of {} rows ({}) by {} networks of IPv6, each a /64, in {:.1f} s",
                  rows, tables, networks.size(),
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
}

}  // namespace

DeclaredBounds::DeclaredBounds(Of bounds) {
    Declared().push_back(std::move(bounds));
}

TableTotals TableTotals::Of(const ServerConfig& config) {
    const ConfigSection tables = config.SettingsOf("tables");
    TableTotals totals;
    totals.players = tables.Int("players", kPlayers, kLeastPlayers, kMostOfAFigure);
    totals.openOrders = tables.Int("openOrders", kOpenOrders, kLeastOpenOrders, kMostOfAFigure);
    return totals;
}

std::vector<TableBound> TableBounds(const TableTotals& totals) {
    std::vector<TableBound> all;
    for (const DeclaredBounds::Of& declared : Declared())
        std::ranges::move(declared(totals), std::back_inserter(all));
    std::ranges::sort(all, [](const TableBound& a, const TableBound& b) {
        return std::string_view(a.table) < std::string_view(b.table);
    });
    return all;
}

TableBound BoundsOf(std::string_view table, const TableTotals& totals) {
    const std::vector<TableBound> all = TableBounds(totals);
    const auto found =
        std::ranges::find_if(all, [&](const TableBound& bound) { return bound.table == table; });
    if (found == all.end()) throw std::out_of_range("no bounds for " + std::string(table));
    return *found;
}

std::optional<std::string> WhyTheDiskMayNotHold(const TableTotals& totals,
                                                const std::filesystem::path& database) {
    std::error_code unread;
    const std::filesystem::path folder = database.parent_path().empty() ? "." : database.parent_path();
    const std::filesystem::space_info disk = std::filesystem::space(folder, unread);
    if (unread) return std::nullopt;
    const uintmax_t held = std::filesystem::file_size(database, unread);
    const double room = static_cast<double>(disk.available) + (unread ? 0.0 : static_cast<double>(held));
    const double most = static_cast<double>(totals.players) * kBytesOfAPlayer +
                        static_cast<double>(totals.openOrders) * kBytesOfAnOpenOrder;
    if (most <= room) return std::nullopt;
    constexpr double kGigabyte = 1024.0 * 1024 * 1024;
    return fmt::format(
        "the tables at their totals (tables.players {}, tables.openOrders {}) may take up to {:.1f} GB, "
        "where the "
        "disk of {} has {:.1f} GB free: lower them in the configuration, or move the database to a larger "
        "disk "
        "(docs/server.md, \"Sizing a server\")",
        totals.players, totals.openOrders, most / kGigabyte, folder.string(), room / kGigabyte);
}

void KeepWithinBounds(Database& database, const TableTotals& totals) {
    const std::vector<TableBound> all = TableBounds(totals);
    database.Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT, owner, at INTEGER)", kLedger).c_str());
    database.Run(
        fmt::format("CREATE INDEX IF NOT EXISTS {0}_owner ON {0} (tbl, owner, at)", kLedger).c_str());
    database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_at ON {0} (at)", kLedger).c_str());
    database.Run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT PRIMARY KEY, bytes INTEGER)", kBytes).c_str());
    // An older server's count of each owner's rows at each place.
    database.Run("DROP TABLE IF EXISTS bound_groups");
    database.Run(
        fmt::format(
            "CREATE TABLE IF NOT EXISTS {} (tbl TEXT, place TEXT, n INTEGER, PRIMARY KEY (tbl, place))",
            kPlaces)
            .c_str());
    database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_n ON {0} (tbl, n)", kPlaces).c_str());
    database.Run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT PRIMARY KEY, n INTEGER)", kRows).c_str());
    NamePlacesOfIPv6ByTheirNetwork(database, all);
    for (const JsonValue& row :
         database.Run("SELECT name FROM main.sqlite_master WHERE type = 'table' AND "
                      "name NOT LIKE 'sqlite_%' AND name NOT IN (?, ?, ?, ?)",
                      std::string(kLedger), std::string(kBytes), std::string(kPlaces), std::string(kRows))) {
        const std::string table = row.at("name").get<std::string>();
        const auto found =
            std::ranges::find_if(all, [&](const TableBound& bound) { return bound.table == table; });
        if (found == all.end()) throw std::logic_error("the table " + table + " has no bounds");
        Install(database, *found, all);
    }
}

}  // namespace nv::standin
