#include "standin/server/Bounds.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "standin/server/Database.h"

namespace nv::standin {
namespace {

constexpr int64_t kSecondsADay = 24 * 60 * 60;
constexpr int64_t kLastSeededUid = 100000;
constexpr size_t kLongestName = 4 * 24;  // bytes: 24 characters of up to four bytes
constexpr size_t kLongestDevice = 128;   // a device id is 16 to 40 characters
constexpr size_t kLongestSource = 64;    // an IPv6 address is at most 45
constexpr size_t kLongestStamp = 32;     // "2027-03-01 12:00:00.000" and the like
constexpr size_t kLongestCode = 64;      // a gift code, a report's code, a product id's part
constexpr size_t kLongestProduct = 128;  // "com.nuvi.fishing.jewel6" and the like

// The table that counts what each owner added within a day; the bounds' own.
constexpr const char* kLedger = "bound_ledger";

// Each figure is far above what a game sends, which is in docs/server.md beside it.
const std::vector<TableBound> kBounds{
    // Registration.
    {.table = "players",
     .texts = {{"device", kLongestDevice}, {"since", kLongestStamp}},
     .key = {"uid"},
     .total = kMostPlayers},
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
    {.table = "saves", .key = {"UID"}, .total = kMostPlayers},
    {.table = "parts",
     .texts = {{"name", 8}, {"json", kLongestSavePart}},
     .key = {"uid", "name"},
     .owner = "uid",
     .ownerName = "player",
     .perOwner = 5,
     .total = 5 * kMostPlayers},
    {.table = "accounts",
     .texts = {{"phone", 64}, {"IMEI", kLongestDevice}},
     .key = {"uid"},
     .total = kMostPlayers},
    // Feedback and notices.
    {.table = "feedback",
     .texts = {{"text", 4 * 1000}, {"contact", 4 * 1000}, {"since", kLongestStamp}},
     .owner = "uid",
     .ownerName = "player",
     .perOwnerADay = 10,
     .total = 10'000},
    {.table = "notices", .texts = {{"n", 4 * 200}}, .total = 100'001},
    // Payment.
    {.table = "orders",
     .texts = {{"id", 64}, {"product", kLongestProduct}},
     .owner = "player",
     .ownerName = "player",
     .perOwnerADay = 200,
     .total = 200'000},
    {.table = "receipts",
     .texts = {{"transaction_id", 64}, {"product", kLongestProduct}},
     .key = {"transaction_id"},
     .owner = "player",
     .ownerName = "player",
     .perOwnerADay = 50,
     .total = 100'000},
    // Gift codes.
    {.table = "giftCodeUses",
     .texts = {{"code", kLongestCode}, {"userId", 16}, {"requestKey", 64}, {"items", 64 * 1024}},
     .key = {"code", "userId"},
     .owner = "userId",
     .ownerName = "player",
     .perOwner = 1000,
     .total = 200'000},
    {.table = "socketGiftUses",
     .texts = {{"code", kLongestCode}, {"source", kLongestSource}},
     .key = {"userId", "code"},
     .owner = "source",
     .ownerName = "place",
     .perOwnerADay = 50,
     .total = 100'000},
    // Friends and rankings.
    {.table = "cards",
     .texts = {{"name", kLongestName}, {"avatar", 64}},
     .key = {"uid"},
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
    {.table = "welcomed", .key = {"uid"}, .total = 2 * kMostPlayers},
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
        if (!columns.contains(column))
            throw std::logic_error(fmt::format("the bounds of {} name {}, which it has not", table, column));
    };
    for (const char* column : bound.key) check(column);
    if (bound.owner) check(bound.owner);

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
    const std::string counted =
        bound.ownersFrom > 0 ? fmt::format(" AND {} >= {}", ownerOf, bound.ownersFrom) : std::string();
    const std::string today = fmt::format("bound_now() - {}", kSecondsADay);
    Trigger(database, fmt::format("bound_{}_total", table), "BEFORE INSERT", table,
            fmt::format("{} AND (SELECT count(*) FROM main.{}) >= {}", adds, Quoted(table), bound.total),
            fmt::format("{} holds at most {} rows", table, bound.total));
    if (bound.owner && bound.perOwner > 0) {
        Trigger(database, fmt::format("bound_{}_owner", table), "BEFORE INSERT", table,
                fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE {} IS {}) >= {}", adds, counted,
                            Quoted(table), Quoted(bound.owner), ownerOf, bound.perOwner),
                fmt::format("{} holds at most {} rows of one {}", table, bound.perOwner, bound.ownerName));
    }
    if (bound.owner && bound.perOwnerADay > 0) {
        Trigger(
            database, fmt::format("bound_{}_owner_day", table), "BEFORE INSERT", table,
            fmt::format("{}{} AND (SELECT count(*) FROM main.{} WHERE tbl = '{}' AND owner IS {} AND at > "
                        "{}) >= {}",
                        adds, counted, kLedger, table, ownerOf, today, bound.perOwnerADay),
            fmt::format("{} takes at most {} rows from one {} within a day", table, bound.perOwnerADay,
                        bound.ownerName));
    }
    if (bound.totalADay > 0) {
        Trigger(database, fmt::format("bound_{}_day", table), "BEFORE INSERT", table,
                fmt::format("{} AND (SELECT count(*) FROM main.{} WHERE tbl = '{}' AND at > {}) >= {}", adds,
                            kLedger, table, today, bound.totalADay),
                fmt::format("{} takes at most {} rows within a day", table, bound.totalADay));
    }
    if (bound.perOwnerADay > 0 || bound.totalADay > 0) {
        // What each owner added is counted for a day; a calendar moved back leaves nothing of its future.
        const std::string name = fmt::format("bound_{}_ledger", table);
        database.Run(fmt::format("DROP TRIGGER IF EXISTS temp.{}", Quoted(name)).c_str());
        database.Run(fmt::format("CREATE TEMP TRIGGER {} AFTER INSERT ON main.{} BEGIN "
                                 "DELETE FROM {} WHERE at <= {} OR at > bound_now(); "
                                 "INSERT INTO {} VALUES ('{}', {}, bound_now()); END",
                                 Quoted(name), Quoted(table), kLedger, today, kLedger, table, ownerOf)
                         .c_str());
    }
    if (bound.owner) {
        database.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})",
                                 Quoted(fmt::format("bound_{}_owner", table)), Quoted(table),
                                 Quoted(bound.owner))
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
    for (const JsonValue& row : database.Run("SELECT name FROM main.sqlite_master WHERE type = 'table' AND "
                                             "name NOT LIKE 'sqlite_%' AND name != ?",
                                             std::string(kLedger))) {
        const std::string table = row.at("name").get<std::string>();
        const auto found =
            std::ranges::find_if(kBounds, [&](const TableBound& bound) { return bound.table == table; });
        if (found == kBounds.end()) throw std::logic_error("the table " + table + " has no bounds");
        Install(database, *found);
    }
}

}  // namespace nv::standin
