#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_TiggerStartFishShow);

void ViewTiny_TiggerStartFishShow::FirstShow() {
    NotYet("ViewTiny_TiggerStartFishShow::FirstShow");
}

void ViewTiny_TiggerStartFishShow::Close() {
    NotYet("ViewTiny_TiggerStartFishShow::Close");
}

void ViewTiny_TiggerStartFishShow::FishBubbleEnable(bool) {
    NotYet("ViewTiny_TiggerStartFishShow::FishBubbleEnable");
}

}  // namespace nv
