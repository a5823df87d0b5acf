#include "game/quests/windows/ViewTiny_Achievement.h"

#include "engine/core/NotYet.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {

NV_COMPONENT(ViewTiny_Achievement);

void ViewTiny_Achievement::InitUI() {
    NotYet("ViewTiny_Achievement::InitUI");
    ViewInner_CommonTop::CancelEntry();
}

void ViewTiny_Achievement::Exit() {
    NotYet("ViewTiny_Achievement::Exit");
}

}  // namespace nv
