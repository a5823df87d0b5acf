// The order gateway, and the channel's payment notices. An order id is issued to one player before the
// purchase; the channel's notice says that it was paid (or failed); the game asks, delivers, and confirms.

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Ciphers.h"
#include "engine/io/Digest.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/PayNotice.h"
#include "standin/server/Place.h"
#include "standin/server/Players.h"
#include "standin/server/PriceList.h"
#include "standin/server/RechargeGift.h"
#include "standin/server/Request.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        // An order that was never paid holds nothing: it ages out after a week, but for the newest twelve of
        // each player at each place, which hold the ids that a game keeps for its next purchases (six, and a
        // few in flight), however long it waits to buy; and it keeps its player only for a day (`shelter`),
        // so that players who ordered once and went quiet leave a full place to newcomers, their open orders
        // with them. A paid one stays, as does a failed one: the channel's signed notice made it, it holds
        // the product and price that a later payment is settled at, and the channel may yet take the money.
        // Those are counted apart (`paid`): the total, the operator's `tables.openOrders`, holds only the
        // orders never paid, so that no number of sales stops the next.
        // What the payment channel knows the server by.
        {.table = "server_id", .texts = {{"id", kServerIdDigits}}, .total = 1},
        {.table = "orders",
         .texts = {{"id", 64},
                   {"former", kLongestFormerIds},
                   {"seed", kLongestSeed},
                   {"product", longest::kProduct},
                   {"source", longest::kSource},
                   {"charge", 64},
                   {"goods", kLongestGoods}},
         .owner = "player",
         .ownerName = "player",
         .perOwnerADay = 200,
         .total = totals.openOrders,
         .keepsCount = true,  // counted at each insert, which a crowd against a full table sends without end
         .place = "source",
         .ageable = "{0}status IS NOT 7 AND {0}status IS NOT 10",
         .stamp = "issued",
         .keepSeconds = 7 * kSecondsADay,
         .keepNewest = 12,
         .shelter = kSecondsADay,
         .paid = true},
        // A receipt is a grant, and stays, as does its player: each player holds only so many, so that the
        // registered players bound the table and no places fill it for others. They are counted apart by
        // where they came from: a stranger elsewhere who names a player, which the request does not prove,
        // spends none of what the player may show from where it registered.
        {.table = "receipts",
         .texts = {{"transaction_id", 64}, {"product", longest::kProduct}, {"source", longest::kSource}},
         .key = {"transaction_id"},
         .owner = "player",
         .ownerName = "player",
         .perOwner = kMostReceiptsFromHome,
         .perOwnerADay = 50,
         .total = totals.players * (kMostReceiptsFromHome + kMostReceiptsElsewhere),
         .keepsCount = true,
         .place = "source",
         // A player that a paid notice brought back is held at a place of its own: its home is where it
         // registered from, which is kept for it.
         .home = "ifnull((SELECT source FROM main.player_homes WHERE uid = {0}), (SELECT source FROM "
                 "main.players "
                 "WHERE uid = {0}))",
         .perOwnerElsewhere = kMostReceiptsElsewhere,
         .forEachPlayer = kMostReceiptsFromHome + kMostReceiptsElsewhere},
    };
});

enum Operation {
    kGetOrderList = 800,
    kPayResult = 801,
    kFindOrder = 802,
    kNoticeDelivered = 803,
    kAppleCheck = 805
};
enum Status { kOpen = 6, kPaid = 7, kFailed = 10 };
constexpr int kAdd = 1;
constexpr int kVerified = 0;
constexpr int kRejected = -1;
constexpr int kMostIds = 6;
constexpr size_t kMostRenewed = 12;  // a pool holds six, and a refill in flight may bring six more
constexpr size_t kLongestPrefix = 8;
constexpr int kSecretDigits = 16;  // hexadecimal: 64 bits of the system's randomness in every order id
constexpr int64_t kToldNone = -1;  // the approval of a paid notice that does not tell it

struct RequestM {
    std::string Code;
    JsonValue MainArg;
    JsonValue SubArg = JsonValue::object();
    JSON_FIELDS(Code, MainArg, SubArg)
};

// The record that IosVerifyReq holds.
struct IosVerify {
    std::string UserID;
    int Index = -1;
    std::string ProductID;
    std::string Encode;
    JSON_FIELDS(UserID, Index, ProductID, Encode)
};

// Refused: the operation asked for what this player may not have.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Refuse(bool condition, const std::string& reason) {
    if (!condition) throw Refusal(reason);
}

JsonValue Reply(int type, const JsonValue& result) {
    const JsonValue entry{{"T", type}, {"Op", kAdd}, {"Arg1", PrintJson(result)}, {"Arg2", ""}};
    return {{"Code", "m"}, {"Msg", {{"State", 1}}}, {"Result", JsonValue::array({entry})}};
}

JsonValue Refused() {
    return {{"Code", "m"}, {"Msg", {{"State", 0}}}, {"Result", JsonValue::array()}};
}

std::string Text(const JsonValue& sub, const char* key) {
    const auto value = sub.find(key);
    Require(value != sub.end() && value->is_string(), std::string(key) + " is not a text");
    return value->get<std::string>();
}

int Number(const JsonValue& sub, const char* key) {
    const std::string text = Text(sub, key);
    const std::optional<int> number = ParseInt(text);
    Require(number.has_value(), std::string(key) + " is not a number");
    return *number;
}

