/*
 * Plays a bar on a timer, without measuring any work: CountUp calls UpdateProgress at fixed steps,
 * and the last step removes the window.
 */
#include "game/shell/startup/View_ReLoading.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/IUI/View_ReLoading"}, "the window of a reload");

constexpr int kSteps = 5;
constexpr float kStepSeconds = 0.2f;

}  // namespace

NV_COMPONENT(View_ReLoading);

Ref<View_ReLoading> View_ReLoading::Instance() {
    if (!_instance)
        _instance = Instantiate<View_ReLoading>("UI/IUI/View_ReLoading", UISceneManager::IViewTiny());
    return _instance;
}

void View_ReLoading::OnCreate() {
    m_lblVersion->GetNode().SetActive(false);
}

void View_ReLoading::Show() {
    ShowVersion("(160)");
    SetPercent(0);
}

Routine View_ReLoading::CountUp() {
    // Steps 0 to 5 show 0, 0.2 and so on up to 1, so the full bar comes after five waits, or one
    // second.
    for (int step = 0; step <= kSteps; ++step) {
        UpdateProgress(step, kSteps);
        co_await Seconds(kStepSeconds);
    }
}

void View_ReLoading::UpdateProgress(int index, int max) {
    ShowProgress(static_cast<float>(index) / static_cast<float>(max));
    // max must not be 0, as it divides above.
    if (index >= max) GetNode().DestroyNow();
}

}  // namespace nv
