#pragma once

#include <string>
#include <string_view>

#include "game/foundation/tables/CouponType.h"
#include "game/player/StandardDataBase.h"

namespace nv {

// One coupon that the player holds.
struct CouponQuanData : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    // -1, 0 or 1: by kind, then the dearer chest or the deeper discount, then the one that expires first.
    int CompareTo(const CouponQuanData& other) const;

    // A discount as the player's language says it: the text of `key` with the tenths of the price still to
    // pay in Chinese ("8": "8折"), and with the percentage taken off in the others ("20": "20% off"). A
    // discount that is no number is given as it stands.
    static std::string DiscountText(std::string_view key, const std::string& discount);

    std::string m_strCouponID;
    int m_iCouponNum = 0;
    std::string m_strOverDueTime;
    CouponType m_iCouponType = CouponType::Coupon_Chest;
    std::string m_strDiscountNum;  // tenths of the price still to pay, such as "9.8"
};

}  // namespace nv
