#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/StoreBaseItem.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/RewardItemConfig.h"

namespace nv {

// A gift pack that the server puts into the gift store.
struct StoreGiftInfo {
    // Whether the game clock lies strictly between the two.
    static bool IsInTime(std::string_view startTime, std::string_view endTime);
    // "1d 2h 30m" to the end by the game clock; empty once it is past, or while the clock is unknown.
    static std::string TimeLimitMinutes(std::string_view endTime);
    static std::vector<RewardItem> ParseReward(const std::vector<RewardItemConfig>& listRewardConfig);
    // The shop cell of a reward's item, from the rods, reels, lures, lines and others in turn; none for an id
    // in none of them, drinks included.
    static std::optional<StoreBaseItem> ParseStoreItem(std::string_view propId);

    // The purchases made on this device, kept outside the save under the product id.
    int BuyCount() const;
    void SetBuyCount(int count) const;
    std::vector<RewardItem> ListPropReward() const { return ParseReward(ListPropRewardConfig); }

    std::string Title;
    std::string StartTime;
    std::string EndTime;
    std::string ProductId;
    std::string PayCode;
    std::string Tag;  // a sprite
    int Color = 0;    // 1 green, 2 blue, 3 purple
    int IsRMB = 0;    // priced in yuan, not in jewels
    int IsBuyCountLimit = 0;
    int BuyTotalCount = 0;
    int OriginalPrice = 0;
    int CurrentPrice = 0;
    std::vector<RewardItemConfig> ListPropRewardConfig;
    JSON_FIELDS(Title, StartTime, EndTime, ProductId, PayCode, Tag, Color, IsRMB, IsBuyCountLimit,
                BuyTotalCount, OriginalPrice, CurrentPrice, ListPropRewardConfig)
};

}  // namespace nv
