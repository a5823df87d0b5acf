#pragma once

#include <string>

#include "game/player/StandardDataBase.h"

namespace nv {

// A coupon without a kind. The player's coupons are CouponQuanData; nothing makes one of these at present.
struct CouponData : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    std::string m_strCouponID;
    int m_iCouponNum = 0;
    std::string m_strOverDueTime;
    std::string m_strDiscountNum;
};

}  // namespace nv
