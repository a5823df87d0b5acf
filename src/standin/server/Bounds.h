// What a stranger can make the server keep: every table that a request can add rows to, each text field's
// length, the rows that one player or source may have or add within a day, and the rows of the whole table.
// Each service declares the bounds of its own tables beside its code (DeclaredBounds); this file holds the
// mechanism. The database itself holds every write to them (triggers that this file installs on the
// server's connection), so that no route, neither one of today's nor one added later, can pass them; and a
// table or a text field that has no bounds stops the server's start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nv::standin {

class Database;
struct ServerConfig;

// A write that would pass a bound: nothing of it is kept. The server answers it with 400 and the text.
class BoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Once a line of the log has told of it, so that the server's own line of refusals does not again.
    void Said() const { m_isSaid = true; }
    bool IsSaid() const { return m_isSaid; }

private:
    mutable bool m_isSaid = false;
};

struct FieldBound {
    const char* column;
    size_t longest;  // bytes
};

// A larger network that holds the places of a table's rows (a household, a site), named in a column of its
// own: it adds at most perADay rows within a day, and none once the table's openADay are taken and it has
// added one, so that many places of one household take no more of a day than one place.
struct NetworkShare {
    const char* column;
    const char* name;  // for the refusal
    int64_t perADay;
};

struct TableBound {
    const char* table;
    std::vector<FieldBound> texts;  // every text column
    // The columns that find a row already there: a write that replaces it adds no row.
    std::vector<const char*> key;
    const char* owner = nullptr;  // the column that names a player or a source
    const char* ownerName = "";   // what the owner is, for the refusal
    int64_t perOwner = 0;         // rows that one owner may have; 0 for no such bound
    int64_t perOwnerADay = 0;     // rows that one owner may add within a day; 0 for no such bound
    int64_t total = 0;            // rows of the whole table
    int64_t totalADay = 0;        // rows that all may add within a day; 0 for no such bound
    // Of those, the rows that owners add within a day up to perOwnerADay each; past them, an owner that has
    // added one within the day adds no more, so that a few owners cannot take the day's total and shut all
    // others out of it: it takes as many owners as the rest of the total. 0 for no such share.
    int64_t openADay = 0;
    // The networks that hold each row's place, counted as the day's rows are, for a table that keeps only the
    // rows of the day (their own bounds count its rows, not the ledger's).
    std::vector<NetworkShare> networks;
    // The rows that the total counts are kept in a table of the bounds' own as they come and go, not counted
    // at each insert: a table of millions is slow to count.
    bool keepsCount = false;
    // Owners at or below this are the server's own (its seeded players), whose rows no request chooses.
    int64_t ownersFrom = 0;

    // The column that names the place a row came from. An owner's rows within a day are then counted at
    // each place apart, so that a stranger elsewhere who names a player spends none of that player's own.
    const char* place = nullptr;
    // The place an owner registered from: a query of it, for the owner `{0}` (nullptr for none). One owner's
    // rows over all time are then counted apart: perOwner of those that came from there, and
    // perOwnerElsewhere of those of every other place together, so that strangers elsewhere who name a
    // player spend none of what its own place may add.
    const char* home = nullptr;
    int64_t perOwnerElsewhere = 0;
    // Rows that the bounds of a day and of the whole table do not count: those of a player's own device,
    // which registration bounds (a condition on the row's columns; nullptr for none).
    const char* ownRows = nullptr;
    // The column that names the registered player whose own such a row is (nullptr for none): the row
    // keeps its player among the players, and one player holds at most perPlayer of them, so that the
    // players bound them.
    const char* player = nullptr;
    int64_t perPlayer = 0;

    // Rows on which no payment or grant rests (a condition on the row's columns; nullptr for a table whose
    // rows stay). They age out once older than keepSeconds by the column `stamp` (seconds of the server's
    // clock), but for the newest keepNewest of each owner at each place; and when the table is full, the
    // place that holds most of them gives way to the newcomer, oldest first, down towards what the
    // newcomer's place holds. A place within its share keeps each owner's newest keepNewest and what came
    // within `shelter` seconds; one beyond it gives those way last. So no few sources fill the table for
    // others.
    const char* ageable = nullptr;
    // The table's rows are the registered players, each of whom rests on the rows of the tables that its
    // owner names (but for those that may age, of which those of a table that keeps each owner's newest keep
    // their player while younger than that table's `shelter`): one on whom nothing rests gives way as such a
    // row does, and the rows that may go and name it go with it.
    bool agesWhenIdle = false;
    // The table where such a row that gives way leaves its place (the owner), by its key, unless it has
    // none: where a player that gave way registered from, so that it comes back there, whoever names it. It
    // holds the newest `total` of them, by key: the oldest ids go to make room.
    const char* leavesPlaceIn = nullptr;
    const char* stamp = nullptr;
    int64_t keepSeconds = 0;
    int64_t keepNewest = 0;
    int64_t shelter = 0;

    // The column whose bytes are counted: all of one owner's together, and the whole table's.
    const char* sized = nullptr;
    int64_t perOwnerBytes = 0;
    int64_t totalBytes = 0;

