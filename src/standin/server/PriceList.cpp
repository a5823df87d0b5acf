#include "standin/server/PriceList.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/io/Assets.h"
#include "engine/io/JsonRecord.h"
#include "standin/server/Bounds.h"
#include "standin/server/EventCalendar.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// The gift packs that the game sells for money: their product ids, their rows of the gift table, and the
// names under which the activity reply sets their prices. The game sells each once to a player: its purchase
// marks the pack bought, and no window offers it again.
struct MoneyGift {
    const char* product;
    int row;
    const char* priceName;
};
constexpr std::array kMoneyGifts{
    MoneyGift{"gift_NewHandGift_ol", 60, "GreenHandGift"}, MoneyGift{"gift_failed_1_ol", 1, "FaildGift"},
    MoneyGift{"gift_failed_16_ol", 1, "FaildGift"}, MoneyGift{"gift_failed_31_ol", 1, "FaildGift"},
    MoneyGift{"gift_Tenglong_ol", 33, "TengLongGift"}};

// The fireworks of the New Year, whose prices the game's window holds.
constexpr std::array<std::pair<const char*, int>, 3> kFireworks{
    {{"gift_newyear_3", 3}, {"gift_newyear_30", 30}, {"gift_newyear_150", 150}}};

constexpr int kFireworksEvent = 99;  // the board's type of the New Year's fireworks

// The rows of the gift table whose goods a sale keeps, and the fail gift's bands of levels, as the game
// grants them: the newcomer gift its row whatever the level, a fail gift the row of the buyer's band,
// whichever of its ids was bought. The TengLong gift keeps none: it turns an owned old rod or reel into the
// gift's in place of a new one, which only the buyer's game knows of, and grants its row at every level.
constexpr int kNewcomerRow = 60;
constexpr int kFailRows[] = {1, 16, 31};
constexpr const char* kNewcomerGift = "gift_NewHandGift_ol";
constexpr const char* kFailGifts[] = {"gift_failed_1_ol", "gift_failed_16_ol", "gift_failed_31_ol"};

int FailRowOf(int level) {
    return level < kFailRows[1] ? kFailRows[0] : level < kFailRows[2] ? kFailRows[1] : kFailRows[2];
}

constexpr const char* kJewelItem = "Ie_jewel_01";
constexpr int kJewelReward = 2;  // the reward type of jewels
constexpr int kItemReward = 4;   // of an item

// The entries of a list, as objects; a list that the configuration lacks has none.
std::vector<JsonValue> Objects(const JsonValue& list) {
    std::vector<JsonValue> objects;
    if (!list.is_array()) return objects;
    for (const JsonValue& entry : list) {
        if (entry.is_object()) objects.push_back(entry);
    }
    return objects;
}

