#include "game/activities/windows/ViewTiny_Challenge.h"

#include "engine/core/NotYet.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

NV_COMPONENT(ViewTiny_Challenge);

void ViewTiny_Challenge::In() {
    NotYet("ViewTiny_Challenge::In");
    TUI_WorldSphere::sm_bChallenge = false;
}

void ViewTiny_Challenge::InitTopInfo() {
    NotYet("ViewTiny_Challenge::InitTopInfo");
}

Routine ViewTiny_Challenge::_InChallengeBtnCtrl() {
    NotYet("ViewTiny_Challenge::_InChallengeBtnCtrl");
    co_return;
}

void ViewTiny_Challenge::Exit() {
    NotYet("ViewTiny_Challenge::Exit");
}

}  // namespace nv
