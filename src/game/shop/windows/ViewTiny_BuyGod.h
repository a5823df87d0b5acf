#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GoldExchange.h"

namespace nv {

// Sells gold for jewels, one lot or ten at a time. It is kept when it closes, and with it the player's luck.
class ViewTiny_BuyGod : public IView_Tiny {
public:
    void Show();

    void In() override;
    void OnTinyEscape() override { Close(); }

    Action CloseAct;  // as it closes

private:
    void OnCreate() override;
    int PriceOfOne() const;
    int PriceOfTen() const;
    void ShowOffer(int bandCount);
    void ExchangeOne();
    void ExchangeTen();
    void Record(int lots, int gold, int price);
    void Close();

    Slot<Label> m_lblExchangeTimes{this, "m_lblExchangeTimes"};
    Slot<Label> m_lblJewelCount{this, "m_lblJewelCount"};
    Slot<Label> m_lblJewelCountTen{this, "m_lblJewelCountTen"};
    Slot<Node> m_goDiscountOne{this, "m_goDiscountOne"};
    Slot<Node> m_goDiscountTen{this, "m_goDiscountTen"};
    Slot<OnclickEnhance> m_btnOne{this, "m_btnOne"};
    Slot<OnclickEnhance> m_btnTen{this, "m_btnTen"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    GoldExchange m_exchange;
    std::string key;  // of the count of the day on which the window was made
    bool _bDisCount_One = false;
    bool _bDisCount_Ten = false;
};

}  // namespace nv
