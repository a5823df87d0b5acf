/*
 * Shows a two-page introduction on one button. OnCreate hides the reel and opens the first page;
 * the first press turns to the end page, and the second restores the top bar and the reel and
 * destroys the window. Each press reports one step finished and the next begun.
 */
#include "game/tutorial/NewUserGuide.h"

#include "game/fishing_ui/UI_InGame.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {
namespace {

void ReportProgress(std::string_view finished, std::string_view begun) {
    UmengSDK::FinishLevel(finished);
    UmengSDK::StartLevel(begun);
    TalkingDataPlugin::OnCompleted(finished);
    TalkingDataPlugin::OnBegin(begun);
}

void ShowReel(bool show) {
    // The fishing view may not exist, in which case there is no reel to switch.
    if (const Ref<UI_InGame> view = UI_InGame::Existing()) view->m_tmReelCtrl->SetActive(show);
}

}  // namespace

NV_COMPONENT(NewUserGuide);

void NewUserGuide::OnCreate() {
    m_btnClose->onClick.Set(this, &NewUserGuide::OnButton);
    ShowReel(false);
    ShowPage(NewUserGuideState::First, "_BtnNext");
}

void NewUserGuide::ShowPage(NewUserGuideState state, std::string_view buttonKey) {
    _state = state;
    m_txFirst->SetActive(state == NewUserGuideState::First);
    m_txEnd->SetActive(state == NewUserGuideState::End);
    m_btnClose->SetText(buttonKey, true);
}

void NewUserGuide::OnButton() {
    if (_state == NewUserGuideState::First) {
        ShowPage(NewUserGuideState::End, "退出引导");
        // Returning here keeps the first press from running on into the closing steps below.
        return ReportProgress("Tutorial_01_01", "Tutorial_01_02");
    }
    ViewInner_CommonTop::Instance()->SwitchTopBar(true);
    ShowReel(true);
    GetNode().Destroy();
    // Uses only its arguments and no member, so it can follow the Destroy call.
    ReportProgress("Tutorial_01_02", "Tutorial_02_01");
}

}  // namespace nv
