#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The root of the fishing scene. It gives each frame to the core until loading has ended, and from
// then on to the session.
class SceneCtrl_InGame : public Component {
public:
    static inline Ref<SceneCtrl_InGame> Instance;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool m_hasEntered = false;
};

}  // namespace nv
