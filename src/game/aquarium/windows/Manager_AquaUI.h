#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The interface of the aquarium scene.
class Manager_AquaUI : public Component {
public:
    void Exit();
    void OnStart() override;
    static inline Ref<Manager_AquaUI> Instance;
    void OnSceneEscape();
};

}  // namespace nv
