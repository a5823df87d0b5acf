/*
 * Knows what each product id stands for: what its delivery grants, what it costs, and whether it
 * is sold once or until a date. ParsePaymentInfo turns a paid id into reward lists, drawing on the
 * gift table, the pay table, the server's gift list or the fireworks packs. It does more than look
 * things up: depending on the product it evolves gear, updates the double sign, counts a purchase
 * or delivers fireworks. Each call repeats those effects, so it belongs to a delivery and not to a
 * preview. PriceOf, SoldOnce and SoldUntil can be asked without such effects.
 */
#include "game/payment/ProductCollection.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/activities/GameEntryTime.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/PayData.h"
#include "game/foundation/tables/PropData.h"
#include "game/net/GoUtil.h"
#include "game/payment/TPayMsg.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/ListPayActive.h"
#include "game/shop/NetConfig.h"

namespace nv {

// The ids are taken by position, with the jewel tiers first. A list that is too short throws
// before anything is copied, so the old ids stay whole; ids beyond the table's size are ignored.
void ProductCollection::InitOnline(std::span<const std::string> ids) {
    if (ids.size() < s_ids.size()) throw std::invalid_argument("the product list is too short");
    std::ranges::copy(ids.first(s_ids.size()), s_ids.begin());
}

// True for jewel tiers alone, not for gift packs. The empty id is refused first, as it would match
// a slot that holds no id.
bool ProductCollection::CheckProductId(std::string_view strProductId) {
    const auto tiers = std::span(s_ids).first(kJewelTiers);
    return !strProductId.empty() && std::ranges::find(tiers, strProductId) != tiers.end();
}

// A running offer's count replaces the table's jewel count and is not added to it.
int ProductCollection::GetAddCount(const PayData& pData) {
    return JewelsOnOffer(pData.m_strId).value_or(pData.m_iJewel);
}

std::optional<int> ProductCollection::JewelsOnOffer(std::string_view productId) {
    const std::vector<ListPayActive>& offers = UserInfo::Instance().m_ListPayAc;
    // The first offer with this name decides: if it is not running, a later one for the same
    // product is not looked at.
    const auto offer = std::ranges::find(offers, productId, &ListPayActive::name);
    if (offer == offers.end()) return std::nullopt;

    const DateTime now = WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    // Both ends are exclusive, so at the exact second of start_time or end_time the offer does not
    // run.
    const bool running =
        WexoUtil::StringToDate(offer->start_time) < now && now < WexoUtil::StringToDate(offer->end_time);
    if (!running) return std::nullopt;
    return offer->addCount;
}

}  // namespace nv

