/*
 * Looks up each number by name in the server's list held by UserInfo, and falls back to the gift
 * table or a fixed default. The list is read on every call, so a new reply takes effect at once.
 */
#include "game/shop/GiftPriceData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"

namespace nv::GiftPriceData {
namespace {

// Each gift's row in the gift table.
constexpr std::pair<std::string_view, int> kGiftLevels[] = {
    {TengLongGift, 33}, {TengLongGiftTwo, 34}, {GreenHandGift, 60},
    {FailedGift, 1},    {ExpEGift, 3},         {SpecialRepairsTime, 22},
};

// The first entry of that name wins. No entry is distinct from a price of 0, which is a valid
// answer and keeps the default out.
std::optional<float> Listed(std::string_view name) {
    for (const auto& entry : UserInfo::Instance().m_ListGiftPrice) {
        if (entry.name == name) return entry.price;
    }
    return std::nullopt;
}

float TablePrice(std::string_view name, bool bOld) {
    for (const auto& [gift, level] : kGiftLevels) {
        if (const GiftData* row = gift == name ? GameData::GetGiftData(level) : nullptr) {
            return bOld ? row->Price : row->PriceRatio;
        }
    }
    // Reached for a name outside kGiftLevels, or when the gift's row is missing.
    return 0;
}

float Percent(std::string_view name, float fallback) {
    // Negative values become 0; there is no upper limit.
    return std::max(Listed(name).value_or(fallback), 0.f);
}

int WholePercent(std::string_view name, int fallback) {
    // Rounded up, so 2.1 becomes 3 and a small chance above 0 never turns into none.
    return CeilToInt(Percent(name, fallback));
}

}  // namespace

float GP(std::string_view name, bool bOld) {
    const float price = TablePrice(name, bOld);
    // The list counts only for the current price and only in C_One mode; otherwise the table's
    // price stands.
    return bOld || BetaMode::SDKMode != eSDKMode::C_One ? price : Listed(name).value_or(price);
}

int SPT() {
    // Without an entry the number is 0.
    return CeilToInt(Listed(SpecialRepairsTime).value_or(0));
}

float DPCV1() {
    return Percent(DPC_Lv1, 3);
}

float DPCV2() {
    return Percent(DPC_Lv2, 2);
}

float DPCV3() {
    return Percent(DPC_Lv3, 1);
}

int ACTDPCV1() {
    return WholePercent(ACTDPC_Lv1, 3);
}

int ACTDPCV2() {
    return WholePercent(ACTDPC_Lv2, 2);
}

int ACTDPCV3() {
    return WholePercent(ACTDPC_Lv3, 1);
}

int ACTGOLD_ADD() {
    return WholePercent(ACTGOLDADD, 10);
}

int FGC100() {
    return WholePercent(FailGiftCoupon_100, 30);
}

int FGC200() {
    return WholePercent(FailGiftCoupon_200, 5);
}

}  // namespace nv::GiftPriceData
