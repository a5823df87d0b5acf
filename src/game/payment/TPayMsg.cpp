/*
 * Remembers a product's price once both setters have run, in either order.
 */
#include "game/payment/TPayMsg.h"

namespace nv {

void TPayMsg::SetProductId(std::string id) {
    productId = std::move(id);
    Register(productId, rmb);
}

void TPayMsg::SetBuyRMB(float price) {
    rmb = price;
    Register(productId, rmb);
}

void TPayMsg::Register(const std::string& productId, float rmb) {
    // The latest positive price replaces the earlier one; zero or an empty id records nothing.
    if (rmb > 0 && !productId.empty()) WhatADic[productId] = rmb;
}

float TPayMsg::TryRmb(const std::string& productId) {
    const auto known = WhatADic.find(productId);
    return known == WhatADic.end() ? 0 : known->second;
}

}  // namespace nv
