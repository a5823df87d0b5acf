#pragma once

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GoldExchange.h"

namespace nv {

// Shows the gold that ten exchanges gave, until the screen is tapped. It is destroyed when it closes.
class ViewTiny_promptGold : public IView_Tiny {
public:
    void Show(const GoldExchange::Yield& yield);

    void In() override;

protected:
    virtual void ShowLuck(const GoldExchange::Yield& yield);

    Slot<Label> criteLabel{this, "luck"};
    Slot<Node> threeCrite{this, "three"};  // the mark of a triple

private:
    void OnCreate() override;

    Slot<Label> countLabel{this, "gold"};
    Slot<Node> tf{this, "Center"};
    Slot<Node> go{this, "effect"};  // rays and coins, for luck
    Slot<OnclickEnhance> btnClose{this, "close"};
};

// The same for a single exchange.
class ViewTiny_promptGoldOnce : public ViewTiny_promptGold {
private:
    void ShowLuck(const GoldExchange::Yield& yield) override;
};

}  // namespace nv