// An order as the game is told of it. A paid one tells the price paid in fen and, where the order kept them,
// the goods that it sold, so that a start that finds it again delivers what the buyer was sold, whatever the
// configuration says by then.
JsonValue Order(const JsonValue& row) {
    JsonValue order{
        {"OrderID", row.at("id")}, {"ProductID", row.at("product")}, {"Status", row.at("status")}};
    if (row.at("status") != static_cast<int>(kPaid)) return order;
    if (const auto fen = row.find("fen"); fen != row.end() && fen->is_number_integer()) order["Fen"] = *fen;
    if (const auto goods = row.find("goods"); goods != row.end() && goods->is_string()) {
        try {
            order["Goods"] = ParseJson(goods->get<std::string>());
        } catch (const JsonRecordError&) {
            // the game's own rules give them, as for an order paid before orders kept their goods
        }
    }
    if (const auto gift = row.find("fullgift"); gift != row.end() && gift->is_number_integer())
        order["FullGift"] = *gift;
    return order;
}

class PaymentService : public Service {
public:
    explicit PaymentService(ServiceContext& context)
        : m_database(context.database),
          m_prefix(PrefixOf(context.config.SettingsOf("payment"))),
          m_bundle(context.config.SettingsOf("payment").Text("appleBundle", "com.nuvi.fishing")),
          m_noticeKey(context.config.noticeKey),
          m_prices(PriceList::Of(context.config, context.tables)),
          m_rechargeGift(RechargeGift::Of(context.config)) {
        if (m_noticeKey.empty())
            Log::Warning(
                "server: without payment.noticeKey no payment notice can be checked, and each is refused");
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS receipts (transaction_id TEXT PRIMARY KEY, player INTEGER, product "
            "TEXT, source TEXT DEFAULT '')");
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE,"
            " player INTEGER, channel INTEGER, product TEXT DEFAULT '', fen INTEGER DEFAULT 0,"
            " status INTEGER, delivered INTEGER DEFAULT 0, paid INTEGER, issued INTEGER, source TEXT DEFAULT "
            "'')");
        // The rows of a server that kept neither when nor where an order was issued are of no place, and
        // were issued as this server starts.
        AddColumn("receipts", "source", "TEXT DEFAULT ''");
        if (AddColumn("orders", "issued", "INTEGER"))
            m_database.Run("UPDATE orders SET issued = ?",
                           DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond);
        AddColumn("orders", "source", "TEXT DEFAULT ''");
        // The approval and the channel's payment of the notice that paid an order, which tell that notice
        // sent again from a second payment of the order: -1 and '' for a notice that told none, null for an
        // order paid before they were kept.
        AddColumn("orders", "approved", "INTEGER");
        AddColumn("orders", "charge", "TEXT");
        // The ids that an order had before it was renewed from a seed, newest first; the seed that its
        // later names come from, and how many it has had so.
        AddColumn("orders", "former", "TEXT");
        AddColumn("orders", "seed", "TEXT");
        AddColumn("orders", "renewals", "INTEGER DEFAULT 0");
        // What a paid order sold where the configuration says it (PriceList::GoodsOf), as it was when the
        // channel took the money: a copy of the player's folder that lacks the order is given that, whatever
        // the configuration says by then. Null for an order of the game's own tables, or paid before.
        if (AddColumn("orders", "goods", "TEXT")) KeepWhatPaidOrdersSold(context.config.file);
        // The buyer's level, as the request that issued or renewed the order told it, held to the game's
        // levels: the goods of a gift pack whose row follows it are priced from it when the order is paid.
        // Null for an order issued before, or made again from its notice alone.
        AddColumn("orders", "level", "INTEGER");
        // The run of the recharge gift (its tag) whose period held the approval of a paid order, or of a
        // receipt's first check: every copy of the player counts it toward that run, or toward none where
        // this is null. The orders paid before it was kept are given the run of the configuration at their
        // approval.
        if (AddColumn("orders", "fullgift", "INTEGER")) KeepWhichGiftPaidOrdersCount();
        // The place of a paid order among its player's in the order that a game told their delivery: the list
        // of a player's delivered orders grows only at its end, so that a save may keep the ids of the newest
        // alone (the game's DeliveredOrders). Null for an order delivered before, which comes first.
        AddColumn("orders", "delivery", "INTEGER");
        AddColumn("receipts", "fullgift", "INTEGER");
        // What the channel knows this server by, whatever address it is reached at: the notices that it owes
        // are kept under it, so that another name or port of the server, or its data folder moved, still gets
        // them. Drawn once, with the database; a copy of the database is the same server.
        m_database.Run("CREATE TABLE IF NOT EXISTS server_id (id TEXT)");
        if (m_database.Run("SELECT 1 FROM server_id").empty())
            m_database.Run("INSERT INTO server_id (id) VALUES (?)",
                           Ciphers::RandomText(static_cast<int>(kServerIdDigits), "0123456789abcdef"));
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/pay", [this](const Call& call) {
            Require(call.header("code") == "m", "the order gateway speaks protocol m");
            return Gateway(call.body, PlaceOf(call.peer));
        });
        routes.Json("/notify/fsk", [this](const Call& call) { return Notify(call.body); });
        routes.Json("/server/id", [this](const Call&) {
            return JsonValue{{"server", m_database.Run("SELECT id FROM server_id").at(0).at("id")}};
        });
    }

