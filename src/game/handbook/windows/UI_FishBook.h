#pragma once

#include "engine/core/NotYet.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/IView_UI.h"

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
    void OnViewToSub(int, bool, bool) { NotYet("UI_FishBook::OnViewToSub"); }

    Action m_actDefultIn;
    Action m_actDefultOut;
};

}  // namespace nv
