#include "game/rewards/windows/ViewTiny_Chest.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Chest);

void ViewTiny_Chest::Show3DCamera(bool) {
    NotYet("ViewTiny_Chest::Show3DCamera");
}

void ViewTiny_Chest::Hide3DCamera() {
    NotYet("ViewTiny_Chest::Hide3DCamera");
}

}  // namespace nv