private:
    // True when the table had no such column, and has it now.
    bool AddColumn(const std::string& table, const std::string& column, const std::string& type) {
        if (!m_database.Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).empty())
            return false;
        m_database.Run(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, type).c_str());
        return true;
    }

    int64_t PaidOrdersHeld() {
        return m_database.Run("SELECT count(*) AS n FROM orders WHERE status = ?", static_cast<int>(kPaid))
            .at(0)
            .at("n");
    }

    // Hands `each` the paid orders that `select` reads (their seq first, after the one given, at most as many
    // as given), a batch at a time in the order they were made: a database of any size takes no more memory
    // than one batch.
    template <class Each>
    void ForEachBatchOfPaidOrders(const char* select, Each each) {
        constexpr int64_t kOrdersAtOnce = 1000;
        for (int64_t after = 0;;) {
            const std::vector<JsonValue> batch =
                m_database.Run(select, static_cast<int>(kPaid), after, kOrdersAtOnce);
            each(batch);
            if (std::ssize(batch) < kOrdersAtOnce) break;
            after = batch.back().at("seq").get<int64_t>();
        }
    }

    // When an order of an older server was approved: as its notice told, or at its issue where it told none.
    static DateTime ApprovalOfAnOlderOrder(const JsonValue& order) {
        PayNotice notice;
        if (const JsonValue& approved = order.at("approved");
            approved.is_number_integer() && approved.get<int64_t>() != kToldNone)
            notice.approved = approved.get<int64_t>();
        return ApprovedAt(notice, order);
    }

    // The paid orders of a database made before orders kept their goods are given what the configuration
    // sells at their approval (at their issue where the notice did not tell it), which is what the players
    // were given then unless the configuration has changed since: it cannot know what it said then. An
    // order that it sells no goods for, or no longer at the price paid, keeps none, and is named; one of the
    // game's own tables keeps none, as they give its goods. In batches, so that a database of any size takes
    // no more memory than one of them; it takes seconds on a large one, before the server listens, so it
    // says what it does as it begins and as it ends.
    void KeepWhatPaidOrdersSold(const std::filesystem::path& config) {
        const int64_t paid = PaidOrdersHeld();
        if (paid == 0) return;
        Log::Info(
            "server: {} paid orders of an older server keep no record of what they sold: filling it in from "
            "what {} sells, once, before the server listens",
            paid, config.string());
        const auto began = std::chrono::steady_clock::now();
        int64_t filled = 0;
        int64_t ofTheTables = 0;
        std::map<std::string, int64_t> unfilled;
        ForEachBatchOfPaidOrders(
            "SELECT seq, product, fen, approved, issued FROM orders "
            "WHERE status = ? AND seq > ? ORDER BY seq LIMIT ?",
            [&](const std::vector<JsonValue>& batch) {
                std::map<std::string, JsonValue> ofGoods;  // the orders of the batch that sold each
                for (const JsonValue& order : batch) {
                    const std::string product =
                        order.at("product").is_string() ? order.at("product").get<std::string>() : "";
                    const JsonValue& fen = order.at("fen");
                    const std::optional<JsonValue> goods =
                        m_prices.GoodsOf(product, ApprovalOfAnOlderOrder(order));
                    // A price of an order that kept none is no price to judge by.
                    const bool priced = fen.is_number_integer() && fen.get<int>() > 0;
                    if (goods && (!priced ||
                                  m_prices.Charges(product, fen.get<int>(), ApprovalOfAnOlderOrder(order)))) {
                        auto& orders =
                            ofGoods.try_emplace(PrintJson(*goods), JsonValue::array()).first->second;
                        orders.push_back(order.at("seq"));
                        ++filled;
                    } else if (!goods && m_prices.GoodsInTheTables(product)) {
                        ++ofTheTables;
                    } else {
                        ++unfilled[product];
                    }
                }
                for (const auto& [goods, orders] : ofGoods)
                    m_database.Run(
                        "UPDATE orders SET goods = ? WHERE seq IN (SELECT value FROM json_each(?))", goods,
                        PrintJson(orders));
            });
        std::string left = "no other is left without";
        if (!unfilled.empty()) {
            // The products are the channel's, checked against the prices; a few are named.
            constexpr size_t kNamed = 8;
            left = "left without, as it sells no goods for them or not at the price paid:";
            size_t named = 0;
            for (const auto& [product, orders] : unfilled) {
                if (named++ == kNamed) {
                    left += fmt::format(" and {} more products", unfilled.size() - kNamed);
                    break;
                }
                left += fmt::format("{} {} ({})", named == 1 ? "" : ",", Shown(product), orders);
            }
        }
        Log::Info(
            "server: filled in what {} of {} paid orders sold in {:.1f} s, as {} sells it now; {} are of "
            "the game's own tables, which give their goods; {}",
            filled, paid, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
            config.string(), ofTheTables, left);
    }

    // The paid orders of a database made before orders kept their recharge gift's run are given the run of
    // the configuration's calendar at their approval (at their issue where the notice did not tell it). A
    // batch at a time, as the goods are filled in, and one change for each run that a batch's orders count
    // toward, so that a large database's first start stays small and short; it says what it does as it
    // begins and as it ends.
    void KeepWhichGiftPaidOrdersCount() {
        const int64_t paid = PaidOrdersHeld();
        if (paid == 0) return;
        Log::Info(
            "server: {} paid orders of an older server keep no record of the recharge gift that they count "
            "toward: filling it in from the configuration's calendar, once, before the server listens",
            paid);
        const auto began = std::chrono::steady_clock::now();
        int64_t counted = 0;
        ForEachBatchOfPaidOrders(
            "SELECT seq, approved, issued FROM orders WHERE status = ? AND seq > ? ORDER BY seq LIMIT ?",
            [&](const std::vector<JsonValue>& batch) {
                std::map<int, JsonValue> ofRuns;  // the orders of the batch that count toward each run
                for (const JsonValue& order : batch) {
                    if (const std::optional<int> tag = m_rechargeGift.TagAt(ApprovalOfAnOlderOrder(order))) {
                        ofRuns.try_emplace(*tag, JsonValue::array()).first->second.push_back(order.at("seq"));
                        ++counted;
                    }
                }
                for (const auto& [tag, orders] : ofRuns)
                    m_database.Run(
                        "UPDATE orders SET fullgift = ? WHERE seq IN (SELECT value FROM json_each(?))", tag,
                        PrintJson(orders));
            });
        Log::Info(
            "server: filled in the recharge gift of {} of {} paid orders in {:.1f} s; the other {} were "
            "approved outside every run of it, and count toward none",
            counted, paid, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
            paid - counted);
    }

    static std::string PrefixOf(const ConfigSection& section) {
        // Order ids travel in the channels' forms and texts, and in the game's files.
        return section.Text(
            "orderPrefix", "NV",
            [](const std::string& prefix) {
                return !prefix.empty() && prefix.size() <= kLongestPrefix &&
                       std::ranges::all_of(prefix,
                                           [](char c) {
                                               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                                      (c >= 'a' && c <= 'z');
                                           }) &&
                       !ToLower(prefix).starts_with("test");
            },
            "1 to 8 letters or digits that do not begin with \"test\"");
    }

    // A place is where the request came from: a player's orders and receipts within a day are counted at each
    // place apart, so that a stranger elsewhere spends none of that player's own.
    JsonValue Gateway(std::string_view body, const std::string& place) {
        const RequestM request = ReadRequest<RequestM>(body);
        Require(request.SubArg.is_object(), "SubArg is no object");
        try {
            const int code = ParseInt(request.Code).value_or(-1);
            if (code == kAppleCheck)
                return Reply(code, CheckReceipt(Text(request.SubArg, "IosVerifyReq"), place));
            const int player = Number(request.SubArg, "UserID");
            Refuse(IsPlayer(m_database, player, place), "no such player");
            switch (code) {
                case kGetOrderList: return Reply(code, Issue(player, request.SubArg, place));
                case kPayResult: return Reply(code, Ask(player, Text(request.SubArg, "OrderID")));
                case kFindOrder: return Reply(code, Find(player, request.SubArg));
                case kNoticeDelivered: return Reply(code, Confirm(player, Text(request.SubArg, "OrderID")));
                default: throw Refusal("no such operation");
            }
        } catch (const Refusal& refusal) {
            m_refused.Say(refusal.what(), Shown(request.Code));
            return Refused();
        }
    }

    // The row of an order issued to this player; null for an order that nobody was issued.
    JsonValue Find(int player, const std::string& id) {
        const auto rows = m_database.Run("SELECT * FROM orders WHERE id = ?", id);
        if (rows.empty()) return nullptr;
        Refuse(rows.front().at("player") == player, "the order is another player's");
        return rows.front();
    }

    // New ids: first the new names of the open orders that `Renew` lists, if any, then `Count` more.
    JsonValue Issue(int player, const JsonValue& sub, const std::string& place) {
        const int count = Number(sub, "Count");
        Refuse(count >= 1 && count <= kMostIds, "a count outside 1-6");
        const int channel = Number(sub, "ChannelID");
        const int level = LevelOf(sub);
        JsonValue ids = Renew(player, sub, level);
        const size_t renewed = ids.size();
        for (int i = 0; i < count; ++i) {
            std::vector<JsonValue> row;
            try {
                row = m_database.Run(
                    "INSERT INTO orders (player, channel, status, issued, source, level) VALUES (?, ?, ?, ?, "
                    "?, nullif(?, 0)) RETURNING seq",
                    player, channel, static_cast<int>(kOpen),
                    DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond, place, level);
            } catch (const BoundError& full) {
                // A renewal adds no order: the open orders that it named go on under their new names, which
                // the game is to have, though no new one has room now (the player's day of orders at this
                // place may be spent, by strangers there too).
                if (renewed == 0) throw;
                m_renewedWithoutRoom.Say(
                    fmt::format("{} renewed, and {} new: {}", renewed, ids.size() - renewed, full.what()));
                break;
            }
            const int64_t seq = row.front().at("seq");
            const std::string id = fmt::format("{}{:010}{}", m_prefix, seq,
                                               Ciphers::RandomText(kSecretDigits, "0123456789abcdef"));
            m_database.Run("UPDATE orders SET id = ? WHERE seq = ?", id, seq);
            ids.push_back(id);
        }
        return ids;
    }

    // The buyer's level that a request of ids tells, held to the game's levels; 0 (kept as null) where it
    // tells none. A game is issued its ids at its start and as it buys, and a player's level only rises
    // meanwhile: the fail gift's band that a window offered for money is never below the one of this level.
    int LevelOf(const JsonValue& sub) const {
        const auto told = sub.find("Level");
        if (told == sub.end() || told->is_null()) return 0;
        const std::optional<int> level =
            told->is_string() ? ParseInt(told->get<std::string>()) : std::nullopt;
        Require(level.has_value(), "Level is not a number");
        return m_prices.LevelWithin(*level);
    }

    // A game offers only the ids issued to its own run: the ids that its pool's file holds from an earlier
    // run may be held by a copy of its folder too (on another device, or a backup put back). It sends them to
    // be renewed: each that is still open, and this player's, gets a new name, and the old id names no open
    // order from then on, so that a copy that offers it takes no money for it; one that a copy renewed first,
    // or that was paid, is not renewed. The order is the same row, so a renewal adds to no count of orders.
    JsonValue Renew(int player, const JsonValue& sub, int level) {
        JsonValue renewed = JsonValue::array();
        const auto listed = sub.find("Renew");
        if (listed == sub.end() || listed->is_null()) return renewed;
        Require(listed->is_array(), "Renew is no list");
        Refuse(listed->size() <= kMostRenewed, fmt::format("more than {} ids to renew", kMostRenewed));
        for (const JsonValue& id : *listed) {
            Require(id.is_string(), "an order id is not a text");
            const int64_t seq = SeqOf(id.get<std::string>());
            if (seq <= 0) continue;
            const auto open = m_database.Run(
                "SELECT former, seed, renewals FROM orders WHERE id = ? AND player = ? AND status = ?",
                id.get<std::string>(), player, static_cast<int>(kOpen));
            if (open.empty()) continue;
            // Every start of every copy renews again, while the notice of a payment under any earlier name
            // may still be kept on a phone, or a game that runs on may still offer it: each later name comes
            // from the order's seed and the number of its renewal, so that all are known again, however many.
            // The name that the order had when it took its seed is kept beside those that an older server
            // kept.
            const JsonValue& order = open.front();
            std::string seed;
            std::string former = order.at("former").is_string() ? order.at("former").get<std::string>() : "";
            int64_t renewals = 0;
            if (order.at("seed").is_string()) {
                seed = order.at("seed").get<std::string>();
                renewals = order.at("renewals").is_number_integer() ? order.at("renewals").get<int64_t>() : 0;
            } else {
                seed = Ciphers::RandomText(static_cast<int>(kLongestSeed), "0123456789abcdef");
                former = former.empty() ? id.get<std::string>() : id.get<std::string>() + " " + former;
            }
            if (renewals >= kMostRenewals) {
                m_renewedEnough.Say(Shown(id.get<std::string>()));
                continue;
            }
            const std::string renamed = NameOf(seq, seed, renewals + 1);
            if (!m_database
                     .Run("UPDATE orders SET id = ?, former = ?, seed = ?, renewals = ?, issued = ?, "
                          "level = coalesce(nullif(?, 0), level) WHERE id = ? AND player = ? AND status = ? "
                          "RETURNING seq",
                          renamed, former, seed, renewals + 1,
                          DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond, level,
                          id.get<std::string>(), player, static_cast<int>(kOpen))
                     .empty())
                renewed.push_back(renamed);
        }
        return renewed;
    }

    // The name of an order that it has under its seed at its renewal `renewal`: its number, and the first 16
    // hexadecimal digits of the HMAC-SHA256 of the renewal's number under the seed. Only the server holds the
    // seed, so no one finds a later name from an earlier one.
    std::string NameOf(int64_t seq, const std::string& seed, int64_t renewal) const {
        return fmt::format("{}{:010}{}", m_prefix, seq, SecretOf(seed, renewal));
    }

    static std::string SecretOf(const std::string& seed, int64_t renewal) {
        const std::string text = std::to_string(renewal);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), seed.data(), static_cast<int>(seed.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
        return ToHex(std::string_view(reinterpret_cast<const char*>(digest), kSecretDigits / 2));
    }

    // The sequence number in an id of this server's form: its prefix, ten digits and the secret.
    int64_t SeqOf(const std::string& id) const {
        constexpr size_t kSeqDigits = 10;
        if (id.size() != m_prefix.size() + kSeqDigits + kSecretDigits || !id.starts_with(m_prefix)) return 0;
        const std::string_view seq = std::string_view(id).substr(m_prefix.size(), kSeqDigits);
        const std::string_view secret = std::string_view(id).substr(m_prefix.size() + kSeqDigits);
        if (!std::ranges::all_of(seq, [](char c) { return c >= '0' && c <= '9'; }) ||
            !std::ranges::all_of(secret,
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            return 0;
        return ParseLong(seq).value_or(0);
    }

    // True for an id of this server's form whose number it has issued, and that no order holds now.
    bool WasIssued(const std::string& id) {
        const int64_t seq = SeqOf(id);
        if (seq <= 0) return false;
        const auto highest = m_database.Run("SELECT seq FROM sqlite_sequence WHERE name = 'orders'");
        if (highest.empty() || seq > highest.front().at("seq").get<int64_t>()) return false;
        return m_database.Run("SELECT 1 FROM orders WHERE seq = ?", seq).empty();
    }

    // True for an earlier name of an order of this player's, which a copy of the player's folder has renewed
    // since, once or more: a game that was issued it may still offer it (it runs on, or its channel kept the
    // notice of a payment of it, or was late), and its money is an order of its own. The newest names are
    // looked at first.
    bool WasRenewed(int64_t player, const std::string& id) {
        const int64_t seq = SeqOf(id);
        if (seq <= 0) return false;
        const auto rows = m_database.Run(
            "SELECT id, former, seed, renewals FROM orders WHERE seq = ? AND player = ?", seq, player);
        if (rows.empty()) return false;
        const JsonValue& order = rows.front();
        if (order.at("id") == id) return false;
        if (order.at("seed").is_string() && order.at("renewals").is_number_integer()) {
            const std::string seed = order.at("seed").get<std::string>();
            const std::string secret = id.substr(id.size() - kSecretDigits);
            for (int64_t renewal = std::min(order.at("renewals").get<int64_t>(), kMostRenewals) - 1;
                 renewal >= 1; --renewal)
                if (SecretOf(seed, renewal) == secret) return true;
        }
        if (!order.at("former").is_string()) return false;
        const std::vector<std::string> former = Split(order.at("former").get<std::string>(), ' ');
        return std::ranges::find(former, id) != former.end();
    }

    // True for an earlier name of an order of a player other than `player`.
    bool WasRenewedOfAnother(int64_t player, const std::string& id) {
        const auto rows =
            m_database.Run("SELECT player FROM orders WHERE seq = ? AND player != ?", SeqOf(id), player);
        return !rows.empty() && WasRenewed(rows.front().at("player").get<int64_t>(), id);
    }

    // An earlier name of a renewed order is not paid until its notice comes, which makes it an order of its
    // own: a game that offered it waits for that as for any other.
    JsonValue Ask(int player, const std::string& id) {
        const JsonValue row = Find(player, id);
        if (row.is_null()) {
            const Status status = WasRenewed(player, id) ? kOpen : kFailed;
            return {{"OrderID", id}, {"ProductID", ""}, {"Status", static_cast<int>(status)}};
        }
        return Order(row);
    }

    // Marks what the game has delivered, and lists what it has still to deliver.
    JsonValue Find(int player, const JsonValue& sub) {
        const auto delivered = sub.find("OrderDeliveryCompleted");
        Require(delivered != sub.end() && (delivered->is_null() || delivered->is_array()),
                "OrderDeliveryCompleted is no list");
        if (delivered->is_array()) {
            for (const JsonValue& id : *delivered) {
                Require(id.is_string(), "an order id is not a text");
                MarkDelivered(id.get<std::string>(), player);
            }
        }
        JsonValue orders = JsonValue::array();
        for (const JsonValue& row : m_database.Run(
                 "SELECT * FROM orders WHERE player = ? AND status = ? AND delivered = 0 ORDER BY paid, seq",
                 player, static_cast<int>(kPaid)))
            orders.push_back(Order(row));
        return orders;
    }

    JsonValue Confirm(int player, const std::string& id) {
        const JsonValue row = Find(player, id);
        Refuse(!row.is_null() && row.at("status") == static_cast<int>(kPaid), "the order is not paid");
        MarkDelivered(id, player);
        return id;
    }

    // The operator reads one line for each paid order that a game has delivered, the first time it says so.
    void MarkDelivered(const std::string& id, int player) {
        constexpr const char* kMark =
            "UPDATE orders SET delivered = 1, delivery = (SELECT coalesce(max(delivery), 0) + 1 FROM orders "
            "WHERE player = ?2) WHERE id = ?1 AND player = ?2 AND status = ?3 AND delivered = 0 "
            "RETURNING product, fen";
        for (const JsonValue& row : m_database.Run(kMark, id, player, static_cast<int>(kPaid)))
            Log::Info("server: order {} of player {} delivered: {} for {} fen", id, player,
                      row.at("product").get<std::string>(), row.at("fen").get<int>());
    }

    // As the App Store's check of a sandbox receipt: the receipt is Base64 of {environment, bundle_id,
    // product_id, transaction_id}. A transaction is the player's who first showed it; showing it again is
    // answered alike, so that a purchase whose delivery was cut short is delivered after all.
    JsonValue CheckReceipt(const std::string& text, const std::string& place) {
        // A receipt is Base64, a text: any other value is no request, though ids may come bare.
        const JsonValue fields = ParseJson(text);
        Require(!fields.is_object() || !fields.contains("Encode") || fields.at("Encode").is_string() ||
                    fields.at("Encode").is_null(),
                "Encode is not a text");
        const IosVerify req = ReadRequest<IosVerify>(text);
        const int player = ParseInt(req.UserID).value_or(0);
        Refuse(IsPlayer(m_database, player, place), "no such player");
        const int type = req.Index;
        const std::string& product = req.ProductID;
        const auto answer = [&](int status, const std::string& transaction) {
            return JsonValue{
                {"Status", status}, {"Type", type}, {"OrderID", transaction}, {"ProductID", product}};
        };
        JsonValue receipt;
        try {
            receipt = ParseJson(Base64Decode(req.Encode).value_or(""));
        } catch (const JsonRecordError&) {
        }
        const auto field = [&](const char* key) {
            return receipt.is_object() && receipt.contains(key) && receipt.at(key).is_string()
                       ? receipt.at(key).get<std::string>()
                       : std::string();
        };
        const std::string transaction = field("transaction_id");
        if (field("environment") != "Sandbox" || field("bundle_id") != m_bundle ||
            field("product_id") != product || transaction.empty()) {
            m_foreignReceipt.Say(Shown(product));
            return answer(kRejected, "");
        }
        const auto rows =
            m_database.Run("SELECT player, fullgift FROM receipts WHERE transaction_id = ?", transaction);
        if (!rows.empty() && rows.front().at("player") != player) return answer(kRejected, "");
        // The store took the money by the time its receipt is first shown.
        std::optional<int> gift = m_rechargeGift.TagAt(DateTime::Now());
        if (rows.empty()) {
            m_database.Run(
                "INSERT INTO receipts (transaction_id, player, product, source, fullgift) VALUES (?, ?, ?, "
                "?, "
                "CASE WHEN ? THEN ? END)",
                transaction, player, product, place, gift ? 1 : 0, gift.value_or(0));
        } else {
            const JsonValue& kept = rows.front().at("fullgift");
            gift = kept.is_number_integer() ? std::optional(kept.get<int>()) : std::nullopt;
        }
        JsonValue verified = answer(kVerified, transaction);
        if (gift) verified["FullGift"] = *gift;
        return verified;
    }

    // The first notice of an order records what the channel charged, which must be a price at which the game
    // sells that product. A notice that the channel did not sign, that names a price the game does not ask,
    // or another product or price than the order's, is refused; so is any notice for an order that is paid,
    // save the same notice again; so is a paid notice of what serves an event that has ended. A failed order
    // can still be paid: the channel may yet take the money, and
    // then the order is delivered as any other.
    JsonValue Notify(std::string_view body) {
        const PayNotice notice = ReadRequest<PayNotice>(body);
        const auto answer = [&](bool ok, std::string_view reason) {
            if (!ok) Log::Warning("server: /notify/fsk {}: {}", Shown(notice.order), reason);
            return JsonValue{{"result", ok ? "success" : "refused"}};
        };
        // Anyone can send one that is not signed, as often as they like; the channel's are each said. What is
        // missing is most often the game's copy of the key: it signs with the configuration it was given.
        if (!notice.IsSignedWith(m_noticeKey)) {
            m_unsigned.Say(
                fmt::format("{}: {}", Shown(notice.order),
                            m_noticeKey.empty()
                                ? "this server has no payment.noticeKey to check it with"
                                : "the channel did not sign it with this server's payment.noticeKey (a game "
                                  "given --server URL signs with the key of its --server-config, or else of "
                                  "the shipped configuration)"));
            return JsonValue{{"result", "refused"}};
        }
        Require(!notice.product.empty() && notice.fen > 0, "a notice names its product and a price");
        // The channel has taken the money: what it brings (its order made again, its player that comes back)
        // is refused by no bound of the tables' rows, which hold what strangers make.
        const Database::ForAPayment payment(m_database);
        auto rows = m_database.Run("SELECT * FROM orders WHERE id = ?", notice.order);
        if (rows.empty()) {
            // The channel signed the notice: the money is taken, and the order is owed whether or not this
            // server holds it. An order that was never paid may have aged out while the channel took its
            // money; a copy of the folder may have renewed it meanwhile, which makes this payment an order
            // of its own; or the database is one put back (a backup of the game's folder, or another copy's
            // copied over it) that never issued it, or issued its number to another order since. Each is
            // made again from the notice, issued no later than the channel says it took the money, which
            // is judged as then, and priced from this server's own list; its charge makes it paid once. A
            // failure of an order not held holds nothing.
            if (!notice.paid) return answer(false, "no such order");
            const int64_t seq = SeqOf(notice.order);
            if (seq <= 0)
                return answer(false, "no such order, nor an id of the form that this server issues");
            const bool renewed = WasRenewed(notice.player, notice.order);
            if (!renewed && WasRenewedOfAnother(notice.player, notice.order))
                return answer(false, "the order was issued to another player");
            if (!renewed && !WasRegistered(m_database, notice.player))
                return answer(false, "no such order, and no such player");
            // Judged before the order is made again, so that a refused notice keeps nothing: an open order
            // would stay, naming a player that may have given way.
            const int64_t issued = IssuedBy(notice);
            const DateTime approved = ApprovedAt(notice, JsonValue{{"issued", issued}});
            if (!m_prices.Charges(notice.product, notice.fen, approved))
                return answer(false, fmt::format("the game does not sell {} for {} fen",
                                                 Shown(notice.product), notice.fen));
            if (!m_prices.OnSaleAt(notice.product, approved))
                return answer(false,
                              fmt::format("{} is no longer sold: its event has ended", notice.product));
            if (const std::optional<std::string> paidFor = SoldBefore(notice)) return answer(false, *paidFor);
            try {
                if (renewed) {
                    // Its buyer is a copy of the player whose order went on under a newer name, and that
                    // order's level is the nearest that the server knows.
                    m_database.Run(
                        "INSERT INTO orders (id, player, channel, status, issued, source, level) VALUES (?, "
                        "?, "
                        "0, ?, ?, '', (SELECT level FROM orders WHERE seq = ?))",
                        notice.order, notice.player, static_cast<int>(kOpen), issued, seq);
                } else if (WasIssued(notice.order)) {
                    m_database.Run(
                        "INSERT INTO orders (seq, id, player, channel, status, issued, source) VALUES (?, ?, "
                        "?, "
                        "0, ?, ?, '')",
                        seq, notice.order, notice.player, static_cast<int>(kOpen), issued);
                } else {
                    // Its number is another order's here, or one not issued yet: it takes a number of its
                    // own, and keeps its name.
                    m_database.Run(
                        "INSERT INTO orders (id, player, channel, status, issued, source) VALUES (?, ?, 0, "
                        "?, "
                        "?, '')",
                        notice.order, notice.player, static_cast<int>(kOpen), issued);
                }
            } catch (const BoundError& full) {
                // The money is taken: a table with no room now does not judge the notice, and its refusal
                // would make the channel give it back. As a fault of the server's own, it is sent again.
                throw std::runtime_error(
                    fmt::format("no room to settle {} now: {}", notice.order, full.what()));
            }
            rows = m_database.Run("SELECT * FROM orders WHERE id = ?", notice.order);
        }
        const JsonValue& order = rows.front();
        if (order.at("player") != notice.player)
            return answer(false, "the order was issued to another player");
        const int status = order.at("status");
        // A paid order holds what its first notice was taken at, priced then: it may have been an offer that
        // has ended since. A failed one took no money, and its paid notice is priced at its own approval.
        if (status != kPaid &&
            !m_prices.Charges(notice.product, notice.fen,
                              notice.paid ? std::optional(ApprovedAt(notice, order)) : std::nullopt))
            return answer(false, fmt::format("the game does not sell {} for {} fen", Shown(notice.product),
                                             notice.fen));
        if (status != kOpen && (order.at("product") != notice.product || order.at("fen") != notice.fen))
            return answer(false, "another product or price than the order's");
        if (status == kPaid && !notice.paid) return answer(false, "the order is paid");
        // A store takes the money for one order once. The notice that paid it may come again (a phone kept it
        // when no answer came), and is taken again; a paid notice of another approval is a second payment of
        // the same order, from another copy of the game, and its money is not to be taken.
        if (status == kPaid) {
            const bool again = order.at("approved").is_null() ||
                               (order.at("approved") == notice.approved.value_or(kToldNone) &&
                                order.at("charge") == notice.charge.value_or(""));
            return answer(again, "the order is paid already: a second payment of it is refused");
        }
        // What serves an event that has ended is of no use: from its end on, no money is taken for it. Money
        // taken before the end is owed the goods, whenever its notice comes.
        if (notice.paid && !m_prices.OnSaleAt(notice.product, ApprovedAt(notice, order)))
            return answer(false, fmt::format("{} is no longer sold: its event has ended", notice.product));
        if (notice.paid) {
            if (const std::optional<std::string> paidFor = SoldBefore(notice)) return answer(false, *paidFor);
        }
        if (status == kFailed && !notice.paid) return answer(true, "");
        if (notice.paid) {
            // The goods are owed to the player that the order was issued to: one that gave way meanwhile
            // comes back under its id, or the game could never ask for them. With no room for it now, the
            // notice comes again, as for an order with no room.
            try {
                BringBackPayer(m_database, notice.player);
            } catch (const BoundError& full) {
                throw std::runtime_error(
                    fmt::format("no room for the player of {} now: {}", notice.order, full.what()));
            }
            const DateTime approved = ApprovedAt(notice, order);
            const JsonValue& level = order.at("level");
            const std::optional<JsonValue> goods =
                m_prices.GoodsOf(notice.product, approved,
                                 level.is_number_integer() ? std::optional(level.get<int>()) : std::nullopt);
            const std::optional<int> gift = m_rechargeGift.TagAt(approved);
            m_database.Run(
                "UPDATE orders SET status = ?, product = ?, fen = ?, approved = ?, charge = ?, goods = "
                "nullif(?, ''), fullgift = CASE WHEN ? THEN ? END,"
                " paid = (SELECT ifnull(max(paid), 0) + 1 FROM orders) WHERE id = ?",
                static_cast<int>(kPaid), notice.product, notice.fen, notice.approved.value_or(kToldNone),
                notice.charge.value_or(""), goods ? PrintJson(*goods) : std::string(), gift ? 1 : 0,
                gift.value_or(0), notice.order);
        } else {
            m_database.Run("UPDATE orders SET status = ?, product = ?, fen = ? WHERE id = ?",
                           static_cast<int>(kFailed), notice.product, notice.fen, notice.order);
        }
        return answer(true, "");
    }

    // Why a paid notice of a pack that the game sells once to a player is no sale: another order of the
    // player's paid for it. A copy of the player's folder that has not heard of that purchase still offers
    // the pack, and its channel takes no money for it; nothing when the pack is the player's to buy.
    std::optional<std::string> SoldBefore(const PayNotice& notice) {
        if (!m_prices.SoldOnce(notice.product)) return std::nullopt;
        const auto paid = m_database.Run(
            "SELECT id FROM orders WHERE player = ? AND product = ? AND status = ? AND id != ? LIMIT 1",
            notice.player, notice.product, static_cast<int>(kPaid), notice.order);
        if (paid.empty()) return std::nullopt;
        return fmt::format("{} is sold once to a player, and order {} paid for it", notice.product,
                           paid.front().at("id").get<std::string>());
    }

    // How long a notice that tells its approval and its sending waited on the phone, in seconds: none for a
    // sending before the approval (a clock set back meanwhile), and at most as long as a clock can tell, as
    // the sending is not signed and may hold any number.
    static int64_t WaitedOnPhone(const PayNotice& notice) {
        int64_t waited = 0;
        if (__builtin_sub_overflow(*notice.sent, *notice.approved, &waited))
            return *notice.sent > *notice.approved ? std::numeric_limits<int64_t>::max() : 0;
        return std::max<int64_t>(0, waited);
    }

    // The moment that an order made again from its notice was issued by, as orders hold it (UTC seconds
    // from the calendar's start): its approval's where the notice tells it, and no later than now. The
    // approval is placed on this server's clock as ApprovedAt places it, by how long the notice waited on
    // the phone, where the notice tells its sending: a phone's clock ahead would otherwise issue it now.
    static int64_t IssuedBy(const PayNotice& notice) {
        const int64_t now = DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond;
        const int64_t epoch = DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerSecond;
        if (notice.approved && notice.sent) return now - std::min(WaitedOnPhone(notice), now - epoch);
        if (!notice.approved || *notice.approved < 0 || *notice.approved > now - epoch) return now;
        return epoch + *notice.approved;
    }

    // When the channel took the money, by this server's clock: the phone's clock may be wrong by any amount,
    // so the approval lies as long before the notice's arrival as the notice waited on the phone (from its
    // approval to its sending, both on the phone's clock), and the moment that the notice tells is taken
    // as it stands only from an older phone that tells no sending. Held to what the server knows: not
    // before the order was issued, nor after now. A notice that tells no approval was kept by a phone that
    // did not tell it, and took the money after the order was issued: it is given the order's moment.
    static DateTime ApprovedAt(const PayNotice& notice, const JsonValue& order) {
        const DateTime now = DateTime::Now();
        const JsonValue& issued = order.at("issued");
        if (!issued.is_number_integer()) return now;
        const DateTime earliest = std::min(
            DateTime::FromTicks(issued.get<int64_t>() * TimeSpan::kTicksPerSecond) + Calendar::UtcOffset(),
            now);
        if (!notice.approved) return earliest;
        const DateTime told = notice.sent ? now.AddSeconds(-static_cast<double>(WaitedOnPhone(notice)))
                                          : DateTime::FromUnixSeconds(*notice.approved);
        return std::clamp(told, earliest, now);
    }

    Database& m_database;
    const std::string m_prefix;
    const std::string m_bundle;
    const std::string m_noticeKey;
    const PriceList m_prices;
    const RechargeGift m_rechargeGift;
    // Said once in a while, with how many more, of each kind.
    CrowdWarnings m_refused{"server: /pay: "};
    CrowdWarning m_foreignReceipt{
        "server: a receipt that is not this game's sandbox's, or not of its product"};
    CrowdWarning m_unsigned{"server: /notify/fsk refused"};
    // Anyone at a player's place may renew its open orders as often as they like once its day is spent.
    CrowdWarning m_renewedWithoutRoom{"server: /pay 800: open orders renewed with no room for new ones"};
    CrowdWarning m_renewedEnough{
        fmt::format("server: /pay 800: an order renewed {} times is not renewed again", kMostRenewals)};
};

const ServiceRegistration kRegistration{
    "payment", [](ServiceContext& c) { return std::make_unique<PaymentService>(c); }};

}  // namespace
}  // namespace nv::standin
