#include "standin/server/SaleCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/io/Assets.h"
#include "standin/server/PriceList.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// The catalogues of the game's items, and the column of each that holds an item's id.
constexpr std::array<std::pair<const char*, const char*>, 5> kCatalogues{{{"ItemRodData", "t3"},
                                                                          {"ItemReelData", "t1"},
                                                                          {"ItemLineData", "t2"},
                                                                          {"ItemBaitData", "t2"},
                                                                          {"ItemEtcData", "t2"}}};

// The kinds of reward that the game grants: energy, gold, jewels, experience and an item. It grants nothing
// for any other.
constexpr int kLeastRewardType = 0;
constexpr int kMostRewardType = 4;

// The kinds of an item of a fail gift's pack, a rod, a reel, a lure, a line and any other, each with the
// catalogue that the game looks the item up in.
constexpr std::array<std::pair<int, const char*>, 5> kPropTypes{
    {{1, "ItemRodData"}, {2, "ItemReelData"}, {3, "ItemBaitData"}, {4, "ItemLineData"}, {6, "ItemEtcData"}}};

// The gift prices that a sale charges, by their names in "giftprice": in yuan, which no payment takes at 0 or
// below, and the second dragon gift in jewels, which a trade takes from 0 up. The other names of the list
// tune the game (chances, a bonus, a number of repairs), and take any number.
constexpr std::array kGiftsInYuan{"FaildGift", "GreenHandGift", "TengLongGift", "ExpeGift"};
constexpr const char* kGiftInJewels = "TengLongGiftTwo";

// The board's page that sets the picture of the daily login screen.
constexpr double kLoginPictureType = 11;

// A date as the game reads one; one that it cannot read it takes as 2003-01-01, which the start refuses.
const DateTime kUnreadableDate(2003, 1, 1);

class SaleCheck {
public:
    SaleCheck(const ServerConfig& config, const JsonValue& tables) : m_config(config) {
        if (!tables.is_object()) return;
        m_hasTables = true;
        m_items = ItemIdsOf(tables);
        for (const auto& [type, catalogue] : kPropTypes) {
            const auto column =
                std::ranges::find(kCatalogues, std::string_view(catalogue),
                                  [](const auto& entry) { return std::string_view(entry.first); });
            const JsonValue rows = tables.value(catalogue, JsonValue::array());
            for (const JsonValue& row : rows.is_array() ? rows : JsonValue::array()) {
                if (row.is_object() && row.value(column->second, JsonValue()).is_string())
                    m_itemsOfKind[type].insert(row.at(column->second).get<std::string>());
            }
        }
        const JsonValue packs = tables.value("PayData", JsonValue::array());
        for (const JsonValue& pack : packs.is_array() ? packs : JsonValue::array()) {
            if (pack.is_object()) m_jewelPacks.emplace(Text(pack, "t2"), Number(pack, "t4").value_or(0));
        }
    }

    void Run() {
        const JsonValue& activities = m_config.activities;
        EachOf(activities, "payactivitys", "activities.payactivitys", &SaleCheck::Offer);
        EachOf(activities, "giftprice", "activities.giftprice", &SaleCheck::GiftPrice);
        const JsonValue common = activities.value("activityCommon", JsonValue());
        if (common.is_object()) {
            const std::string at = "activities.activityCommon";
            for (const char* pack : {"GiftData16", "GiftData31"}) {
                if (common.contains(pack)) FailGift(common.at(pack), at + "." + pack);
            }
            EachOf(common, "couponValid", at + ".couponValid", &SaleCheck::Coupon);
            if (common.contains("fullGift")) RechargeGift(common.at("fullGift"), at + ".fullGift");
            EachOf(common, "listGiftStoreInfo", at + ".listGiftStoreInfo", &SaleCheck::StorePack);
        }
        EachOf(m_config.board, "announcements", "board.announcements", &SaleCheck::Announcement);
    }

private:
    using Entry = void (SaleCheck::*)(const JsonValue&, const std::string&);

