/*
 * Draws one entry of the coupon list: its discount, the time left and a background colour chosen
 * by the discount.
 */
#include "game/shop/windows/ViewItem_Coupon.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/foundation/WexoUtil.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

namespace {

// By the discount's first digit, from 1.
constexpr std::array kColors{
    Color::Bytes(180, 86, 255), Color::Bytes(255, 84, 178), Color::Bytes(255, 81, 136),
    Color::Bytes(255, 85, 27),  Color::Bytes(255, 190, 69), Color::Bytes(255, 251, 0),
    Color::Bytes(56, 255, 0),   Color::Bytes(49, 199, 130), Color::Bytes(0, 255, 247)};

// "8.5" starts with '8' and takes kColors[7]. An empty text, or one starting with 0 or a
// non-digit, gives white and keeps the index in range.
Color ColorOf(std::string_view discount) {
    if (discount.empty() || discount[0] < '1' || discount[0] > '9') return kWhite;
    return kColors[discount[0] - '1'];
}

}  // namespace

NV_COMPONENT(ViewItem_Coupon);

void ViewItem_Coupon::SetCouponInfo(std::optional<CouponQuanData> coupon) {
    m_coupon = std::move(coupon);
    // Without a coupon the background keeps the colour it had, and there is no time to show.
    if (!m_coupon) return m_lblDiscountNum->SetKey("_Coupon_NotUse");
    m_sprBg->SetColor(ColorOf(m_coupon->m_strDiscountNum));
    m_lblDiscountNum->SetText(CouponQuanData::DiscountText("_ItemList_discount", m_coupon->m_strDiscountNum));
    ShowTimeLeft();
}

void ViewItem_Coupon::ShowTimeLeft() {
    if (m_coupon) WexoUtil::SetLblTime(m_lblLeftTime, m_coupon->m_strOverDueTime);
}

}  // namespace nv
