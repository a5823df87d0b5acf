#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace nv {

// The interface of the aquarium scene: it opens the list of tanks and the list of fish, and leads back to
// the scene from which the player came.
class Manager_AquaUI : public Component {
public:
    static inline Ref<Manager_AquaUI> Instance;

    void OnSceneEscape();
    void Exit();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    Routine TakeOverTopBar();
    static Routine Leave();

    bool bCanHit = true;
};

}  // namespace nv
