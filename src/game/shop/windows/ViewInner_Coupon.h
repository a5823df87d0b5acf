#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/tables/CouponType.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shop/windows/ViewItem_Coupon.h"

namespace nv {

// A drop-down list in which the player picks a coupon for an upgrade or a refit. It is part of its owner's
// template, and trades nothing.
class ViewInner_Coupon : public IViewInner {
public:
    static constexpr std::string_view StrNamePre_Upg = "coupon_upgrade_";
    static constexpr std::string_view StrNamePre_Refit = "coupon_refit_";
    static inline Ref<ViewInner_Coupon> Instance;  // the one shown last

    void Show(CouponType eType);       // lists the coupons, and selects the first
    void DD(const std::string& name);  // selects an entry
    // Takes an entry off the list and its coupon from the player, and selects the first that is left.
    void DetachChild(std::string name);
    const std::string& StrSelectItemName() const { return _strSelectItemName; }
    // The share of a price that is left to pay; none when no coupon is selected.
    std::optional<float> Factor() const;

    Action ActDiscount;  // the selection has changed

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AddCell(std::optional<CouponQuanData> coupon);
    void Arrange();
    Ref<ViewItem_Coupon> Cell(std::string_view name) const;
    void ShowSelection();
    void Tick();
    void SetOpen(bool open);

    Slot<OnclickEnhance> m_btnArrow{this, "m_btnArrow"};
    Slot<Sprite> m_sprArrow{this, "m_sprArrow"};
    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<Label> m_lblDiscountUse{this, "m_lblDiscountUse"};
    Slot<Label> m_lblLeftTime{this, "m_lblLeftTime"};
    Slot<Label> m_lblNotUse{this, "m_lblNotUse"};
    Slot<Node> m_tmUse{this, "m_tmUse"};
    Slot<Node> m_tmUp{this, "m_tmUp"};
    Slot<Node> m_tmItemParent{this, "m_tmItemParent"};
    Slot<Node> m_tmCouponItem{this, "m_tmCouponItem"};
    std::vector<Ref<ViewItem_Coupon>> m_cells;  // the last one stands for no coupon
    CouponType _eCouponType = CouponType::Null;
    std::string _strSelectItemName;
    float fTimer = 1;
};

}  // namespace nv
