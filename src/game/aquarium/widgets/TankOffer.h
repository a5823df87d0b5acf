#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "game/aquarium/widgets/View_AquaCommon.h"
#include "game/aquarium/widgets/View_FishValue.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// A plainer offer of a tank than ViewTiny_BuyAqua, which leaves what follows a purchase to its opener.
// Unlike that dialog it asks for jewels wherever the row names any.
class TankOffer : public IView_Tiny {
public:
    void Show();
    void OnTinyEscape() override;

protected:
    void ShowOffer(const std::string& tank, const Data_Aquarium& pricedBy);
    virtual void Confirm() = 0;

    Slot<Label> textTitle{this, "textTitle"};
    Slot<Label> textContent{this, "textContent"};
    Slot<Label> textSubContent{this, "textSubContent"};
    std::string m_strAquaID;
    bool m_bCash = false;
    int m_nPrice = 0;

private:
    Slot<View_AquaCommon> m_summary{this, "View_AquaCommon"};
    Slot<View_FishValue> m_price{this, "View_FishValue"};
    Slot<OnclickEnhance> btnYes{this, "yes"};
    Slot<OnclickEnhance> btnClose{this, "close"};
};

// The offer of a tank that is not owned.
class UI_BuyAquarium : public TankOffer {
public:
    UI_BuyAquarium() { bDestroyOnClose = true; }
    void Init(const std::string& tank, Action onBought);

private:
    void Confirm() override;

    Action m_CallBack;
};

// The offer of the next size of a tank, which must have one.
class View_AquaIncreaseSize : public TankOffer {
public:
    // `onExpanded` gets the tank's new id.
    void Init(const std::string& tank, Callback<std::string> onExpanded);

private:
    void Confirm() override;

    Callback<std::string> m_CallBack;
};

}  // namespace nv
