#pragma once

#include "game/shop/windows/ShopDialog.h"

namespace nv {

// Asks before several items are sold at once.
class ViewTiny_ShopKeyToSell : public ShopDialog {
public:
    static Ref<ViewTiny_ShopKeyToSell> Instantiate();

    void SetGoldPrice(int total);  // shows the sell button
    void BtnGroupType(BtnTypeWithGroup group);

    Callback<Ref<ViewTiny_ShopKeyToSell>> ActHide;

private:
    void OnCreate() override;
    void NotifyHide() override { ActHide(this); }

    Slot<Label> m_lblGoldPrice{this, "m_lblGoldPrice"};
};

}  // namespace nv
