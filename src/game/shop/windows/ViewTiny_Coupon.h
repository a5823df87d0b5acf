#pragma once

#include <array>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/tables/CouponType.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The player's coupons, a tab for each kind, with what each is worth, its time left and a way to where it
// is spent. It is destroyed when it closes.
class ViewTiny_Coupon : public IView_Tiny {
public:
    static inline Ref<ViewTiny_Coupon> Instance;

    void Show();
    void Close();
    void Init();
    void ShowTabs();
    void ShowTips();
    void UpdateChestCoupon() { UpdateCouponUI(CouponType::Coupon_Chest); }
    void UpdateUpgradeCoupon() { UpdateCouponUI(CouponType::Coupon_Upgrade); }
    void UpdateRefitCoupon() { UpdateCouponUI(CouponType::Coupon_Refit); }
    // Rebuilds the list of one kind.
    void UpdateCouponUI(CouponType type);

    CouponType GetCouponType() const { return m_CouponType; }

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Close(); }

private:
    struct Tab {
        Ref<Node> list;
        Ref<Toggle> toggle;
        Ref<Sprite> point;
        Ref<Label> count;
        Ref<Label> empty;
        Ref<ScrollView> view;
        Ref<Grid> grid;
    };

    void OnCreate() override;
    void OnStart() override;
    Tab& TabOf(CouponType type);

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblTips{this, "m_lblTips"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    std::array<Tab, 3> m_tabs;  // chest, upgrade, refit
    CouponType m_CouponType = CouponType::Coupon_Upgrade;
    bool m_isClosing = false;
};

}  // namespace nv