    void EachOf(const JsonValue& holder, const char* key, const std::string& at, Entry check) {
        const JsonValue list = holder.value(key, JsonValue());
        if (!list.is_array()) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_object()) (this->*check)(list[i], fmt::format("{}[{}]", at, i));
        }
    }

    static std::string Text(const JsonValue& entry, const char* key) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
    }

    // As the game reads a number of the reply: a number, or a text that holds one; nothing when it is absent
    // or neither.
    static std::optional<double> Number(const JsonValue& entry, const char* key) {
        const auto found = entry.find(key);
        if (found == entry.end()) return std::nullopt;
        double number = 0;
        try {
            FromJson(*found, number);
        } catch (const JsonRecordError&) {
            return std::nullopt;
        }
        return number;
    }

    [[noreturn]] void Refuse(const std::string& setting, std::string_view why) const {
        m_config.Refuse(setting, why);
    }

    // A number of at least `least` (or above it, `above`): one that is absent is the game's 0.
    double AtLeast(const JsonValue& entry, const char* key, const std::string& at, double least,
                   bool above = false) const {
        const double number = Number(entry, key).value_or(0);
        if (number < least || (above && number == least))
            Refuse(at + "." + key, fmt::format("is {}, where {} {} is wanted: no sale can take it", number,
                                               above ? "a number above" : "a number of at least", least));
        return number;
    }

    void Item(const JsonValue& entry, const char* key, const std::string& at) const {
        const std::string id = Text(entry, key);
        if (id.empty() || !m_hasTables || m_items.contains(id)) return;
        Refuse(at + "." + key, fmt::format("is {}, which no table of the game's holds", id));
    }

    // From `start` to `end`: the game sells, gives or shows it only strictly between the two.
    void Period(const JsonValue& entry, const char* start, const char* end, const std::string& at) const {
        DateTime moments[2];
        const char* keys[2] = {start, end};
        for (int i = 0; i < 2; ++i) {
            const std::string text = Text(entry, keys[i]);
            const std::optional<DateTime> date = DateTime::Parse(text);
            if (!date && entry.contains(keys[i]))
                Refuse(at + "." + keys[i], fmt::format("is \"{}\", which is no date", text));
            moments[i] = date.value_or(kUnreadableDate);
        }
        if (!(moments[0] < moments[1]))
            Refuse(entry.contains(end) ? at + "." + end : at,
                   fmt::format("runs from {} to {}, so never: it must end after it starts",
                               entry.contains(start) ? Text(entry, start) : "nothing",
                               entry.contains(end) ? Text(entry, end) : "nothing"));
    }

    // A reward of the list of a pack or of the recharge gift.
    void Reward(const JsonValue& reward, const std::string& at) const {
        const auto type = Number(reward, "m_iRewardType");
        if (!type || *type < kLeastRewardType || *type > kMostRewardType || *type != static_cast<int>(*type))
            Refuse(at + ".m_iRewardType",
                   fmt::format(
                       "is {}, where the game grants 0 energy, 1 gold, 2 jewels, 3 experience or 4 an item",
                       reward.contains("m_iRewardType") ? reward.at("m_iRewardType").dump() : "nothing"));
        AtLeast(reward, "m_iCount", at, 0);
        AtLeast(reward, "m_iUpgrade", at, 0);
        Item(reward, "m_strItemId", at);
    }

    void Rewards(const JsonValue& holder, const char* key, const std::string& at) {
        EachOf(holder, key, at + "." + key, &SaleCheck::RewardEntry);
    }
    void RewardEntry(const JsonValue& reward, const std::string& at) { Reward(reward, at); }

    void Offer(const JsonValue& offer, const std::string& at) {
        const std::string product = Text(offer, "name");
        if (m_hasTables) {
            const auto pack = m_jewelPacks.find(product);
            if (pack == m_jewelPacks.end())
                Refuse(at + ".name",
                       fmt::format("is {}, which is no jewel pack of the game's tables", product));
            // The shop gives an offer's addCount as the pack's jewels whatever its type.
            const double jewels = Number(offer, "addCount").value_or(0);
            if (jewels < pack->second)
                Refuse(at + ".addCount",
                       fmt::format(": the offer on {} gives {} jewels, fewer than the pack's {} without it "
                                   "(addCount is the pack's whole count, under every ActivityType)",
                                   product, jewels, pack->second));
        }
        AtLeast(offer, "price", at, 0, /*above=*/true);
        Period(offer, "start_time", "end_time", at);
    }

    void GiftPrice(const JsonValue& price, const std::string& at) {
        const std::string name = Text(price, "name");
        if (std::ranges::count(kGiftsInYuan, name) > 0) AtLeast(price, "price", at, 0, /*above=*/true);
        if (name == kGiftInJewels) AtLeast(price, "price", at, 0);
    }

    // A fail gift's pack of the activity reply: sold only with items and a price above 0, so 0 leaves the
    // table's row on sale.
    void FailGift(const JsonValue& pack, const std::string& at) {
        if (!pack.is_object()) return;
        AtLeast(pack, "m_iNowPrice", at, 0);
        EachOf(pack, "m_listOfGiftData", at + ".m_listOfGiftData", &SaleCheck::FailGiftItem);
    }

    void FailGiftItem(const JsonValue& item, const std::string& at) {
        Item(item, "m_strItemIdx", at);
        AtLeast(item, "m_iItemCnt", at, 0);
        AtLeast(item, "m_iUpGradeCnt", at, 0);
        const auto type = Number(item, "m_typeProp");
        const auto kind = type ? std::ranges::find(kPropTypes, *type, &std::pair<int, const char*>::first)
                               : kPropTypes.end();
        if (kind == kPropTypes.end())
            Refuse(at + ".m_typeProp", "must be 1 a rod, 2 a reel, 3 a lure, 4 a line or 6 another item");
        // The game looks the item up in the catalogue of its kind alone, and leaves it out of the pack where
        // that lacks it.
        const std::string id = Text(item, "m_strItemIdx");
        if (!id.empty() && m_hasTables && !m_itemsOfKind[kind->first].contains(id))
            Refuse(at + ".m_strItemIdx", fmt::format("is {}, which is no item of the kind that m_typeProp {} "
                                                     "names, so the pack would leave it out",
                                                     id, kind->first));
    }

    void Coupon(const JsonValue& coupon, const std::string& at) { Item(coupon, "CouponID", at); }

    void RechargeGift(const JsonValue& gift, const std::string& at) {
        if (!gift.is_object()) return;
        Period(gift, "startTime", "endTime", at);
        EachOf(gift, "listGiftReward", at + ".listGiftReward", &SaleCheck::RechargeTier);
    }

    void RechargeTier(const JsonValue& tier, const std::string& at) {
        AtLeast(tier, "money", at, 0, /*above=*/true);
        Rewards(tier, "listPropReward", at);
    }

    // A pack of the gift store: for yuan, which no payment takes at 0, or for jewels, which a trade takes
    // from 0 up.
    void StorePack(const JsonValue& pack, const std::string& at) {
        const bool inYuan = Number(pack, "IsRMB").value_or(0) != 0;
        AtLeast(pack, "CurrentPrice", at, 0, /*above=*/inYuan);
        if (Number(pack, "IsBuyCountLimit").value_or(0) != 0) AtLeast(pack, "BuyTotalCount", at, 1);
        Period(pack, "StartTime", "EndTime", at);
        Rewards(pack, "ListPropRewardConfig", at);
    }

    // A page of the board, shown only within its LimitTime where it has one. The login screen's picture
    // takes an empty time as the day that the game reads the board, so an empty start is that day: its
    // period is the game's to judge.
    void Announcement(const JsonValue& page, const std::string& at) {
        const JsonValue limit = page.value("LimitTime", JsonValue());
        if (!limit.is_object() || (!limit.contains("StartTime") && !limit.contains("EndTime"))) return;
        if (Number(page, "type") == kLoginPictureType && Text(limit, "StartTime").empty()) return;
        Period(limit, "StartTime", "EndTime", at + ".LimitTime");
    }

    const ServerConfig& m_config;
    bool m_hasTables = false;
    std::set<std::string> m_items;
    std::map<int, std::set<std::string>> m_itemsOfKind;
    std::map<std::string, double> m_jewelPacks;
};

}  // namespace

