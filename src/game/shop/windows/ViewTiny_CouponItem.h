#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/tables/CouponType.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewItem.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

// One coupon of the coupon window: its worth, its colour band, its time left and the way to its use.
class ViewTiny_CouponItem : public IViewItem {
public:
    // Discount bands, the upper bound left out; jewel bands of chest coupons, both bounds in.
    static constexpr int RED_MIN = 1, RED_MAX = 4, YELLOW_MIN = 4, YELLOW_MAX = 7, GREEN_MIN = 7,
                         GREEN_MAX = 10;
    static constexpr int RED_MIN_CHEST = 500, RED_MAX_CHEST = 800, YELLOW_MIN_CHEST = 300,
                         YELLOW_MAX_CHEST = 400, GREEN_MIN_CHEST = 100, GREEN_MAX_CHEST = 200;
    static constexpr const char* BG_RED = "CouponItem_BgRed";
    static constexpr const char* BG_YELLOW = "CouponItem_BgYellow";
    static constexpr const char* BG_GREEN = "CouponItem_BgGreen";

    // The band of a coupon: its background, or empty for a value in none.
    static const char* BandOf(CouponType kind, int discount, int jewels);
    // "1 h 2 min left", with the minutes rounded up.
    static std::string TimeLeftText(TimeSpan left);

    void InitUI(const CouponQuanData& coupon, int index);

private:
    void OnUpdate() override { ShowCountdown(); }
    void ShowBg(CouponType kind, int discount, int jewels);
    void ShowContent(CouponType kind, const std::string& discount, int jewels, int index);
    void PlaceWorth(float numberY, float unitY);
    void ShowCountdown();
    void GoToChest(int index);
    void GoToBagUpgrade(int index);
    void GoToBagRefit(int index);
    static Routine WaitToEnter(Action action);

    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<Label> m_lblDiscountNum{this, "m_lblDiscountNum"};
    Slot<Label> m_lblDiscount{this, "m_lblDiscount"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblCountdown{this, "m_lblCountdown"};
    Slot<Label> m_lblUse{this, "m_lblUse"};
    Slot<OnclickEnhance> m_btnUse{this, "m_btnUse"};
    CouponQuanData m_coupon;
    DateTime m_dtEndTime;
    int m_iLastHours = -1;
    int m_iLastMinutes = -1;
    CouponType m_ItemType = CouponType::Null;
};

}  // namespace nv