namespace nv {
namespace {

using Lines = std::vector<ViewTiny_CDKShow::exchangeitem>;
using Rewards = std::vector<RewardItem>;

constexpr int kNewHandRow = 60;
constexpr int kTengLongRow = 33;
constexpr int kTengLongTwoRow = 34;
// The lowest player level of each band, which is also the number of its row in the gift table.
constexpr int kFailBands[] = {1, 16, 31};
// Tiers count from 0, so this is the fourth jewel pack.
constexpr int kDoubledTier = 3;

struct FireWorkPack {
    const char* id;
    int count;
    int yuan;  // what a restart that delivers it again reports, when the order's price is no longer known
};
// A firework comes to 3 yuan in every pack: 3 for 1, 30 for 10, 150 for 50.
constexpr FireWorkPack kFireWorkPacks[] = {
    {"gift_newyear_3", 1, 3}, {"gift_newyear_30", 10, 30}, {"gift_newyear_150", 50, 150}};

// Rods and reels are passed without a count, so their m_iCount stays 0.
RewardItem Item(const std::string& id, int count = 0, RewardType kind = RewardType::EtcItem) {
    return {.m_eRewardType = kind, .m_iCount = count, .m_strItemId = id};
}

// A product whose id is empty matches nothing, not even an empty id; otherwise an unset product
// would claim it.
bool Is(std::string_view id, const std::string& product) {
    return !product.empty() && id == product;
}

// Level 15 gives row 1, levels 16 to 30 give row 16, and level 31 and up give row 31.
int FailBandRow(int level) {
    return level < 16 ? kFailBands[0] : level <= 30 ? kFailBands[1] : kFailBands[2];
}

// An owned old rod or reel becomes the gift's at full durability, in place of a new one.
bool Evolved(PropType kind, std::string_view old, const std::string& gift) {
    return StandardTrade::EvolutionEquip(kind, old, gift, true);
}

// Each row has its own selection and order of items, hence the small builders. Most rows assign
// the whole list, which relies on the caller having cleared it; a row without a case leaves it as
// it was.
void AddGift(const GiftData& gift, int row, Rewards& rewards) {
    const auto line = [&] { return Item(gift.ItemLineId, gift.ItemLineCount); };
    const auto lure = [&] { return Item(gift.ItemLureId, gift.ItemLureCount); };
    const auto key = [&] { return Item(gift.ItemKeyId, gift.ItemKeyCount); };
    const auto first = [&] { return Item(gift.SweetOneId, gift.SweetOneCount); };
    const auto second = [&] { return Item(gift.SweetTwoId, gift.SweetTwoCount); };
    switch (row) {
        case kNewHandRow: rewards = {Item(gift.ItemRodId), line(), lure(), first()}; return;
        case 1: rewards = {Item(gift.ItemRodId), line(), lure(), key(), first(), second()}; return;
        case 16:
        case 31: rewards = {Item(gift.ItemRodId), Item(gift.ItemReelId), line(), lure()}; return;
        case kTengLongRow:
            // Evolved changes the owned gear itself, so a new rod is added only when it reports
            // false. Rod and reel are decided separately: a player with only the old rod gets it
            // evolved and a new reel besides.
            if (!Evolved(PropType::PT_Rod, "Rod_0016_01", gift.ItemRodId))
                rewards.push_back(Item(gift.ItemRodId));
            if (!Evolved(PropType::PT_Reel, "Sr_0016_01", gift.ItemReelId))
                rewards.push_back(Item(gift.ItemReelId));
            // Appended, not assigned, since the rod or reel may already be in the list.
            rewards.insert(rewards.end(),
                           {line(), lure(), key(), first(), second(),
                            Item(ProductCollection::kGoldItem, gift.ItemGoldCount, RewardType::gold)});
            return;
        case kTengLongTwoRow:
            // This pack evolves nothing: its rod and reel are granted as new items even to an
            // owner of the old ones.
            rewards = {Item(gift.ItemRodId),
                       Item(gift.ItemReelId),
                       line(),
                       first(),
                       second(),
                       lure(),
                       key(),
                       Item(gift.ItemGoldId, gift.ItemGoldCount)};
            return;
        default: return;
    }
}

void AddGiftRow(int row, Rewards& rewards) {
    // A row missing from the gift table grants nothing.
    if (const GiftData* gift = GameData::GetGiftData(row)) AddGift(*gift, row, rewards);
}

void AddServerGift(std::string_view id, Rewards& rewards) {
    // The caller has only seen the marker somewhere in the id; here the whole id must match a gift
    // of the server's list, or nothing is granted or counted.
    const auto gift = std::ranges::find(NetConfig::m_listGiftStoreInfo, id, &StoreGiftInfo::ProductId);
    if (gift == NetConfig::m_listGiftStoreInfo.end()) return;
    for (const RewardItemConfig& config : gift->ListPropRewardConfig) {
        rewards.push_back({.m_eRewardType = static_cast<RewardType>(config.m_iRewardType),
                           .m_iCount = config.m_iCount,
                           .m_iUpgrade = config.m_iUpgrade,
                           .m_strItemId = config.m_strItemId,
                           .m_strEvtDesc = config.m_strEvtDesc,
                           .isDoubleFirst = config.isDoubleFirst != 0});
    }
    // The count is kept under the product id itself and starts from 0, so the first purchase
    // stores 1. It is saved at once, and a failed save is logged without taking back the rewards.
    if (gift->IsBuyCountLimit != 0) {
        const std::string key(id);
        KeyValueStore::SetInt(key, KeyValueStore::GetInt(key, 0) + 1);
        if (!KeyValueStore::Save()) Log::Warning("the buy count of {} could not be saved", key);
    }
    GoUtil::Evt(std::string(id) + (gift->IsRMB != 0 ? ":Buy:Money" : ":Buy:Jewel"), "1");
}

// Counted, announced and the shop closed by the New Year's window; saved by the delivery, with the order.
void AddFireWorks(int count) {
    ViewTiny_BuyFireWork::Deliver(count);
}

}  // namespace

// Both lists are emptied first, so an unknown id leaves them empty. Exact ids are tried before the
// marker search, which would also take any id that merely contains the marker. Only jewel packs
// fill listExchangeItem.
void ProductCollection::ParsePaymentInfo(std::string_view strProductId, Lines& listExchangeItem,
                                         Rewards& listRewardItem) {
    listExchangeItem.clear();
    listRewardItem.clear();
    const int level = UserInfo::UserData().Level();
    if (Is(strProductId, Product_NewHandGift())) return AddGiftRow(kNewHandRow, listRewardItem);
    // Whichever of the three ids was paid for, the player's level at delivery picks the contents:
    // the first pack delivered at level 20 grants row 16.
    if (Is(strProductId, Product_Jewel_Shibai1()) || Is(strProductId, Product_Jewel_Shibai16()) ||
        Is(strProductId, Product_Jewel_Shibai31()))
        return AddGiftRow(FailBandRow(level), listRewardItem);
    // Each of the two packs grants its own row, whatever the player's level.
    if (Is(strProductId, Product_Gift_TengLong())) return AddGiftRow(kTengLongRow, listRewardItem);
    if (Is(strProductId, Product_Gift_TengLongTwo())) return AddGiftRow(kTengLongTwoRow, listRewardItem);
    for (int tier = 0; tier < kJewelTiers; ++tier) {
        if (!Is(strProductId, Product_Jewel(tier))) continue;
        // The tier is also the row's index in the online pay table, so the ids and that table must
        // keep the same order.
        const PayData* row = GameData::GetPayDataOnline().At(tier);
        // Leaving here without a row also keeps the double sign below untouched.
        if (!row) return;
        const int jewels = GetAddCount(*row);
        if (tier == kDoubledTier) UserInfo::_LoadDoublePay(AllJewelSign::DoubleSign_60, false, true);
        listRewardItem.push_back(Item(kJewelItem, jewels, RewardType::jewel));
        listExchangeItem.push_back({kJewelItem, jewels});
        return;
    }
    if (strProductId.find(Product_Net_Config) != std::string_view::npos)
        return AddServerGift(strProductId, listRewardItem);
    // A count of 0 means that the id is no fireworks pack. Fireworks leave both lists empty,
    // because AddFireWorks delivers them directly.
    if (const int count = FireWorksIn(strProductId)) AddFireWorks(count);
}

// For these packs ReadyToPay asks the server about earlier orders before it takes a payment. A new
// pack of this kind has to be listed here, or it goes straight to payment.
bool ProductCollection::SoldOnce(std::string_view productId) {
    return Is(productId, Product_NewHandGift()) || Is(productId, Product_Jewel_Shibai1()) ||
           Is(productId, Product_Jewel_Shibai16()) || Is(productId, Product_Jewel_Shibai31()) ||
           Is(productId, Product_Gift_TengLong()) || Is(productId, Product_Gift_TengLongTwo());
}

int ProductCollection::FireWorksIn(std::string_view productId) {
    for (const FireWorkPack& pack : kFireWorkPacks) {
        if (productId == pack.id) return pack.count;
    }
    // 0 is free to mean "not a fireworks pack", as every pack holds at least one.
    return 0;
}

// No value means that the product has no end date here; the fireworks packs end with their event.
std::optional<DateTime> ProductCollection::SoldUntil(std::string_view productId) {
    if (FireWorksIn(productId) == 0) return std::nullopt;
    return TimedEvents::FireWork.endTime;
}

// Gives yuan, from the first source that knows the product: the price asked for, the pay table,
// the fixed gift prices, the server's gifts and last the fireworks packs. 0 means that no price is
// known.
float ProductCollection::PriceOf(std::string_view productId) {
    if (const float asked = TPayMsg::TryRmb(std::string(productId)); asked > 0) return asked;
    for (const auto& [index, row] : GameData::GetPayDataOnline()) {
        if (row->m_strId == productId) return row->m_iRMB;
    }
    using namespace GiftPriceData;
    if (Is(productId, Product_Gift_TengLong())) return GP(TengLongGift, false);
    if (Is(productId, Product_Gift_TengLongTwo())) return GP(TengLongGiftTwo, false);
    if (Is(productId, Product_NewHandGift())) return GP(GreenHandGift, false);
    // The three packs share one price, just as they share their contents by level.
    if (Is(productId, Product_Jewel_Shibai1()) || Is(productId, Product_Jewel_Shibai16()) ||
        Is(productId, Product_Jewel_Shibai31()))
        return GP(FailedGift, false);
    for (const StoreGiftInfo& gift : NetConfig::m_listGiftStoreInfo) {
        // A gift sold for jewels is passed over, since its CurrentPrice is not an amount of money.
        if (gift.ProductId == productId && gift.IsRMB != 0) return static_cast<float>(gift.CurrentPrice);
    }
    for (const FireWorkPack& pack : kFireWorkPacks) {
        if (productId == pack.id) return static_cast<float>(pack.yuan);
    }
    return 0;
}

}  // namespace nv
