/*
 * Declares a list entry that owns its coupon by value and leaves selection to the list, which
 * wires m_btnSelect, switches the frame and reads the coupon back.
 */
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

// One entry of the coupon chooser: a coupon, or the choice to use none.
class ViewItem_Coupon : public Component {
public:
    void SetCouponInfo(std::optional<CouponQuanData> coupon);
    const std::optional<CouponQuanData>& Coupon() const { return m_coupon; }
    void ShowTimeLeft();
    void SetSelectFrameActive(bool active) { m_sprSelectFrame->SetActive(active); }
    // The list paints its own background with this, so the closed drop-down matches the selected
    // entry.
    Color GetBgColor() const { return m_sprBg->GetColor(); }

    Slot<OnclickOriginal> m_btnSelect{this, "m_btnSelect"};

private:
    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<Node> m_sprSelectFrame{this, "m_sprSelectFrame"};
    Slot<Label> m_lblDiscountNum{this, "m_lblDiscountNum"};
    Slot<Label> m_lblLeftTime{this, "m_lblLeftTime"};
    std::optional<CouponQuanData> m_coupon;
};

}  // namespace nv