    // The rows that stay, of a table whose other rows may age, are what a payment made (the channel's signed
    // notice, which no stranger can send): the table's total counts only the rows that may go, and the
    // players whom such a row names are counted apart from the players' total, so that no bound refuses a
    // game that sells.
    bool paid = false;
    // Rows that the table holds for each registered player (a table of what each player keeps, one save,
    // its parts, its receipts): its total, and its total in bytes (perOwnerBytes each), grow with the
    // players there are, where they are more than the players' total, as those who paid are counted apart.
    int64_t forEachPlayer = 0;
};

// The figures of the operator's machine that the tables' totals follow: the configuration's `tables`
// section, whose defaults are those that this server has always kept (content/config/server.jsonc).
struct TableTotals {
    static constexpr int64_t kPlayers = 20'000;
    static constexpr int64_t kOpenOrders = 200'000;

    // Players on whom no payment rests; those who paid are counted apart, and never refused nor given way.
    int64_t players = kPlayers;
    // Orders never paid; paid and failed ones are counted apart, and stay.
    int64_t openOrders = kOpenOrders;

    // Throws ConfigError for a figure out of its range.
    static TableTotals Of(const ServerConfig& config);
};

// A service's tables' bounds, declared beside its code at namespace scope, from the operator's figures:
//   const DeclaredBounds kBounds([](const TableTotals& totals) {
//       return std::vector<TableBound>{{.table = "hellos", .total = totals.players}};
//   });
class DeclaredBounds {
public:
    using Of = std::function<std::vector<TableBound>(const TableTotals&)>;
    explicit DeclaredBounds(Of bounds);
};

// The longest texts of a few kinds, in bytes, which several tables keep.
namespace longest {
inline constexpr size_t kName = 4 * 24;  // 24 characters of up to four bytes
inline constexpr size_t kDevice = 128;   // a device id is 16 to 40 characters
inline constexpr size_t kSource = 64;    // an IPv6 address is at most 45
inline constexpr size_t kStamp = 32;     // "2027-03-01 12:00:00.000" and the like
inline constexpr size_t kCode = 64;      // a gift code, a report's code, a product id's part
inline constexpr size_t kProduct = 128;  // "com.nuvi.fishing.jewel6" and the like
}  // namespace longest

// Figures that the services read too.
//
// A player's cloud save, its five parts. The largest that the game's own bounds allow (the bag at its
// largest, every fish recorded and claimed in the handbook, every collection, achievement and place, every
// tank of every size full, the 200 delivered orders that a save keeps at most) is 108 KB of parts, the main
// part 63 KB and the tanks' 41 KB (tests/game/net/LargestUploadTest.cpp). Some of its lists the game never
// trims, though: the wheel's history (a line for each prize, some 30 bytes), the competitions' prizes claimed
// (50 bytes each), the friends collected from, the spring festival's draws. Ten years of a heavy player's
// daily play (the free turn of the wheel each day and ten of the largest jewel packs spun away, a
// competition's prize each day, a thousand friends) grow the main part to 638 KB and the parts to 683 KB
// together, some 57 KB a year, where today's late-game player's are 52 KB. These hold three halves of that,
// for the years after; a save past them is refused with 413, and the game says so and keeps it.
inline constexpr size_t kLongestSavePart = 1024 * 1024;  // unpacked
inline constexpr size_t kLongestReport = 256 * 1024;
inline constexpr int64_t kMostReportBytes = 32 * 1024 * 1024;  // of the latest reports together
inline constexpr int64_t kMostPlayers = TableTotals::kPlayers;
// Of one place: ten days of its registrations, so that it takes forty places to fill the players with those
// on whom something rests.
inline constexpr int64_t kMostPlayersOfAPlace = kMostPlayers / 40;
inline constexpr int kRegistrationsADay = 50;  // from one place, and from one household
inline constexpr int kRegistrationsOfASiteADay = 100;
inline constexpr int kRegistrationsOfAProviderADay = 200;
inline constexpr int kReportsKept = 2000;
inline constexpr int64_t kMostSaveBytes = 1024 * 1024;  // of one player's parts together (above)
inline constexpr int kMostGiftCodes = 32;               // of each section of gift codes
// The codes that one player uses over all time, each once: those of every list that the operator has served,
// not of today's alone (a player who used the 32 codes of earlier lists was refused the first of a later
// one). A stranger uses no more than the codes that the operator gave, so the operator's figure bounds it: a
// new code a week for twenty years is 1,040, and this is twice that.
inline constexpr int kMostGiftCodeUses = 2 * 1040;
// Of one player, over all time: from the place it registered from, more than a player buys in the game's
// life; from every other place together, fewer, which strangers there who name the player may spend.
inline constexpr int64_t kMostReceiptsFromHome = 1'000;
inline constexpr int64_t kMostReceiptsElsewhere = 100;
inline constexpr int64_t kSecondsADay = 24 * 60 * 60;
// An order that a copy of the player's folder renews is renamed from a secret seed of its own (32
// hexadecimal digits), so that every earlier name is known again from the seed and the count of renewals
// alone, whatever that count, and a renewal keeps nothing more. Its names are looked through when a paid
// notice or a question names one that no order holds now, so an order is renamed at most kMostRenewals
// times, and such a request takes 1.4 to 1.7 ms, where one of an order's own name takes 0.1 ms
// (bench/ServerTablesBench.cpp, AskAfterAnOrderRenamedMostTimes): after that its copy takes new ids in its
// place, and the holder of its last name still buys under it. A copy started every ten minutes, day and
// night, for a week renews 1,008 times.
inline constexpr int64_t kMostRenewals = 1024;
inline constexpr size_t kLongestSeed = 32;
// The id that the payment channel knows the server by, in hexadecimal digits.
inline constexpr size_t kServerIdDigits = 32;
// The names that an order had before it had a seed, newest first, each an order id of at most 64 bytes and
// a space: those that an older server kept of its renewals (8 at most), and the one it had when it took its
// seed.
inline constexpr size_t kMostFormerIds = 8;
inline constexpr size_t kLongestFormerIds = (kMostFormerIds + 1) * 65;
// What a paid order sold, as a list of rewards: a jewel pack's is some 120 bytes, a pack of the gift store's
// a hundred more for each item.
inline constexpr size_t kLongestGoods = 16 * 1024;
// The places that players who gave way registered from: those of 1,000 days of the 500 registrations a day
// in all, each some 50 bytes.
inline constexpr int64_t kMostPlacesOfPlayersGone = 500'000;

