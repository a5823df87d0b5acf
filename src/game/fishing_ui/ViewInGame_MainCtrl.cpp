#include "game/fishing_ui/ViewInGame_MainCtrl.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewInGame_MainCtrl);

void ViewInGame_MainCtrl::ShowNotEnoughEnergy() {
    NotYet("ViewInGame_MainCtrl::ShowNotEnoughEnergy");
}

}  // namespace nv
