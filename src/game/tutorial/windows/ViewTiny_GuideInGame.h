#pragma once

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Shows a beginner that the equipment's cells lead to the bag.
class ViewTiny_GuideInGame : public IView_Tiny {
public:
    void SetGo(Ref<Node> /*cell*/) { NotYet("ViewTiny_GuideInGame::SetGo"); }
    void Show() { NotYet("ViewTiny_GuideInGame::Show"); }
};

}  // namespace nv
