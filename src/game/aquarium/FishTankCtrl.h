#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/SceneEnvCtrlV2.h"

namespace nv {

// The fish that swim on the home screen, and their light.
class FishTankCtrl : public Component {
public:
    static inline Ref<FishTankCtrl> Instance;
    void m_UpdateDay(SceneEnvCtrlV2::DayState eState);
};

}  // namespace nv
