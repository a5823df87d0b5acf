#include "game/aquarium/FishTankCtrl.h"

#include "engine/core/NotYet.h"
#include "game/presentation/SceneEnvCtrlV2.h"

namespace nv {

NV_COMPONENT(FishTankCtrl);

void FishTankCtrl::m_UpdateDay(SceneEnvCtrlV2::DayState) {
    NotYet("FishTankCtrl::m_UpdateDay");
}

}  // namespace nv
