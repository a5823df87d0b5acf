#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "game/player/UserInfo.h"

namespace nv {

// The show tank of a challenge stage: its five fish before the stage's backdrop, those that are still to be
// beaten as silhouettes.
class Vray_AquaCamera : public Component {
public:
    void _SetBgTex(int stage);
    // An id that is no fish is left out.
    void StartLoadFish(const std::vector<std::string>& ids, FiveFishState currState,
                       ResetPassState currResetState, int place);

private:
    void OnUpdate() override;

    Slot<Renderer> bk{this, "backdrop"};
    Slot<Node> m_objLight{this, "Directional light"};
};

}  // namespace nv
