#include "game/shell/startup/PreStart.h"

#include "engine/ui/UiRoot.h"

namespace nv {

NV_COMPONENT(PreStart);

RoutineHandle PreStart::GoCoroutine(Routine routine) {
    return _instance ? _instance->StartRoutine(std::move(routine)) : StartFreeRoutine(std::move(routine));
}

int PreStart::ScreenWidth() {
    return CeilToInt(UiRoot::ScreenSize().x);
}

int PreStart::ScreenHeight() {
    return CeilToInt(UiRoot::ScreenSize().y);
}

void PreStart::OnCreate() {
    _instance = this;
    GetNode().KeepAcrossScenes();
}

}  // namespace nv
