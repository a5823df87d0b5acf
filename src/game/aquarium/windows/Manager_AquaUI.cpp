#include "game/aquarium/windows/Manager_AquaUI.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(Manager_AquaUI);

void Manager_AquaUI::OnSceneEscape() {
    NotYet("Manager_AquaUI::OnSceneEscape");
}

}  // namespace nv
