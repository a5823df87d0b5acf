/*
 * Shows a notice that fades out by itself; Instance creates the view on first use, and OnCreate
 * records it and leaves it hidden until ShowNotNet.
 */
#include "game/net/windows/View_NotNet.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/ViewNotNet"}, "the notice of no network");

constexpr float kFadeSeconds = 2.5f;

}  // namespace

NV_COMPONENT(View_NotNet);

Ref<View_NotNet> View_NotNet::Instance() {
    if (!s_instance) Instantiate("UI/Common/ViewNotNet");
    return s_instance;
}

void View_NotNet::OnCreate() {
    s_instance = this;
    WexoUtil::SetParent(&GetNode(), UISceneManager::IViewTiny());
    GetNode().SetActive(false);
}

void View_NotNet::ShowNotNet() {
    GetNode().SetActive(true);
    // An earlier fade leaves the alpha at 0. InCubic starts slowly: halfway through the 2.5
    // seconds the alpha is still 1 - 0.125 = 0.875.
    m_panel->SetAlpha(1);
    TweenAlpha(Ref<Panel>(m_panel), 0, kFadeSeconds).SetEase(Ease::InCubic);
}

}  // namespace nv
