#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The list of running events.
class ViewTiny_Activity : public IView_Tiny {
public:
    void Show(bool fromCallBoard);
    void Close();

    Action m_actFromBoardClose;  // left by the call board, run when the window closes
};

}  // namespace nv