std::string TextOf(const JsonValue& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// As the game reads the activity reply: a number, or a text that holds one.
double NumberOf(const JsonValue& entry, const char* key) {
    const auto found = entry.find(key);
    double number = 0;
    try {
        if (found != entry.end()) FromJson(*found, number);
    } catch (const JsonRecordError&) {
        return 0;
    }
    return number;
}

// A date of the configuration as the game reads one: one that cannot be read is 2003-01-01.
DateTime DateOf(const JsonValue& entry, const char* key) {
    return DateTime::Parse(TextOf(entry, key)).value_or(DateTime(2003, 1, 1));
}

JsonValue Reward(int type, int count, int upgrade, const std::string& item, const std::string& text,
                 int doubleFirst) {
    return {{"m_iRewardType", type}, {"m_iCount", count},    {"m_iUpgrade", upgrade},
            {"m_strItemId", item},   {"m_strEvtDesc", text}, {"isDoubleFirst", doubleFirst}};
}

// The goods of a row of the gift table, in the game's order: the newcomer gift a rod, a line, lures and the
// first sweet; the first fail gift a rod, a line, lures, keys and both sweets; the later ones a rod, a reel,
// a line and lures. A rod and a reel count 0: the catalogue gives their durability as they are granted.
JsonValue GoodsOfGift(const JsonValue& row, int rowId) {
    const auto item = [&](const char* id, const char* count) {
        return Reward(kItemReward, count ? static_cast<int>(NumberOf(row, count)) : 0, 0, TextOf(row, id), "",
                      0);
    };
    const JsonValue rod = item("t2", nullptr);
    const JsonValue reel = item("t3", nullptr);
    const JsonValue key = item("t4", "t5");
    const JsonValue line = item("t8", "t9");
    const JsonValue lure = item("t10", "t11");
    const JsonValue first = item("t22", "t23");
    const JsonValue second = item("t24", "t25");
    if (rowId == kNewcomerRow) return JsonValue::array({rod, line, lure, first});
    if (rowId == kFailRows[0]) return JsonValue::array({rod, line, lure, key, first, second});
    return JsonValue::array({rod, reel, line, lure});
}

// A pack's rewards as the game reads them from the activity reply, each number a number.
JsonValue GoodsOfPack(const JsonValue& pack) {
    JsonValue goods = JsonValue::array();
    for (const JsonValue& reward : Objects(pack.value("ListPropRewardConfig", JsonValue()))) {
        goods.push_back(Reward(static_cast<int>(NumberOf(reward, "m_iRewardType")),
                               static_cast<int>(NumberOf(reward, "m_iCount")),
                               static_cast<int>(NumberOf(reward, "m_iUpgrade")),
                               TextOf(reward, "m_strItemId"), TextOf(reward, "m_strEvtDesc"),
                               static_cast<int>(NumberOf(reward, "isDoubleFirst"))));
    }
    return goods;
}

}  // namespace

PriceList PriceList::Of(const ServerConfig& config) {
    return Of(config, BakedTables());
}

PriceList PriceList::Of(const ServerConfig& config, const JsonValue& tables) {
    CheckSales(config, tables);
    PriceList list;
    list.m_board = config.board;
    list.m_timedEvents = config.SectionNotedByItsReader("timedEvents");
    if (!tables.is_object()) {
        Log::Warning(
            "server: without the game's tables ({}) no payment notice can be priced, and each is refused",
            Assets::PathOf(kTables).string());
        return list;
    }

    const std::vector<JsonValue> packs = Objects(tables.value("PayData", JsonValue()));
    for (const JsonValue& pack : packs) {
        list.Add(TextOf(pack, "t2"), NumberOf(pack, "t3"));
        list.m_jewels.emplace(TextOf(pack, "t2"), static_cast<int>(NumberOf(pack, "t4")));
    }
    for (const JsonValue& level : Objects(tables.value("LevelData", JsonValue())))
        list.m_highestLevel = std::max(list.m_highestLevel, static_cast<int>(NumberOf(level, "t1")));
    const std::vector<JsonValue> gifts = Objects(tables.value("GiftData", JsonValue()));
    for (const JsonValue& row : gifts) {
        const int id = static_cast<int>(NumberOf(row, "ProductID"));
        if (id == kNewcomerRow || std::ranges::count(kFailRows, id) > 0)
            list.m_giftGoods.emplace(id, GoodsOfGift(row, id));
    }
    const std::vector<JsonValue> giftPrices = Objects(config.activities.value("giftprice", JsonValue()));
    for (const MoneyGift& gift : kMoneyGifts) {
        for (const JsonValue& row : gifts) {
            if (NumberOf(row, "ProductID") == gift.row) list.Add(gift.product, NumberOf(row, "t16"));
        }
        for (const JsonValue& price : giftPrices) {
            if (TextOf(price, "name") == gift.priceName) list.Add(gift.product, NumberOf(price, "price"));
        }
    }
    for (const JsonValue& offer : Objects(config.activities.value("payactivitys", JsonValue()))) {
        // The game shows, charges and gives the first offer on a pack: a later one is left aside.
        if (std::ranges::count(list.m_offers, TextOf(offer, "name"), &Offer::product) > 0) continue;
        const double yuan = NumberOf(offer, "price");
        list.m_offers.push_back({.product = TextOf(offer, "name"),
                                 .jewels = static_cast<int>(NumberOf(offer, "addCount")),
                                 .fen = yuan > 0 ? FenOf(yuan) : 0,
                                 .start = DateOf(offer, "start_time"),
                                 .end = DateOf(offer, "end_time")});
    }
    const JsonValue common = config.activities.value("activityCommon", JsonValue::object());
    std::set<std::string> storeIds;
    for (const JsonValue& pack :
         Objects(common.is_object() ? common.value("listGiftStoreInfo", JsonValue()) : JsonValue())) {
        const std::string id = TextOf(pack, "ProductId");
        // The game takes the first pack of an id, and charges its price alone.
        if (id.find(kServerPacks) == std::string::npos || !storeIds.insert(id).second ||
            NumberOf(pack, "IsRMB") == 0)
            continue;
        list.Add(id, NumberOf(pack, "CurrentPrice"));
        // One whose goods an order cannot keep is sold by what the game's feed says at its delivery, as
        // before orders kept them.
        JsonValue goods = GoodsOfPack(pack);
        if (PrintJson(goods).size() > kLongestGoods) {
            Log::Warning("server: the goods of {} are too long for an order to keep ({} bytes at most)", id,
                         kLongestGoods);
            continue;
        }
        list.m_packGoods.emplace(id, std::move(goods));
    }
    for (const auto& [product, yuan] : kFireworks) list.Add(product, yuan);
    return list;
}

