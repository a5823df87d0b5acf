#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;

// Tells the player that there is nothing to sell.
class ViewTiny_CommonNull : public IView_Tiny {
private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
};

}  // namespace nv
