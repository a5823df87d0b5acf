// What the game sells for money, and for how much, as its shop prices it: the products of the game's own
// tables (the jewel packs and the gift packs), at their prices there or at those that this server's
// configuration sets for them (an offer on a jewel pack, a gift's price, a pack of the gift store), and the
// New Year's fireworks, which are sold only while their event runs on the board. A channel's notice that
// names any other price is none of the game's.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/JsonRecord.h"

namespace nv::standin {

struct ServerConfig;

class PriceList {
public:
    // The baked tables of the game, among the assets.
    static constexpr const char* kTables = "Android/other/data/data.json";
    // In the id of each pack of the gift store: the game sells no other there.
    static constexpr const char* kServerPacks = "NetConfig";

    // Without the game's tables (`tables` null), which the start then says, it prices nothing. Throws
    // ConfigError, at its line, for a value that no sale can take (SaleCheck.h), such as an offer that would
    // sell a jewel pack with fewer jewels than the pack gives without it.
    static PriceList Of(const ServerConfig& config, const JsonValue& tables);
    // The same, with the tables among the baked assets.
    static PriceList Of(const ServerConfig& config);

    // Whether the game asks `fen` for the product at `at`: a table's price, a gift's or a pack's at any time,
    // the first offer's on a jewel pack only while it runs (strictly within its times, as the shop shows it),
    // since outside them the shop asks the table's price and the goods are the table's. Without `at`, an
    // offer's at any time of it: what a payment that took no money may have been asked.
    bool Charges(const std::string& product, int fen, std::optional<DateTime> at) const;
    // Whether the product is sold for money at `now`: the fireworks only while the New Year's fireworks run
    // on the board (to its end, not a moment after, since they are of no use then); any other product always.
    bool OnSaleAt(const std::string& product, DateTime now) const;
    // What the game grants for the product, sold at `at`, where this configuration says it: a jewel pack's
    // jewels (the first offer's on it while that runs, as the shop counts them), a money pack of the gift
    // store its items; a list of rewards as the activity reply gives them. A gift pack of the game's own
    // tables is priced from the buyer's `level` (the fail gift's row follows it), and has none without it.
    std::optional<JsonValue> GoodsOf(const std::string& product, DateTime at,
                                     std::optional<int> level = std::nullopt) const;
    // Whether the game's own tables give the product's goods, whatever the configuration says: the money
    // gifts and the fireworks.
    static bool GoodsInTheTables(const std::string& product);
    // Whether the game sells the product once to a player: the gift packs whose purchase it marks as bought.
    bool SoldOnce(const std::string& product) const;
    // A level that a game tells, held to those of the game's tables: a player's level is no lower than 1 and
    // no higher than the tables go.
    int LevelWithin(int level) const;

private:
    struct Offer {
        std::string product;
        int jewels = 0;
        int fen = 0;  // none where the offer's price is none that a sale can take
        DateTime start;
        DateTime end;
    };

    void Add(const std::string& product, double yuan);
    static int FenOf(double yuan);

    std::map<std::string, std::set<int>> m_fen;
    std::map<std::string, int> m_jewels;
    std::vector<Offer> m_offers;
    std::map<std::string, JsonValue> m_packGoods;
    std::map<int, JsonValue> m_giftGoods;  // by row of the gift table
    int m_highestLevel = 0;                // 0 without the table of levels
    JsonValue m_board;
    JsonValue m_timedEvents;
};

}  // namespace nv::standin
