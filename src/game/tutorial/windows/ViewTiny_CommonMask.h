#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Dims everything but what the guide points at.
class ViewTiny_CommonMask : public IView_Tiny {
public:
    void Close(bool scaleCtrl);
};

}  // namespace nv
