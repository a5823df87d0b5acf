/*
 * Keeps one show tank at a time, lets its camera draw into a fresh 640 by 480 texture, and hands
 * that texture to the caller to display.
 */
#include "game/aquarium/scene/CreateAquaScene.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Template.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/UI_Main/ActiveAquaSmall"}, "the small aquarium of home");

constexpr int kWidth = 640;
constexpr int kHeight = 480;

}  // namespace

TexturePtr CreateAquaScene::Show(const std::vector<std::string>& ids, FiveFishState state,
                                 ResetPassState resetState, int backdropPlace, int fishPlace) {
    // The old tank has to go first: the next line overwrites the member through which Hide would
    // destroy it.
    Hide();
    m_AquaRenderCamera = Instantiate<Vray_AquaCamera>("UI/UI_Main/ActiveAquaSmall");
    const Ref<Camera> camera = m_AquaRenderCamera->GetComponent<Camera>();
    camera->target = std::make_shared<RenderTexture>(kWidth, kHeight);
    m_AquaRenderCamera->_SetBgTex(backdropPlace);
    m_AquaRenderCamera->StartLoadFish(ids, state, resetState, fishPlace);
    return camera->target;
}

void CreateAquaScene::Hide() {
    if (m_AquaRenderCamera) m_AquaRenderCamera->GetNode().DestroyNow();
}

}  // namespace nv
