#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks before the selected fish is sold. Declining leads back to that fish.
class ViewTiny_SaleFish : public IView_Tiny {
public:
    ViewTiny_SaleFish() { bDestroyOnClose = true; }

    void Show(int slot);
    void OnTinyEscape() override;

private:
    void SaleButtonClick();

    Slot<OnclickEnhance> btnClose{this, "close"};
    Slot<OnclickEnhance> btnSale{this, "sell"};
    Slot<Label> descLabel{this, "description"};
    Slot<Sprite> m_portrait{this, "portrait"};
    Slot<Node> m_price{this, "price"};
    Slot<Node> GoldDouble{this, "double"};

    int m_nID = 0;
};

}  // namespace nv
