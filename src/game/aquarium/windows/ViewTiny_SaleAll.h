#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks before all the fish of a tank, or all the grown ones, are sold.
class ViewTiny_SaleAll : public IView_Tiny {
public:
    ViewTiny_SaleAll() { bDestroyOnClose = true; }

    void Open(bool grownOnly);
    void Out() override;
    void OnTinyEscape() override;

    Slot<OnclickEnhance> btnSale{this, "sell"};

private:
    void SaleButtonClick();
    void Close();

    Slot<OnclickEnhance> btnClose{this, "close"};
    Slot<Label> descLabel{this, "description"};
    Slot<Node> m_prices{this, "prices"};
    Slot<Node> m_gold{this, "gold"};
    Slot<Node> m_jewels{this, "jewels"};
    Slot<Node> goldDouble{this, "double"};

    bool isMax = false;
};

}  // namespace nv
