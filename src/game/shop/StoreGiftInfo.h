#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/rewards/RewardItemConfig.h"

namespace nv {

// A gift pack that the server puts into the gift store.
struct StoreGiftInfo {
    // Whether the game clock lies strictly between the two.
    static bool IsInTime(std::string_view startTime, std::string_view endTime);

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
