/*
 * Works out what the gift store shows and stores for a pack: whether its time has come, how long
 * is left, and which rewards and shop cells its rows stand for. The time functions rest on the
 * clock in GameEntryTime, which TimeLimitMinutes asks the server for when it is unset. Buy counts
 * go straight to the key-value store, so each copy of a pack with the same ProductId reads the
 * same count.
 */
#include "game/shop/StoreGiftInfo.h"

#include "engine/io/KeyValueStore.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/PropCommon.h"
#include "game/net/GoUtil.h"
#include "game/net/NetReceiver.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

bool StoreGiftInfo::IsInTime(std::string_view startTime, std::string_view endTime) {
    return NetReceiver::CompareTime(startTime, endTime, WexoUtil::StringToDate(GameEntryTime::GetTimeNow()));
}

std::string StoreGiftInfo::TimeLimitMinutes(std::string_view endTime) {
    // The clock is asked for, and the time left is shown once it is known.
    if (!GameEntryTime::IsGetNowTime()) {
        // The answer may come during this call or after it, hence the second check below. If it is
        // late, this call gives an empty text and a later one finds the clock set.
        GoUtil::TryServerTime([](const std::string& now) {
            if (!now.empty()) GameEntryTime::SetNowTime(now);
        });
        if (!GameEntryTime::IsGetNowTime()) return "";
    }
    const TimeSpan left =
        WexoUtil::StringToDate(endTime) - WexoUtil::StringToDate(GameEntryTime::GetTimeNow());
    // Less than a minute left is still not the end: 45 seconds print as 0 days, 0 hours and 0
    // minutes, not as an empty text.
    if (left.Ticks() <= 0) return "";
    return LocalizationFish::Get("_Day_Hour_Minutes", left.Days(), left.Hours(), left.Minutes());
}

// One reward for each row, in the same order. The row's type number is cast as it is, so it has to
// follow the numbering of RewardType.
std::vector<RewardItem> StoreGiftInfo::ParseReward(const std::vector<RewardItemConfig>& listRewardConfig) {
    std::vector<RewardItem> rewards;
    for (const RewardItemConfig& config : listRewardConfig) {
        rewards.push_back({.m_eRewardType = static_cast<RewardType>(config.m_iRewardType),
                           .m_iCount = config.m_iCount,
                           .m_iUpgrade = config.m_iUpgrade,
                           .m_strItemId = config.m_strItemId,
                           .m_strEvtDesc = config.m_strEvtDesc,
                           .isDoubleFirst = config.isDoubleFirst != 0});
    }
    return rewards;
}

std::optional<StoreBaseItem> StoreGiftInfo::ParseStoreItem(std::string_view propId) {
    if (propId.empty()) return std::nullopt;
    // The first catalogue that knows the id decides the kind, so the order matters if an id is in
    // two of them.
    for (const PropType kind :
         {PropType::PT_Rod, PropType::PT_Reel, PropType::PT_Lure, PropType::PT_Line, PropType::PT_Other}) {
        if (const PropData* row = PropCommon::GetPropItem(kind, propId)) {
            // The lookup among the others can find a drink too, so a hit there is checked against
            // PT_Drug before it becomes a cell.
            if (kind == PropType::PT_Other && PropCommon::IsExistProp(PropType::PT_Drug, propId))
                return std::nullopt;
            return StoreBaseItem(kind, row);
        }
    }
    return std::nullopt;
}

int StoreGiftInfo::BuyCount() const {
    return KeyValueStore::GetInt(ProductId);
}

// `count` is the new total, not an amount to add. It is saved at once and does not wait for the
// player's save.
void StoreGiftInfo::SetBuyCount(int count) const {
    KeyValueStore::SetInt(ProductId, count);
    KeyValueStore::Save();
}

}  // namespace nv
