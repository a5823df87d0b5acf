#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Slot.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The two buttons under the list of fish, which sell the grown ones or all.
class ViewInner_Btn : public Component {
public:
    // As the list opens. The aquarium guide points at a button once that is in place.
    void Show();

    Slot<OnclickEnhance> btnSallBig{this, "sellGrown"};
    Slot<OnclickEnhance> btnSallAll{this, "sellAll"};

private:
    void OnCreate() override;
    static void OnSaleAllFish(bool grownOnly);
};

}  // namespace nv
