#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Shows the fish of a challenge before the first cast.
class ViewTiny_TiggerStartFishShow : public IView_Tiny {
public:
    void FirstShow();
    void Close();
    static void FishBubbleEnable(bool isEnable);
};

}  // namespace nv
