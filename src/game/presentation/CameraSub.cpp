/*
 * Makes a second camera follow the main one, while static setters change its depth, blur and mask
 * through the instance that OnCreate registers.
 */
#include "game/presentation/CameraSub.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/framework/FitMode.h"

namespace nv {

NV_COMPONENT(CameraSub);

void CameraSub::SetDepth(float v) {
    if (_instance) _instance->_cameraSub->depth = v;
}

void CameraSub::SetFailedBlur(bool showBlur) {
    if (_instance) _instance->_cameraSub->blurred = showBlur;
}

void CameraSub::SetMaskCube(bool show) {
    if (_instance) _instance->m_goMaskCube->GetNode().SetActive(show);
}

void CameraSub::OnCreate() {
    constexpr int kBeforeAllBlended = 2000;
    _instance = this;
    _cameraSub = GetComponent<Camera>();
    m_goMaskCube->SetRenderQueue(kBeforeAllBlended);
}

void CameraSub::OnStart() {
    // Set before the early return, so it holds for every fit option.
    _cameraSub->background = kClear;
    if (FitMode::eFitOption != FitOption::Aspect_HighX) return;
    // Both cameras get the same treatment, or their pictures would no longer coincide.
    WexoUtil::SetCameraRect(m_CameraMain);
    WexoUtil::SetCameraRect(_cameraSub);
}

// Runs late to pick up the main camera's moves of this frame.
void CameraSub::OnLateUpdate() {
    GetNode().SetPosition(m_CameraMain->GetNode().Position());
    GetNode().SetRotation(m_CameraMain->GetNode().Rotation());
    _cameraSub->fieldOfView = m_CameraMain->fieldOfView;
}

}  // namespace nv
