#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/framework/IViewItem.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

// One row of the chest-coupon chooser: a coupon's jewel value and time left, or the row without a coupon.
class ViewItem_CouponChest : public IViewItem {
public:
    static constexpr int kNoCoupon = 99;
    static constexpr const char* kNotDiscount = "NotDiscount";

    void SetCouponInfo(const std::string& value, std::string timeText, int index);
    void SetSelectFrameActive(bool shown) { m_sprSelectFrame->GetNode().SetActive(shown); }
    Ref<OnclickEnhance> Button() const { return m_btnSelect; }
    int Index() const { return _index; }

private:
    Slot<OnclickEnhance> m_btnSelect{this, "m_btnSelect"};
    Slot<Sprite> m_sprSelectFrame{this, "m_sprSelectFrame"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<Node> m_sprNotDisCount{this, "m_sprNotDisCount"};
    Slot<Node> m_tmDiscount{this, "m_tmDiscount"};
    Slot<Label> m_lblZhe{this, "m_lblZhe"};
    std::string _strTimer;
    int _index = 0;
};

// The chooser of the chest coupon for the ten draw, over the chest window. It lists the unexpired chest
// coupons with their jewel values and a row for none, and on closing hands the choice to the chest window.
class ViewInner_CouponChest : public IViewInner {
public:
    // The place in the saved coupon list of the coupon chosen since the panel opened; -1 for none.
    static inline int indexzqw = -1;

    void SelectItem(int index) { m_iCouponIndex = index; }
    void In() override;
    void Out() override;

    const std::vector<CouponQuanData>& Listed() const { return m_listData; }
    const std::optional<CouponQuanData>& Chosen() const { return _currCouponData; }

private:
    void OnCreate() override;
    Ref<ViewItem_CouponChest> MakeCell(int index, float y);
    void Choose(int index, Ref<ViewItem_CouponChest> cell);
    void Highlight(Ref<ViewItem_CouponChest> cell);

    Slot<Node> m_goCouponBaseItem{this, "m_goCouponBaseItem"};
    Slot<Node> m_gCouponGird{this, "m_gCouponGird"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};

    Ref<ViewItem_CouponChest> _selectCoupon;
    std::optional<CouponQuanData> _currCouponData;
    std::vector<CouponQuanData> m_listData;
    int m_iPrice = 0;
    int m_iIndex = 0;
    int m_iCouponIndex = -1;
    bool m_bIsClose = false;
};

}  // namespace nv
