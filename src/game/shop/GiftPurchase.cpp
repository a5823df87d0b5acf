/*
 * Picks by BetaMode::SDKMode what can be sold, and passes payments and the bought-goods dialog on
 * to the classes that carry them out.
 */
#include "game/shop/GiftPurchase.h"

#include "game/payment/FaHuoXiTong.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/shell/resources/BetaMode.h"

namespace nv::GiftPurchase {

bool OnIos() {
    return BetaMode::SDKMode == eSDKMode::C_IOS;
}

bool Sells(Pack pack) {
    // There is no default case, so the compiler can warn when a new Pack is not handled.
    switch (pack) {
        case Pack::Trial: return OnIos();
        case Pack::Bargain: return false;
    }
    return false;
}

void PayOnIos(TPayMsg request, const char* product, int payPoint) {
    request.SetProductId(product);
    request.m_nPayType = payPoint;
    SingleIOSPlugin::ApplePay_Gift(request);
}

void ShowBought(const std::vector<RewardItem>& list, bool fromCallBoard) {
    FaHuoXiTong::SetCommonText(list, fromCallBoard);
}

}  // namespace nv::GiftPurchase