JsonValue BakedTables() {
    const std::optional<std::string> text = Assets::TryRead(PriceList::kTables);
    if (!text) return JsonValue();
    try {
        return ParseJson(*text);
    } catch (const JsonRecordError&) {
        return JsonValue();
    }
}

void CheckAGivenItem(const ConfigSection& settings, const std::string& at, std::string_view idKey,
                     const std::string& id, std::string_view countKey, int64_t count,
                     const std::set<std::string>& items) {
    if (id.empty() || count < 1)
        settings.RefuseAt(at, fmt::format("must be an item of an id and a {} above 0", countKey));
    // Without the tables, which the start says, the ids are not known.
    if (!items.empty() && !items.contains(id))
        settings.RefuseAt(fmt::format("{}.{}", at, idKey),
                          fmt::format("is {}, which no table of the game's holds", id));
}

std::set<std::string> ItemIdsOf(const JsonValue& tables) {
    std::set<std::string> ids;
    if (!tables.is_object()) return ids;
    for (const auto& [table, column] : kCatalogues) {
        const JsonValue rows = tables.value(table, JsonValue::array());
        for (const JsonValue& row : rows.is_array() ? rows : JsonValue::array()) {
            if (row.is_object() && row.value(column, JsonValue()).is_string())
                ids.insert(row.at(column).get<std::string>());
        }
    }
    return ids;
}

void CheckSales(const ServerConfig& config, const JsonValue& tables) {
    SaleCheck(config, tables).Run();
}

}  // namespace nv::standin
