/*
 * Copies the App Store ids by position into static members; the length check comes first, so a
 * list that is too short changes none of them.
 */
#include "game/payment/apple/AppleProducts.h"

#include <stdexcept>

namespace nv {

void AppleProducts::InitAppleProducts(std::span<const std::string> ids) {
    if (ids.size() < kIds) throw std::invalid_argument("the Apple product list is too short");
    for (int tier = 0; tier < kJewelTiers; ++tier) s_jewels[tier] = ids[tier];
    s_tuhao = ids[6];
    s_failed1 = ids[8];
    s_failed16 = ids[9];
    s_failed31 = ids[10];
    s_experience = ids[12];
    s_tengLong = ids[13];
}

}  // namespace nv
