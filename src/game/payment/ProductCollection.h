#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"

namespace nv {

struct PayData;

// The ids of the goods that money buys. They are empty until start-up has loaded the payment data.
class ProductCollection {
public:
    static constexpr int kJewelTiers = 6;
    static constexpr int kProducts = 12;
    // In the id of a gift pack that the server has put together.
    static constexpr std::string_view Product_Net_Config = "NetConfig";

    // The jewel tiers, then the gift packs in the order below. Throws std::invalid_argument for too few.
    static void InitOnline(std::span<const std::string> ids);

    static const std::string& Product_Jewel(int tier) { return s_ids.at(tier); }
    static const std::string& Product_NewHandGift() { return s_ids[6]; }
    static const std::string& Product_Jewel_Shibai1() { return s_ids[7]; }
    static const std::string& Product_Jewel_Shibai16() { return s_ids[8]; }
    static const std::string& Product_Jewel_Shibai31() { return s_ids[9]; }
    static const std::string& Product_Gift_TengLong() { return s_ids[10]; }
    static const std::string& Product_Gift_TengLongTwo() { return s_ids[11]; }
    static inline std::string product_Gift_Odds;  // never filled

    // Whether it is a jewel tier.
    static bool CheckProductId(std::string_view strProductId);
    // The jewels that a tier gives now, which an offer of the server's may raise.
    static int GetAddCount(const PayData& pData);
    // The jewels that the server's offer on a product gives now, by the server's time, if one runs: only
    // the first offer on a product counts, even if it is over. The store's sheet names a pack by this too.
    static std::optional<int> JewelsOnOffer(std::string_view productId);

    // What a bought product grants, and the lines of the received-items popup. Both empty for an id that is
    // no product. A few products change the player's state themselves (see the .cpp).
    static void ParsePaymentInfo(std::string_view strProductId,
                                 std::vector<ViewTiny_CDKShow::exchangeitem>& listExchangeItem,
                                 std::vector<RewardItem>& listRewardItem);

    // Whether the game sells the product once to a player: the gift packs whose purchase marks them bought.
    static bool SoldOnce(std::string_view productId);

    // The price in yuan of a product that the game lists, for a report that outlives the purchase's request.
    static float PriceOf(std::string_view productId);

    // The fireworks that a New Year pack holds, or 0.
    static int FireWorksIn(std::string_view productId);
    // The moment from which a product is sold no more, for one that serves an event: the fireworks, until the
    // New Year's fireworks end. Nothing for a product that is sold at any time.
    static std::optional<DateTime> SoldUntil(std::string_view productId);

    static constexpr const char* kJewelItem = "Ie_jewel_01";
    static constexpr const char* kGoldItem = "Ie_gold_01";

private:
    static inline std::array<std::string, kProducts> s_ids;
};

}  // namespace nv
