#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Camera;
class Renderer;

// The fishing scene's second camera. It sees what the main one would, but can be drawn before or after
// the interface. Outside that scene the static functions do nothing.
class CameraSub : public Component {
public:
    static void SetDepth(float v);  // higher draws later
    static void SetFailedBlur(bool showBlur);
    static void SetMaskCube(bool show);  // dims the scenery behind the catch

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    static inline Ref<CameraSub> _instance;

    Slot<Camera> m_CameraMain{this, "m_CameraMain"};
    Slot<Renderer> m_goMaskCube{this, "m_goMaskCube"};
    Ref<Camera> _cameraSub;
};

}  // namespace nv
