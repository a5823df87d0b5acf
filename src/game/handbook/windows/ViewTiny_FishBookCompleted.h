#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Celebrates a page of the handbook that has just been completed.
class ViewTiny_FishBookCompleted : public IView_Tiny {
public:
    void specialIn();  // joins the window queue

    Action m_delegateClose;
};

}  // namespace nv
