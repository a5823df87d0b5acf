/*
 * Checks that a price is remembered by product id whichever of the two is set first, and that a
 * channel's name maps to its type.
 */
#include <gtest/gtest.h>

#include "game/payment/SinglePay.h"
#include "game/payment/TPayMsg.h"

namespace nv {
namespace {

TEST(PurchaseRequest, RemembersTheLatestPositivePriceInEitherOrder) {
    TPayMsg request;
    request.SetBuyRMB(6);
    request.SetProductId("pack");
    EXPECT_EQ(TPayMsg::TryRmb("pack"), 6);
    request.SetBuyRMB(5);
    // A price of 0 must not displace the 5 before it.
    request.SetBuyRMB(0);
    EXPECT_EQ(TPayMsg::TryRmb("pack"), 5);
    EXPECT_EQ(TPayMsg::TryRmb(""), 0);
}

TEST(PaymentChannel, IsChosenByItsExactNameInAnyCase) {
    EXPECT_EQ(SinglePay::GetType("FSK"), PayType_Online::fsk);
    // Beginning with a channel's name is not enough: without a match the answer is max.
    EXPECT_EQ(SinglePay::GetType("fsk store"), PayType_Online::max);
    EXPECT_EQ(SinglePay::GetType(""), PayType_Online::max);
}

}  // namespace
}  // namespace nv
