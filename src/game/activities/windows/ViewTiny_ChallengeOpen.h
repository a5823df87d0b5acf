#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Announces that the challenge mode has opened.
class ViewTiny_ChallengeOpen : public IView_Tiny {
public:
    void Init();
};

}  // namespace nv
