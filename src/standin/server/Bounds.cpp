#include "standin/server/Bounds.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "standin/server/Database.h"

namespace nv::standin {
namespace {

constexpr int64_t kLastSeededUid = 100000;
constexpr size_t kLongestName = 4 * 24;  // bytes: 24 characters of up to four bytes
constexpr size_t kLongestDevice = 128;   // a device id is 16 to 40 characters
constexpr size_t kLongestSource = 64;    // an IPv6 address is at most 45
constexpr size_t kLongestStamp = 32;     // "2027-03-01 12:00:00.000" and the like
constexpr size_t kLongestCode = 64;      // a gift code, a report's code, a product id's part
constexpr size_t kLongestProduct = 128;  // "com.nuvi.fishing.jewel6" and the like

// The bounds' own tables: what each owner added within a day, the bytes of each table that has a total in
// bytes, and how many rows that may go each owner holds at each place.
constexpr const char* kLedger = "bound_ledger";
constexpr const char* kBytes = "bound_bytes";
constexpr const char* kGroups = "bound_groups";

// How often the rows that have aged are looked for, and how many of the rows of the owner and place that
// hold most give way to a newcomer at once when a table is full (so that a crowd of newcomers does not
// look for them every time).
constexpr int64_t kAgeingEvery = 10 * 60;  // seconds
constexpr int64_t kGivingWayAtOnce = 256;

// Each figure is far above what a game sends, which is in docs/server.md beside it.
const std::vector<TableBound> kBounds{
    // Registration.
    // A player on whom nothing rests (no save, no account, nothing paid or given) gives way when the table is
    // full: of the place that registered most such, the oldest.
    {.table = "players",
     .texts = {{"device", kLongestDevice}, {"since", kLongestStamp}, {"source", kLongestSource}},
     .key = {"uid"},
     .owner = "source",
     .ownerName = "place",
     .total = kMostPlayers,
     .agesWhenIdle = true,
     .stamp = "at"},
    {.table = "registrations",
     .texts = {{"source", kLongestSource}},
     .owner = "source",
     .ownerName = "place",
     .perOwnerADay = kRegistrationsADay,
     .total = 1000,  // a day's, kept a day
     .totalADay = 500},
    {.table = "reports",
     .texts = {{"code", kLongestCode}, {"payload", kLongestReport}},
     .total = kReportsKept + 1},  // the newest is in before the oldest goes
    // The cloud.
    {.table = "saves", .key = {"UID"}, .owner = "UID", .ownerName = "player", .total = kMostPlayers},
    {.table = "parts",
     .texts = {{"name", 8}, {"json", kLongestSavePart}},
     .key = {"uid", "name"},
     .owner = "uid",
     .ownerName = "player",
     .perOwner = 5,
     .total = 5 * kMostPlayers,
     .sized = "json",
     .perOwnerBytes = kMostSaveBytes,
     .totalBytes = kMostPlayers * kMostSaveBytes},
    {.table = "accounts",
     .texts = {{"phone", 64}, {"IMEI", kLongestDevice}},
     .key = {"uid"},
     .owner = "uid",
     .ownerName = "player",
     .total = kMostPlayers},
    // Feedback and notices.
    {.table = "feedback",
     .texts =
         {{"text", 4 * 1000}, {"contact", 4 * 1000}, {"since", kLongestStamp}, {"source", kLongestSource}},
     .owner = "uid",
     .ownerName = "player",
     .perOwnerADay = 10,
     .total = 10'000,
     .place = "source",
     .ageable = "1",  // what a player wrote is read within a month
     .stamp = "at",
     .keepSeconds = 30 * kSecondsADay},
    {.table = "notices", .texts = {{"n", 4 * 200}}, .total = 100'001},
    // Payment.
    // An order that was never paid holds nothing: it ages out after a week, but for the newest twelve of
    // each player at each place, which hold the ids that a game keeps for its next purchases (six, and a few
    // in flight), however long it waits to buy. A paid one stays.
    {.table = "orders",
     .texts = {{"id", 64}, {"product", kLongestProduct}, {"source", kLongestSource}},
     .owner = "player",
     .ownerName = "player",
     .perOwnerADay = 200,
     .total = 200'000,
     .place = "source",
     .ageable = "{0}status IS NOT 7",
     .stamp = "issued",
     .keepSeconds = 7 * kSecondsADay,
     .keepNewest = 12},
    // A receipt is a grant, and stays: no one place holds more than a sixteenth of the table.
    {.table = "receipts",
     .texts = {{"transaction_id", 64}, {"product", kLongestProduct}, {"source", kLongestSource}},
     .key = {"transaction_id"},
     .owner = "player",
     .ownerName = "player",
     .perOwnerADay = 50,
     .total = 100'000,
     .place = "source",
     .perPlace = 100'000 / 16},
    // Gift codes.
    {.table = "giftCodeUses",
     .texts = {{"code", kLongestCode}, {"userId", 16}, {"requestKey", 64}, {"items", 64 * 1024}},
     .key = {"code", "userId"},
     .owner = "userId",
     .ownerName = "player",
     .perOwner = kMostGiftCodes,  // each code once: no total that players can fill before their own
     .total = kMostPlayers * kMostGiftCodes},
    {.table = "socketGiftUses",
     .texts = {{"code", kLongestCode}, {"source", kLongestSource}},
     .key = {"userId", "code"},
     .owner = "source",
     .ownerName = "place",
     .perOwnerADay = 50,
     .total = 100'000,
     // A registered player's own device is bounded by registration, each code once: neither the place's
     // uses nor the table's total count it, so that no stranger there spends what is the player's.
     .ownRows = "{0}own IS 1"},
    // Friends and rankings.
    {.table = "cards",
     .texts = {{"name", kLongestName}, {"avatar", 64}},
     .key = {"uid"},
     .owner = "uid",
     .ownerName = "player",
     .total = 2 * kMostPlayers},
    {.table = "friends",
     .key = {"a", "b"},
     .owner = "a",
     .ownerName = "player",
     .perOwner = 1000,
     .total = 200'000},
    {.table = "asks",
     .key = {"asker", "asked"},
     .owner = "asker",
     .ownerName = "player",
     .perOwner = 1000,
     .total = 200'000},
    {.table = "gifts", .key = {"giver", "taker", "day"}, .total = 200'000},  // today's and yesterday's
    {.table = "welcomed", .key = {"uid"}, .owner = "uid", .ownerName = "player", .total = 2 * kMostPlayers},
    {.table = "bests",
     .texts = {{"fish", 4 * 32}, {"date", kLongestStamp}},
     .key = {"uid", "fish"},
     .owner = "uid",
     .ownerName = "player",
     .perOwner = 500,
     .total = 400'000,
     .ownersFrom = kLastSeededUid + 1},
    // The competition: two days are kept.
    {.table = "competition_entries",
     .texts = {{"day", kLongestStamp},
               {"game", kLongestCode},
               {"start", kLongestStamp},
               {"finish", kLongestStamp},
               {"name", 4 * 32},
               {"head", 4 * 32}},
     .key = {"day", "game", "uid"},
     .owner = "uid",
     .ownerName = "player",
     .perOwnerADay = 24,
     .total = 100'000},
};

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

void Trigger(Database& database, const std::string& name, const std::string& when, const std::string& table,
             const std::string& condition, const std::string& refusal) {
    database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", Quoted(name)).c_str());
    database.Run(fmt::format("CREATE TEMP TRIGGER {} {} ON main.{} WHEN {} BEGIN SELECT RAISE(ABORT, "
                             "'bound: {}'); END",
                             Quoted(name), when, Quoted(table), condition, refusal)
                     .c_str());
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

// The rows that the table's total counts: all, or those of no player's own device. Counting all rows is
// quick, and a total is counted at every insert.
std::string Others(const TableBound& bound) {
    return bound.ownRows ? fmt::format(" WHERE NOT ({})", On(bound.ownRows, "")) : std::string();
}

// How many rows that may go each owner holds at each place, kept as rows come, go and change.
void CountGroups(Database& database, const TableBound& bound, const std::string& owner,
                 const std::string& place, const std::string& ageable) {
    const std::string table = Quoted(bound.table);
    database.Run(fmt::format("DELETE FROM {} WHERE tbl = ?", kGroups).c_str(), std::string(bound.table));
    database.Run(
        fmt::format("INSERT INTO {} SELECT '{}', {}, {}, count(*) FROM main.{} WHERE {} GROUP BY 2, 3",
                    kGroups, bound.table, owner, place, table, ageable)
            .c_str());
    const auto rowPlace = [&](std::string_view row) {
        return bound.place ? fmt::format("ifnull({}{}, '')", row, Quoted(bound.place)) : std::string("''");
    };
    const std::string add = fmt::format(
        "INSERT INTO {} VALUES ('{}', NEW.{}, {}, 1) ON CONFLICT (tbl, owner, place) DO UPDATE SET n = n + "
        "1;",
        kGroups, bound.table, owner, rowPlace("NEW."));
    const std::string remove = fmt::format(
        "UPDATE {0} SET n = n - 1 WHERE tbl = '{1}' AND owner IS OLD.{2} AND place = {3}; DELETE FROM {0} "
        "WHERE "
        "tbl = '{1}' AND owner IS OLD.{2} AND place = {3} AND n <= 0;",
        kGroups, bound.table, owner, rowPlace("OLD."));
    const std::string isNew = On(bound.ageable, "NEW.");
    const std::string wasOld = On(bound.ageable, "OLD.");
    const auto keep = [&](const char* kind, const char* event, const std::string& when,
                          const std::string& body) {
        const std::string name = Quoted(fmt::format("bound_{}_groups_{}", bound.table, kind));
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
// age.
std::string Idle(Database& database, const TableBound& players) {
    std::string idle = "1";
    for (const TableBound& bound : kBounds) {
        if (&bound == &players || std::string_view(bound.ownerName) != "player") continue;
        const auto type = database.Run("SELECT type FROM pragma_table_info(?) WHERE name = ?",
                                       std::string(bound.table), std::string(bound.owner));
        if (type.empty()) continue;  // a table that this server does not keep
        // Compared as its own column is, so that its index finds it.
        const std::string uid =
            type.front().value("type", "") == "TEXT"
                ? fmt::format("CAST({}.{} AS TEXT)", Quoted(players.table), Quoted(players.key.front()))
                : fmt::format("{}.{}", Quoted(players.table), Quoted(players.key.front()));
        idle += fmt::format(" AND NOT EXISTS (SELECT 1 FROM main.{} AS x WHERE x.{} = {} AND NOT ({}))",
                            Quoted(bound.table), Quoted(bound.owner), uid, On(bound.ageable, "x."));
    }
    return idle;
}

// The rows that have aged go, and when the table is full, the owner and place that hold most of the rows
// that may go give some of them way, oldest first: half of what they hold beyond the newcomer's own, so that
// their newest stay. Only then is a newcomer refused.
void InstallAgeing(Database& database, const TableBound& bound, const std::string& adds) {
    const std::string table = Quoted(bound.table);
    const std::string owner = Quoted(bound.owner);
    const std::string place = bound.place ? fmt::format("ifnull({}, '')", Quoted(bound.place)) : "''";
    const std::string newPlace = bound.place ? fmt::format("ifnull(NEW.{}, '')", Quoted(bound.place)) : "''";
    const std::string ageable = bound.agesWhenIdle ? Idle(database, bound) : On(bound.ageable, "");
    const std::string stamp = Quoted(bound.stamp);
    const std::string marker = fmt::format("'{} aged'", bound.table);
    const std::string aged = fmt::format(
        "NOT EXISTS (SELECT 1 FROM {} WHERE tbl = {} AND at > bound_now() - {} AND at <= "
        "bound_now())",
        kLedger, marker, kAgeingEvery);
    const std::string sweep = fmt::format(
        "DELETE FROM {0} WHERE rowid IN (SELECT r FROM (SELECT rowid AS r, {2} AS s, row_number() "
        "OVER (PARTITION BY {3}, {4} ORDER BY {2} DESC, rowid DESC) AS n FROM main.{0} WHERE {5}) "
        "WHERE n > {6} AND s <= bound_now() - {7}); "
        "INSERT INTO {8} VALUES ({9}, NULL, bound_now()); ",
        table, aged, stamp, owner, place, ageable, bound.keepNewest, bound.keepSeconds, kLedger, marker);
    const std::string full =
        fmt::format("{} AND (SELECT count(*) FROM main.{}{}) >= {}", adds, table, Others(bound), bound.total);
    // Who holds most: counted as rows come and go, but for the players, whose rows may age as the rows of
    // other tables go, and who are counted when a registration finds the table full.
    std::string heaviest = fmt::format(
        "SELECT {0} AS o, {1} AS p, count(*) AS c FROM main.{2} WHERE {3} GROUP BY 1, 2 ORDER BY 3 DESC "
        "LIMIT 1",
        owner, place, table, ageable);
    std::string newcomers =
        fmt::format("SELECT count(*) FROM main.{0} WHERE {1} AND {2} IS NEW.{2} AND {3} = {4}", table,
                    ageable, owner, place, newPlace);
    if (!bound.agesWhenIdle) {
        heaviest = fmt::format(
            "SELECT owner AS o, place AS p, n AS c FROM {} WHERE tbl = '{}' ORDER BY n DESC LIMIT 1", kGroups,
            bound.table);
        newcomers =
            fmt::format("ifnull((SELECT n FROM {} WHERE tbl = '{}' AND owner IS NEW.{} AND place = {}), 0)",
                        kGroups, bound.table, owner, newPlace);
        CountGroups(database, bound, owner, place, ageable);
    }
    const std::string giveWay = fmt::format(
        "DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM main.{0} WHERE {1} AND ({2}) AND ({3}, {4}) = "
        "(SELECT o, p FROM ({5})) ORDER BY {6}, rowid LIMIT max(0, min({7}, ifnull((SELECT c FROM ({5})) - "
        "({8}), 0) / "
        "2))); ",
        table, full, ageable, owner, place, heaviest, stamp, kGivingWayAtOnce, newcomers);
    // One trigger before each insert, since the order in which several would run is not known: some give
    // way, and only then is a newcomer refused. Each step's condition stands where it is judged before the
    // rows are looked at.
    const std::string name = Quoted(fmt::format("bound_{}_total", bound.table));
    database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", name).c_str());
    database.Run(fmt::format("CREATE TEMP TRIGGER {} BEFORE INSERT ON main.{} WHEN NOT ({}) BEGIN {}SELECT "
                             "RAISE(ABORT, 'bound: {} holds at most {} rows') WHERE {}; END",
                             name, table, On(bound.ownRows, "NEW."), giveWay, bound.table, bound.total, full)
                     .c_str());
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
    Trigger(database, fmt::format("bound_{}_owner_bytes_insert", bound.table), "BEFORE INSERT", bound.table,
            fmt::format("{}{} + {} > {}", within, ownerBytes, length("NEW."), bound.perOwnerBytes),
            ownerRefusal);
    Trigger(database, fmt::format("bound_{}_owner_bytes_update", bound.table),
            fmt::format("BEFORE UPDATE OF {}", sized), bound.table,
            fmt::format("{}{} + {} > {}", within, ownerBytesUpdating, length("NEW."), bound.perOwnerBytes),
            ownerRefusal);
    Trigger(database, fmt::format("bound_{}_bytes_insert", bound.table), "BEFORE INSERT", bound.table,
            fmt::format("{}{} - {} + {} > {}", within, held, replacedBytes, length("NEW."), bound.totalBytes),
            totalRefusal);
    Trigger(
        database, fmt::format("bound_{}_bytes_update", bound.table),
        fmt::format("BEFORE UPDATE OF {}", sized), bound.table,
        fmt::format("{}{} - {} + {} > {}", within, held, length("OLD."), length("NEW."), bound.totalBytes),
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

void Install(Database& database, const TableBound& bound) {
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
    for (const char* column : {bound.owner, bound.place, bound.stamp, bound.sized}) check(column);
    if ((bound.ageable || bound.agesWhenIdle || bound.sized) && !bound.owner)
        throw std::logic_error(fmt::format("the bounds of {} share it out among no owners", table));
    if ((bound.ageable || bound.agesWhenIdle) && !bound.stamp)
        throw std::logic_error(fmt::format("the bounds of {} age rows that have no time", table));

    if (bound.sized) InstallBytes(database, bound);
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

    const std::string adds = "NOT " + Replaces(bound);
    const std::string ownerOf = bound.owner ? fmt::format("NEW.{}", Quoted(bound.owner)) : "NULL";
    // What one owner added within a day is counted at each of its places apart.
    const std::string ledgerOwner =
        bound.place ? fmt::format("{} || ' at ' || ifnull(NEW.{}, '')", ownerOf, Quoted(bound.place))
                    : ownerOf;
    const std::string counted =
        bound.ownersFrom > 0 ? fmt::format(" AND {} >= {}", ownerOf, bound.ownersFrom) : std::string();
    const std::string others = fmt::format(" AND NOT ({})", On(bound.ownRows, "NEW."));
    const std::string today = fmt::format("bound_now() - {}", kSecondsADay);
    if (bound.ageable || bound.agesWhenIdle) {
        InstallAgeing(database, bound, adds);
    } else {
        Trigger(database, fmt::format("bound_{}_total", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{}{}) >= {}", adds, others, Quoted(table),
                            Others(bound), bound.total),
                fmt::format("{} holds at most {} rows", table, bound.total));
    }
    if (bound.owner && bound.perOwner > 0) {
        Trigger(database, fmt::format("bound_{}_owner", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE {} IS {}) >= {}", adds, counted,
                            Quoted(table), Quoted(bound.owner), ownerOf, bound.perOwner),
                fmt::format("{} holds at most {} rows of one {}", table, bound.perOwner, bound.ownerName));
    }
    if (bound.place && bound.perPlace > 0) {
        Trigger(database, fmt::format("bound_{}_place", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE {} IS NEW.{} AND NOT ({})) >= {}",
                            adds, others, Quoted(table), Quoted(bound.place), Quoted(bound.place),
                            On(bound.ownRows, ""), bound.perPlace),
                fmt::format("{} holds at most {} rows from one place", table, bound.perPlace));
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                                 Quoted(fmt::format("bound_{}_place", table)), Quoted(table),
                                 Quoted(bound.place))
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
    if (bound.perOwnerADay > 0 || bound.totalADay > 0) {
        // What each owner added is counted for a day; a calendar moved back leaves nothing of its future.
        const std::string name = fmt::format("bound_{}_ledger", table);
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", Quoted(name)).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER INSERT ON main.{} WHEN NOT ({}) BEGIN "
                                 "DELETE FROM {} WHERE at <= {} OR at > bound_now(); "
                                 "INSERT INTO {} VALUES ('{}', {}, bound_now()); END",
                                 Quoted(name), Quoted(table), On(bound.ownRows, "NEW."), kLedger, today,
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

}  // namespace

const std::vector<TableBound>& TableBounds() {
    return kBounds;
}

const TableBound& BoundsOf(std::string_view table) {
    const auto found =
        std::ranges::find_if(kBounds, [&](const TableBound& bound) { return bound.table == table; });
    if (found == kBounds.end()) throw std::out_of_range("no bounds for " + std::string(table));
    return *found;
}

void KeepWithinBounds(Database& database) {
    database.Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT, owner, at INTEGER)", kLedger).c_str());
    database.Run(
        fmt::format("CREATE INDEX IF NOT EXISTS {0}_owner ON {0} (tbl, owner, at)", kLedger).c_str());
    database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_at ON {0} (at)", kLedger).c_str());
    database.Run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (tbl TEXT PRIMARY KEY, bytes INTEGER)", kBytes).c_str());
    database.Run(
        fmt::format("CREATE TABLE IF NOT EXISTS {0} (tbl TEXT, owner, place TEXT, n INTEGER, PRIMARY "
                    "KEY (tbl, owner, place))",
                    kGroups)
            .c_str());
    database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_n ON {0} (tbl, n)", kGroups).c_str());
    for (const JsonValue& row :
         database.Run("SELECT name FROM main.sqlite_master WHERE type = 'table' AND "
                      "name NOT LIKE 'sqlite_%' AND name NOT IN (?, ?, ?)",
                      std::string(kLedger), std::string(kBytes), std::string(kGroups))) {
        const std::string table = row.at("name").get<std::string>();
        const auto found =
            std::ranges::find_if(kBounds, [&](const TableBound& bound) { return bound.table == table; });
        if (found == kBounds.end()) throw std::logic_error("the table " + table + " has no bounds");
        Install(database, *found);
    }
}

}  // namespace nv::standin
