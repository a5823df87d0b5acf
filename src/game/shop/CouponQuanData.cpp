/*
 * Stores coupons under short keys, words their discounts and orders them. Reading and writing
 * share kKeys, while CompareTo leaves the order to Rank.
 */
#include "game/shop/CouponQuanData.h"

#include <array>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/RecordKeys.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr float kFullPrice = 10;  // in tenths

constexpr std::array kKeys{
    Stored<&CouponQuanData::m_strCouponID>("t1"),    Stored<&CouponQuanData::m_iCouponNum>("t2"),
    Stored<&CouponQuanData::m_strOverDueTime>("t3"), Stored<&CouponQuanData::m_iCouponType>("t4"),
    Stored<&CouponQuanData::m_strDiscountNum>("t5"),
};

// The smaller comes first. A discount that is no number saves nothing.
auto Rank(const CouponQuanData& coupon) {
    // Chest prices are negated to put the dearer first: 50 becomes -50, ahead of -20. Other kinds
    // use the tenths still to pay, so "8" precedes "9.8", and an unreadable discount counts as 10.
    const float cost = coupon.m_iCouponType == CouponType::Coupon_Chest
                           ? -WexoUtil::GetCouponPrice(coupon.m_strCouponID)
                           : ParseFloat(coupon.m_strDiscountNum).value_or(kFullPrice);
    return std::tuple(coupon.m_iCouponType, cost, WexoUtil::StringToDate(coupon.m_strOverDueTime));
}

}  // namespace

void CouponQuanData::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
    // A record without a usable kind becomes a chest coupon, which Rank then sorts by price.
    if (m_iCouponType == CouponType::Null) m_iCouponType = CouponType::Coupon_Chest;
}

void CouponQuanData::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

std::string CouponQuanData::DiscountText(std::string_view key, const std::string& discount) {
    const std::optional<float> tenths = ParseFloat(discount);
    if (LocalizationFish::IsChinese() || !tenths) return LocalizationFish::Get(key, discount);
    // "9.5" gives (10 - 9.5) * 10, shown as "5"; one decimal is kept if needed, so "9.85" gives
    // "1.5".
    return LocalizationFish::Get(key, Format("{0:0.#}", (kFullPrice - *tenths) * 10));
}

int CouponQuanData::CompareTo(const CouponQuanData& other) const {
    const auto order = Rank(*this) <=> Rank(other);
    return (order > 0) - (order < 0);
}

}  // namespace nv
