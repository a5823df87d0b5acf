#pragma once

#include <string_view>

#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv {

// Asks before several items are sold at once. Its opener sells, and closes it.
class ViewTiny_ShopKeyToSell : public IView_Tiny {
public:
    using ButtonType = ViewTiny_ShopBuy::ButtonType;

    static Ref<ViewTiny_ShopKeyToSell> Instantiate();

    void SetTitleName(std::string_view key);
    void SetContentsText(std::string_view key);
    void SetGoldPrice(int total);
    void Show();
    void CloseAct();

    Callback<Ref<ViewTiny_ShopKeyToSell>> ActHide;
    Callback<ButtonType> ActJudge;
};

}  // namespace nv
