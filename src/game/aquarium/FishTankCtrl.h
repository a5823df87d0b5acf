#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Picture.h"
#include "game/presentation/SceneEnvCtrlV2.h"

namespace nv {

// The fish that swim on the home screen, and their light. The water around them is the house's painting.
class FishTankCtrl : public Component {
public:
    static inline Ref<FishTankCtrl> Instance;

    void DrawInto(Picture& water);
    // At most nine. An id that is no fish is left out.
    void StartLoadFish(const std::vector<std::string>& ids);
    void m_UpdateDay(SceneEnvCtrlV2::DayState eState);

private:
    void OnCreate() override;

    Slot<Camera> m_camera{this, "AquaBackgroundCamera"};
    Slot<Light> m_FishLight{this, "FishLight"};
    Slot<Node> m_tmFishParent{this, "FishParent"};
};

}  // namespace nv
