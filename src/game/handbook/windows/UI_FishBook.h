#pragma once

#include "game/shell/framework/IView_UI.h"
#include "engine/ui/Sprite.h"

namespace nv {

// The handbook's window.
class UI_FishBook : public IView_UI {
public:
    void Show(bool fromGame);
    void Exit();
    void _OnBack_Inner();
    int iCurPage = 0;
    OptionalSlot<Sprite> m_sprBg{this, "m_sprBg"};
    // The number of species whose first-catch reward is waiting.
    static int PopBookNew();
};

}  // namespace nv
