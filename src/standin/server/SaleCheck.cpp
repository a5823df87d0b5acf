#include "standin/server/SaleCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "standin/server/EventCalendar.h"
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

// A discount coupon leaves tenths of the price to pay: 10 is the whole of it.
constexpr float kFullPriceInTenths = 10;

// The board's page that sets the picture of the daily login screen.
constexpr int kLoginPictureType = 11;

// A date as the game reads one; one that it cannot read it takes as 2003-01-01, which the start refuses.
const DateTime kUnreadableDate(2003, 1, 1);

// A text and a number of the game's own tables.
std::string TableText(const JsonValue& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}
std::optional<double> TableNumber(const JsonValue& entry, const char* key) {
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

class SaleCheck {
public:
    SaleCheck(const ServerConfig& config, const JsonValue& tables) : m_config(config) {
        if (!tables.is_object()) return;
        m_hasTables = true;
        m_items = ItemIdsOf(tables);
        m_mostUpgrades = MostUpgradesOf(tables);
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
            if (pack.is_object())
                m_jewelPacks.emplace(TableText(pack, "t2"), TableNumber(pack, "t4").value_or(0));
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
            EachOf(common, "couponsdrop", at + ".couponsdrop", &SaleCheck::CouponDrop);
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

    // A value as the game's record of the reply reads it into its field, a whole number (`int`), a `float` or
    // a text: a number, or a text that holds one; nothing when it is absent. One that the record cannot take
    // makes the game read none of the reply, so it stops the start.
    template <class T>
    std::optional<T> Read(const JsonValue& entry, const char* key, const std::string& at) const {
        const auto found = entry.find(key);
        if (found == entry.end()) return std::nullopt;
        T value{};
        try {
            FromJson(*found, value);
        } catch (const JsonRecordError& error) {
            Refuse(at + "." + key, UnreadableByTheGame(*found, error.what(), ReplyOf(at)));
        }
        if constexpr (std::floating_point<T>) {
            if (!std::isfinite(value))
                Refuse(at + "." + key, fmt::format("is {}, beyond the numbers that the game holds",
                                                   config_detail::Shown(*found)));
        }
        return value;
    }

    std::string Text(const JsonValue& entry, const char* key, const std::string& at) const {
        return Read<std::string>(entry, key, at).value_or("");
    }

    static const char* ReplyOf(const std::string& at) {
        return at.starts_with("board") ? "board" : "activity reply";
    }

    [[noreturn]] void Refuse(const std::string& setting, std::string_view why) const {
        m_config.Refuse(setting, why);
    }

    // A number of at least `least` (or above it, `above`), read into the game's field of type T: one that is
    // absent is the game's 0.
    template <class T>
    T AtLeast(const JsonValue& entry, const char* key, const std::string& at, T least,
              bool above = false) const {
        const T number = Read<T>(entry, key, at).value_or(0);
        if (number < least || (above && number == least))
            Refuse(at + "." + key, fmt::format("is {}, where {} {} is wanted: no sale can take it", number,
                                               above ? "a number above" : "a number of at least", least));
        return number;
    }

    // A price in yuan, which the game charges in fen as the float times 100, rounded: a payment takes one of
    // at least a fen, and the game's whole number of fen holds no more than it.
    template <class T>
    void Yuan(const JsonValue& entry, const char* key, const std::string& at) const {
        const T yuan = AtLeast<T>(entry, key, at, 0, /*above=*/true);
        const float fen = static_cast<float>(yuan) * 100.0f;
        // As a float the largest whole number rounds up, past what the game's fen hold.
        if (!(static_cast<double>(fen) <= std::numeric_limits<int>::max()))
            Refuse(at + "." + key,
                   fmt::format("is {} yuan, more than the game's fen hold (a payment charges {} fen "
                               "at most)",
                               yuan, std::numeric_limits<int>::max()));
        if (RoundToInt(fen) < 1)
            Refuse(at + "." + key,
                   fmt::format("is {} yuan, which the game charges as 0 fen: no sale can take it", yuan));
    }

    // A text that the game shows: a control character (but a line's end or a tab) has no glyph, and shows as
    // a box.
    void ShownText(const JsonValue& entry, const char* key, const std::string& at) const {
        const std::string text = Text(entry, key, at);
        if (std::ranges::any_of(text, [](unsigned char byte) {
                return (byte < ' ' && byte != '\n' && byte != '\t') || byte == 0x7F;
            }))
            Refuse(at + "." + key,
                   fmt::format("is {}, with a control character, which the game shows as a box",
                               config_detail::Shown(entry.at(key))));
    }

    void Item(const JsonValue& entry, const char* key, const std::string& at) const {
        const std::string id = Text(entry, key, at);
        if (id.empty() || !m_hasTables || m_items.contains(id)) return;
        Refuse(at + "." + key, fmt::format("is {}, which no table of the game's holds", id));
    }

    // A rod's or a reel's upgrades, which the game grants as they are given: no more than its table allows.
    void Upgrades(const JsonValue& entry, const char* key, const char* idKey, const std::string& at) const {
        const auto most = m_mostUpgrades.find(Text(entry, idKey, at));
        const int upgrades = Read<int>(entry, key, at).value_or(0);
        if (most != m_mostUpgrades.end() && upgrades > most->second)
            Refuse(at + "." + key,
                   fmt::format("is {}, above the {} upgrades that {} takes at most (its MaxUpgNum)", upgrades,
                               most->second, most->first));
    }

    // From `start` to `end`: the game sells, gives or shows it only strictly between the two.
    std::pair<DateTime, DateTime> Period(const JsonValue& entry, const char* start, const char* end,
                                         const std::string& at) const {
        DateTime moments[2];
        const char* keys[2] = {start, end};
        std::string texts[2];
        for (int i = 0; i < 2; ++i) {
            texts[i] = Text(entry, keys[i], at);
            const std::optional<DateTime> date = DateTime::Parse(texts[i]);
            if (!date && entry.contains(keys[i]))
                Refuse(at + "." + keys[i], fmt::format("is \"{}\", which is no date", texts[i]));
            moments[i] = date.value_or(kUnreadableDate);
        }
        if (!(moments[0] < moments[1]))
            Refuse(entry.contains(end) ? at + "." + end : at,
                   fmt::format("runs from {} to {}, so never: it must end after it starts",
                               entry.contains(start) ? texts[0] : "nothing",
                               entry.contains(end) ? texts[1] : "nothing"));
        return {moments[0], moments[1]};
    }

    // A reward of the list of a pack or of the recharge gift.
    void Reward(const JsonValue& reward, const std::string& at) const {
        const auto type = Read<int>(reward, "m_iRewardType", at);
        if (!type || *type < kLeastRewardType || *type > kMostRewardType)
            Refuse(at + ".m_iRewardType",
                   fmt::format(
                       "is {}, where the game grants 0 energy, 1 gold, 2 jewels, 3 experience or 4 an item",
                       reward.contains("m_iRewardType") ? reward.at("m_iRewardType").dump() : "nothing"));
        AtLeast<int>(reward, "m_iCount", at, 0);
        AtLeast<int>(reward, "m_iUpgrade", at, 0);
        Item(reward, "m_strItemId", at);
        Upgrades(reward, "m_iUpgrade", "m_strItemId", at);
        Read<int>(reward, "isDoubleFirst", at);
    }

    // A reward's values, read as the game's record reads them.
    void RewardFields(const JsonValue& reward, const std::string& at) {
        for (const char* key : {"m_iRewardType", "m_iCount", "m_iUpgrade", "isDoubleFirst"})
            Read<int>(reward, key, at);
        for (const char* key : {"m_strItemId", "m_strEvtDesc"}) Read<std::string>(reward, key, at);
    }

    void Rewards(const JsonValue& holder, const char* key, const std::string& at) {
        EachOf(holder, key, at + "." + key, &SaleCheck::RewardEntry);
    }
    void RewardEntry(const JsonValue& reward, const std::string& at) { Reward(reward, at); }

    void Offer(const JsonValue& offer, const std::string& at) {
        const std::string product = Text(offer, "name", at);
        // The shop gives an offer's addCount as the pack's jewels whatever its type.
        const int jewels = Read<int>(offer, "addCount", at).value_or(0);
        if (m_hasTables) {
            const auto pack = m_jewelPacks.find(product);
            if (pack == m_jewelPacks.end())
                Refuse(at + ".name",
                       fmt::format("is {}, which is no jewel pack of the game's tables", product));
            if (jewels < pack->second)
                Refuse(at + ".addCount",
                       fmt::format(": the offer on {} gives {} jewels, fewer than the pack's {} without it "
                                   "(addCount is the pack's whole count, under every ActivityType)",
                                   product, jewels, pack->second));
        }
        Yuan<float>(offer, "price", at);
        Read<int>(offer, "baseCount", at);
        const auto [start, end] = Period(offer, "start_time", "end_time", at);
        // The shops show and charge the first offer on a pack that runs, and the delivery gives the jewels of
        // the first offer on it alone, while that runs. A later offer that runs where the first does not
        // would be shown and charged, and another's jewels given; one within the first's times is never
        // shown.
        const auto [first, isFirst] = m_offers.try_emplace(product, FirstOffer{at, start, end});
        if (isFirst) return;
        const FirstOffer& earlier = first->second;
        if (earlier.start <= start && end <= earlier.end) {
            m_config.places->LeftAside(m_config.Say(
                at + ".name",
                fmt::format(
                    "is {}, as {}'s is, and runs only within that one's times: the game shows and gives the "
                    "first offer on a pack, so this one's price and jewels are left aside",
                    product, earlier.at)));
            return;
        }
        Refuse(at + ".name",
               fmt::format("is {}, as {}'s is, and runs where that one does not: the game would show and "
                           "charge this one's price and jewels, and give the first offer's or the pack's own "
                           "(one offer on a pack, or a later one within the first's times, is wanted)",
                           product, earlier.at));
    }

    void GiftPrice(const JsonValue& price, const std::string& at) {
        const std::string name = Text(price, "name", at);
        if (std::ranges::count(kGiftsInYuan, name) > 0) {
            Yuan<float>(price, "price", at);
        } else if (name == kGiftInJewels) {
            AtLeast<float>(price, "price", at, 0);
        } else {
            Read<float>(price, "price", at);
        }
        Read<float>(price, "oldPrice", at);
    }

    // A fail gift's pack of the activity reply: sold only with items and a price above 0, so 0 leaves the
    // table's row on sale.
    void FailGift(const JsonValue& pack, const std::string& at) {
        if (!pack.is_object()) return;
        AtLeast<int>(pack, "m_iNowPrice", at, 0);
        Read<int>(pack, "m_iOldPrice", at);
        EachOf(pack, "m_listOfGiftData", at + ".m_listOfGiftData", &SaleCheck::FailGiftItem);
    }

    void FailGiftItem(const JsonValue& item, const std::string& at) {
        Item(item, "m_strItemIdx", at);
        AtLeast<int>(item, "m_iItemCnt", at, 0);
        AtLeast<int>(item, "m_iUpGradeCnt", at, 0);
        Upgrades(item, "m_iUpGradeCnt", "m_strItemIdx", at);
        const auto type = Read<int>(item, "m_typeProp", at);
        const auto kind = type ? std::ranges::find(kPropTypes, *type, &std::pair<int, const char*>::first)
                               : kPropTypes.end();
        if (kind == kPropTypes.end())
            Refuse(at + ".m_typeProp", "must be 1 a rod, 2 a reel, 3 a lure, 4 a line or 6 another item");
        // The game looks the item up in the catalogue of its kind alone, and leaves it out of the pack where
        // that lacks it.
        const std::string id = Text(item, "m_strItemIdx", at);
        if (!id.empty() && m_hasTables && !m_itemsOfKind[kind->first].contains(id))
            Refuse(at + ".m_strItemIdx", fmt::format("is {}, which is no item of the kind that m_typeProp {} "
                                                     "names, so the pack would leave it out",
                                                     id, kind->first));
    }

    // A catch's chance of a discount coupon: of the upgrade's or the refit's, and leaving tenths of the price
    // to pay, which the game reads as a number and multiplies the jewel price by. At none or below the
    // upgrade is given or pays the player; above ten the coupon raises the price.
    void CouponDrop(const JsonValue& drop, const std::string& at) {
        const std::string type = Text(drop, "type", at);
        if (type != "upgrade" && type != "refit")
            Refuse(at + ".type", fmt::format("is \"{}\", where upgrade or refit is wanted: the game drops no "
                                             "other coupon",
                                             type));
        const std::string discount = Text(drop, "discount", at);
        const std::optional<float> tenths = ParseFloat(discount);
        if (!tenths || !(*tenths > 0 && *tenths <= kFullPriceInTenths))
            Refuse(at + ".discount",
                   fmt::format("is \"{}\", where the tenths of the price left to pay are wanted, above 0 and "
                               "at most {}",
                               discount, kFullPriceInTenths));
        AtLeast<float>(drop, "propbility", at, 0);
    }

    // The days a coupon holds from its drop: one given for none or fewer is gone as it is given.
    void Coupon(const JsonValue& coupon, const std::string& at) {
        Item(coupon, "CouponID", at);
        const int days = Read<int>(coupon, "ValidTime", at).value_or(0);
        if (days < 1)
            Refuse(at + ".ValidTime",
                   fmt::format("is {} days, so the coupon would be gone as it drops: 1 or more is wanted",
                               days));
    }

    void RechargeGift(const JsonValue& gift, const std::string& at) {
        if (!gift.is_object()) return;
        Period(gift, "startTime", "endTime", at);
        Read<int>(gift, "tag", at);
        EachOf(gift, "listGiftReward", at + ".listGiftReward", &SaleCheck::RechargeTier);
    }

    void RechargeTier(const JsonValue& tier, const std::string& at) {
        AtLeast<int>(tier, "money", at, 0, /*above=*/true);
        Read<int>(tier, "index", at);
        Rewards(tier, "listPropReward", at);
    }

    // A pack of the gift store: for yuan, which no payment takes below a fen, or for jewels, which a trade
    // takes from 0 up.
    void StorePack(const JsonValue& pack, const std::string& at) {
        // The game's record reads every pack of the list, one that it leaves out too: a value that the record
        // cannot take makes it read none of the reply.
        for (const char* key : {"Title", "StartTime", "EndTime", "ProductId", "PayCode", "Tag"})
            Read<std::string>(pack, key, at);
        for (const char* key :
             {"Color", "IsRMB", "IsBuyCountLimit", "BuyTotalCount", "OriginalPrice", "CurrentPrice"})
            Read<int>(pack, key, at);
        EachOf(pack, "ListPropRewardConfig", at + ".ListPropRewardConfig", &SaleCheck::RewardFields);
        // The game leaves out a pack whose id is no product of the server's, and one of an id that an earlier
        // pack has: nothing reads them.
        const std::string id = Text(pack, "ProductId", at);
        if (id.find(PriceList::kServerPacks) == std::string::npos) {
            m_config.places->LeftAside(m_config.Say(
                at + ".ProductId",
                fmt::format(
                    "is {}, which the game leaves out of the gift store: a pack's id holds {}, and this "
                    "one is left aside",
                    id, PriceList::kServerPacks)));
            return;
        }
        if (const auto [earlier, first] = m_storePacks.try_emplace(id, at); !first) {
            m_config.places->LeftAside(m_config.Say(
                at + ".ProductId",
                fmt::format("is {}, as {}'s is: the game shows the first pack of an id alone, and "
                            "this one is left aside",
                            id, earlier->second)));
            return;
        }
        const bool inYuan = Read<int>(pack, "IsRMB", at).value_or(0) != 0;
        if (inYuan) {
            Yuan<int>(pack, "CurrentPrice", at);
        } else {
            AtLeast<int>(pack, "CurrentPrice", at, 0);
        }
        Read<int>(pack, "OriginalPrice", at);
        if (Read<int>(pack, "IsBuyCountLimit", at).value_or(0) != 0)
            AtLeast<int>(pack, "BuyTotalCount", at, 1);
        Read<int>(pack, "BuyTotalCount", at);
        Read<int>(pack, "Color", at);
        // The game shows a pack without a title or either time as the store's network error.
        for (const char* key : {"Title", "StartTime", "EndTime"}) {
            if (Text(pack, key, at).empty())
                Refuse(pack.contains(key) ? at + "." + key : at,
                       fmt::format("{}, where the gift store shows the network's error in place of a pack "
                                   "without a Title, a StartTime or an EndTime",
                                   pack.contains(key) ? "is empty" : fmt::format("has no {}", key)));
        }
        ShownText(pack, "Title", at);
        Period(pack, "StartTime", "EndTime", at);
        Rewards(pack, "ListPropRewardConfig", at);
    }

    // A page of the board, shown only within its LimitTime where it has one. The login screen's picture
    // takes an empty time as the day that the game reads the board, so an empty start is that day: its
    // period is the game's to judge.
    void Announcement(const JsonValue& page, const std::string& at) {
        const std::optional<int> type = Read<int>(page, "type", at);
        // The game stops reading the board at an entry that lacks what it needs, and takes nothing after it.
        if (!page.contains("LimitTime"))
            Refuse(at,
                   "has no LimitTime, which the game needs of every entry of the board: it would stop "
                   "reading the board there, and take nothing after it");
        if (const std::optional<std::string> lacks = WhatTheBoardLacks(page)) Refuse(at, *lacks);
        for (const char* key : {"title", "content", "buttonText"}) ShownText(page, key, at);
        const JsonValue limit = page.value("LimitTime", JsonValue());
        if (!limit.is_object() || (!limit.contains("StartTime") && !limit.contains("EndTime"))) return;
        if (type == kLoginPictureType && Text(limit, "StartTime", at).empty()) return;
        Period(limit, "StartTime", "EndTime", at + ".LimitTime");
    }

    const ServerConfig& m_config;
    bool m_hasTables = false;
    std::set<std::string> m_items;
    std::map<int, std::set<std::string>> m_itemsOfKind;
    std::map<std::string, double> m_jewelPacks;
    std::map<std::string, int> m_mostUpgrades;
    std::map<std::string, std::string> m_storePacks;  // the gift store's, by id, at the first of each
    struct FirstOffer {
        std::string at;
        DateTime start;
        DateTime end;
    };
    std::map<std::string, FirstOffer> m_offers;  // the first offer on each jewel pack
};

}  // namespace

std::string UnreadableByTheGame(const JsonValue& value, std::string_view why, std::string_view reply) {
    return fmt::format("is {}, which the game cannot read ({}): it would read nothing of the {}",
                       config_detail::Shown(value), why, reply);
}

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

std::map<std::string, int> MostUpgradesOf(const JsonValue& tables) {
    std::map<std::string, int> most;
    if (!tables.is_object()) return most;
    for (const auto& [table, column] : {kCatalogues[0], kCatalogues[1]}) {
        const JsonValue rows = tables.value(table, JsonValue::array());
        for (const JsonValue& row : rows.is_array() ? rows : JsonValue::array()) {
            if (row.is_object() && row.value(column, JsonValue()).is_string())
                most.emplace(row.at(column).get<std::string>(),
                             static_cast<int>(TableNumber(row, "MaxUpgNum").value_or(0)));
        }
    }
    return most;
}

int HighestUpgradeOf(const JsonValue& tables) {
    if (!tables.is_object()) return 0;
    std::set<int> stages;
    const JsonValue rows = tables.value("UpgradeData", JsonValue::array());
    for (const JsonValue& row : rows.is_array() ? rows : JsonValue::array()) {
        if (const std::optional<double> stage = row.is_object() ? TableNumber(row, "t1") : std::nullopt)
            stages.insert(static_cast<int>(*stage));
    }
    int highest = 0;
    while (stages.contains(highest + 1)) ++highest;
    return highest;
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
