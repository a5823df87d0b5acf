// The switches that a test build has on the action bar.
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/shell/resources/BetaMode.h"

namespace nv {
namespace {

constexpr float kWeatherChangeSeconds = 5;

}  // namespace

// The item is shown or hidden in either build, but the handlers are set in a beta build alone.
void ViewInner_InGameAction::InitTestControls() {
    m_goTestItem->SetActive(BetaMode::IsBeta);
    if (!BetaMode::IsBeta) return;

    m_btnChangeS->onClick.Set(this, [this] {
        // A press during the five seconds of _WaitChange is ignored, so two waits can't overlap on
        // the same label. The controller is checked here because the routine uses it unchecked.
        if (m_weatherChange.IsDone() && SceneEnvCtrlV2::Instance)
            m_weatherChange = StartRoutine(_WaitChange());
    });
    m_btnTest->onClick.Set(this, [this] {
        FishingFastMode = !FishingFastMode;
        m_btnTest->SetText(FishingFastMode ? "快捷钓鱼\n(开启中)" : "快捷钓鱼\n(关闭中)");
    });

    const Ref<Node> choices = TestSound->Child(0);
    OnclickEnhance::Get(*TestSound->Child(1))->onClick.Set(this, [choices] {
        choices->SetActive(!choices->IsActive());
    });
    // The loop index is bound as SetSp's argument and compared there with SiblingIndex, so the
    // order of the children numbers the choices.
    for (int i = 0; i < choices->ChildCount(); ++i)
        OnclickEnhance::Get(*choices->Child(i))->onClick.Set(this, &ViewInner_InGameAction::SetSp, i);
}

Routine ViewInner_InGameAction::_WaitChange() {
    SceneEnvCtrlV2::Instance->m_bNowNext = true;
    m_btnChangeS->SetText("...");
    co_await Seconds(kWeatherChangeSeconds);
    m_btnChangeS->SetText("天气切换");
}

void ViewInner_InGameAction::SetSp(int idx) {
    // An index that matches no child turns all of them grey.
    for (const Ref<Node>& choice : TestSound->Child(0)->Children())
        choice->GetComponent<Sprite>()->SetSprite(choice->SiblingIndex() == idx ? "cardGold" : "cardGrey");
}

}  // namespace nv