// In fen as the game reckons them: the price in yuan as a float, times 100, rounded.
int PriceList::FenOf(double yuan) {
    return RoundToInt(static_cast<double>(static_cast<float>(yuan) * 100.0f));
}

void PriceList::Add(const std::string& product, double yuan) {
    if (product.empty() || yuan <= 0) return;
    m_fen[product].insert(FenOf(yuan));
}

bool PriceList::Charges(const std::string& product, int fen, std::optional<DateTime> at) const {
    const auto prices = m_fen.find(product);
    if (prices != m_fen.end() && prices->second.contains(fen)) return true;
    return std::ranges::any_of(m_offers, [&](const Offer& offer) {
        return offer.product == product && offer.fen > 0 && offer.fen == fen &&
               (!at || (offer.start < *at && *at < offer.end));
    });
}

bool PriceList::OnSaleAt(const std::string& product, DateTime now) const {
    const bool fireworks =
        std::ranges::any_of(kFireworks, [&](const auto& entry) { return product == entry.first; });
    return !fireworks || EventRuns(m_board, m_timedEvents, kFireworksEvent, now);
}

bool PriceList::GoodsInTheTables(const std::string& product) {
    return std::ranges::any_of(kMoneyGifts, [&](const MoneyGift& gift) { return product == gift.product; }) ||
           std::ranges::any_of(kFireworks, [&](const auto& entry) { return product == entry.first; });
}

std::optional<JsonValue> PriceList::GoodsOf(const std::string& product, DateTime at,
                                            std::optional<int> level) const {
    if (level) {
        std::optional<int> row;
        if (product == kNewcomerGift) row = kNewcomerRow;
        if (std::ranges::count(kFailGifts, product) > 0) row = FailRowOf(*level);
        if (row) {
            const auto goods = m_giftGoods.find(*row);
            return goods != m_giftGoods.end() ? std::optional(goods->second) : std::nullopt;
        }
    }
    if (const auto pack = m_packGoods.find(product); pack != m_packGoods.end()) return pack->second;
    const auto jewels = m_jewels.find(product);
    if (jewels == m_jewels.end()) return std::nullopt;
    int count = jewels->second;
    const auto offer = std::ranges::find(m_offers, product, &Offer::product);
    if (offer != m_offers.end() && offer->start < at && at < offer->end) count = offer->jewels;
    return JsonValue::array({Reward(kJewelReward, count, 0, kJewelItem, "", 0)});
}

}  // namespace nv::standin

namespace nv::standin {

bool PriceList::SoldOnce(const std::string& product) const {
    return std::ranges::any_of(kMoneyGifts, [&](const MoneyGift& gift) { return product == gift.product; });
}

int PriceList::LevelWithin(int level) const {
    return std::max(1, m_highestLevel > 0 ? std::min(level, m_highestLevel) : level);
}

}  // namespace nv::standin
