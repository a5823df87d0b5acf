#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Tells the game where the parts of the fishing scene are.
class SceneObject : public Component {
public:
    static inline Ref<SceneObject> Instance;

    Slot<Node> m_tmWaterSurface{this, "m_tmWaterSurface"};
    Slot<Node> m_tmBoatParent{this, "m_tmBoatParent"};
    Slot<Node> m_tmCameraMain{this, "m_tmCameraMain"};
    Slot<Node> m_tmEffectCtrl{this, "m_tmEffectCtrl"};

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace nv
