/*
 * Reads and writes the fields through one key table, which keeps both directions in step. Its t4
 * is the discount; in CouponQuanData that key holds the kind.
 */
#include "game/shop/CouponData.h"

#include <array>

#include "game/player/RecordKeys.h"

namespace nv {
namespace {

constexpr std::array kKeys{
    Stored<&CouponData::m_strCouponID>("t1"),
    Stored<&CouponData::m_iCouponNum>("t2"),
    Stored<&CouponData::m_strOverDueTime>("t3"),
    Stored<&CouponData::m_strDiscountNum>("t4"),
};

}  // namespace

void CouponData::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

void CouponData::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

}  // namespace nv