// Every service's, for those figures, in the order of their tables' names.
std::vector<TableBound> TableBounds(const TableTotals& totals = {});
// Throws std::out_of_range for a table that has none.
TableBound BoundsOf(std::string_view table, const TableTotals& totals = {});

// Installs the bounds on this connection, for the tables that it holds now. Throws std::logic_error for a
// table, or a text column, that has no bounds declared.
void KeepWithinBounds(Database& database, const TableTotals& totals = {});

// What the tables may take of the disk at their totals, with the longest fields, where that is more than the
// disk that holds the database has free beside what the database holds now: a line that says so and what to
// do. Nothing when it has room, or when the disk cannot be read.
std::optional<std::string> WhyTheDiskMayNotHold(const TableTotals& totals,
                                                const std::filesystem::path& database);

// What one peer's connection may make the server hold, on either kind of server: the HTTP port's and the
// socket channel's. Each is far above what the game sends, which is in docs/server.md beside it. (A request's
// body has its own, kMaxBodyBytes.)
//
// An HTTP request's line and headers, before its body: the game sends some 200 bytes in six lines. The
// packaged HTTP library bounds neither the count of headers nor a line that never ends, so the server counts
// them as they come, and answers 431 to one that passes either (the blank line that ends them counts too).
// Each line of a chunked body's framing is held to the same length.
inline constexpr size_t kLongestRequestHead = 16 * 1024;
inline constexpr int kMostRequestHeadLines = 64;
// Connections that the HTTP port holds at once, those that wait for a worker included. The game has a few at
// a time; without a bound, anyone on the machine could open connections until the process, the game's when
// the server runs inside it, had no file left to open.
inline constexpr size_t kMostHttpConnections = 256;
// Of them, those of one place (an address, or the machine) at once: three quarters, as of the workers below,
// so that a crowd of one place, however many connections it opens and holds, leaves the other places room to
// connect.
inline constexpr size_t kMostHttpConnectionsOfAPlace = kMostHttpConnections * 3 / 4;
// The workers that read and answer the HTTP port's connections: a few slow peers leave the rest enough. The
// connections of one place hold at most three quarters of them at once, and the places take turns at those
// that come free (and at the server's one lock, which each request holds while it is answered), so that a
// crowd of one place, however many connections it opens, keeps a request of another place waiting for a turn
// or two, not for the whole crowd.
inline constexpr size_t kHttpWorkers = 32;
inline constexpr size_t kMostHttpWorkersOfAPlace = kHttpWorkers * 3 / 4;
// The places whose use of the workers and of the lock of late is kept, for each of them, to give their turns:
// beyond it, those that hold nothing and have used least are forgotten first, as if they had used nothing. A
// crowd of many places holds at most the connections above.
inline constexpr size_t kMostPlacesOfLateUse = 4096;
// Connections that the socket channel holds at once, from their accept (so those still in their handshake
// count). The game holds one. With the HTTP port's, the ports hold a little over a quarter of the usual
// 1,024.
inline constexpr size_t kMostSocketConnections = 32;
// Behind the proxy, which counts the channel's connections by place and household and holds as many in all as
// its files allow, the channel holds what the proxy passes on, up to this (some 24 KB each), and as its own
// files allow: a public server's players each hold one for their run.
inline constexpr size_t kMostSocketConnectionsBehindProxy = 65536;
// A socket message: the game's longest, a binding, is a few hundred bytes. The socket library's own bound is
// 32 MB, which a crowd of connections could each hold at once.
inline constexpr size_t kLongestSocketMessage = 64 * 1024;
// What may wait to be sent to one socket peer (answers, pongs and closes alike): a thousand of the game's
// answers.
inline constexpr size_t kMostWaitingForASocketPeer = 256 * 1024;

}  // namespace nv::standin
