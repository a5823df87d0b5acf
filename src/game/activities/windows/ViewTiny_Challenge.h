#pragma once

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The map of the challenge chapters.
class ViewTiny_Challenge : public IView_Tiny {
public:
    void In() override;
    void InitTopInfo();
    Routine _InChallengeBtnCtrl();
    void Exit();
    void ClickCurrentChapter() { NotYet("ViewTiny_Challenge::ClickCurrentChapter"); }
};

}  // namespace nv
