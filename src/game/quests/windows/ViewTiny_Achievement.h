#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The window of the achievements.
class ViewTiny_Achievement : public IView_Tiny {
public:
    void InitUI();
    void Exit();

    bool bFromGameComeIn = false;
    Action m_actDefultOut;
};

}  // namespace nv
