#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells a tank that the player does not own, or the next size of one that they do. It is also offered
// while fishing, when every tank is full.
class ViewTiny_BuyAqua : public IView_Tiny {
public:
    ViewTiny_BuyAqua() { bDestroyOnClose = true; }

    // Opens nothing for a tank that is as large as it gets.
    static void Offer(std::string tank);
    void OnTinyEscape() override;

private:
    void Init(std::string tank);
    void YesButtonClick();
    void OnExpanded(const std::string& newId);
    void OnBought();
    bool IsExpansion() const;
    AquaWindows::TankPrice Price() const;

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> desLabel{this, "description"};
    Slot<Label> promptLabel{this, "prompt"};
    Slot<Node> m_capacities{this, "capacities"};
    Slot<Label> nowCountLabel{this, "now"};
    Slot<Label> nextCountLabel{this, "next"};
    Slot<Node> m_price{this, "price"};
    Slot<OnclickEnhance> btnYes{this, "yes"};
    Slot<OnclickEnhance> btnClose{this, "close"};

    std::string m_strAquaID;
};

}  // namespace nv
