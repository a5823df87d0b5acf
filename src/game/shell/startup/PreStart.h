#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The boot object. It lives for the whole run, and hosts the routines that must outlive a window or a scene.
class PreStart : public Component {
public:
    static Ref<PreStart> Instance() { return _instance; }

    // Also works without a boot scene, so that rules can be tested without one.
    static RoutineHandle GoCoroutine(Routine routine);

    // In interface units, rounded up.
    static int ScreenWidth();
    static int ScreenHeight();

private:
    void OnCreate() override;

    static inline Ref<PreStart> _instance;
};

}  // namespace nv
