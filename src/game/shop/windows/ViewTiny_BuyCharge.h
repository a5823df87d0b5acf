#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells energy for jewels, dearer with each purchase of the day. It is destroyed when it closes.
class ViewTiny_BuyCharge : public IView_Tiny {
public:
    void Show();

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Close(); }

    Action CloseAct;  // as it goes out

private:
    void OnCreate() override;
    int Price() const;
    void ShowOffer();
    void Buy();
    void OnBought();
    void Close();

    Slot<Label> jewelLabel{this, "jewelLabel"};
    Slot<Label> numLabel{this, "numLabel"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    std::string key;        // of today's count
    std::string keycharge;  // of the mark that there has been a purchase today
};

}  // namespace nv
