/*
 * Brings the gauges of a fight in and out together and passes state changes on to the gauge
 * concerned. JudgeState_ActiveTopBar leads to Open or Close. Close takes the panel out at once,
 * except after a snap from pulling too high, when OutAfterSnap does it later. Open and Close share
 * m_lateOut, the handle by which a new opening cancels that late exit.
 */
#include "game/fishing_ui/ViewInner_InGameFighting.h"

#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/gauges/SubCtrl_Combo.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionEffect.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

namespace {

constexpr Vec3 kPanelOnTallScreen{0, -138, 0};
constexpr int kCatchesWithoutGauge = 2;
constexpr float kSnapSeconds = 0.91f;  // the gauge bursts meanwhile

}  // namespace

NV_COMPONENT(ViewInner_InGameFighting);

Ref<ViewInner_InGameFighting> ViewInner_InGameFighting::Instance() {
    return SingleView<ViewInner_InGameFighting>::Instance();
}

void ViewInner_InGameFighting::OnCreate() {
    IViewInner::OnCreate();
    if (FitMode::eFitOption == FitOption::Aspect_HighX)
        mPanel->GetNode().SetLocalPosition(kPanelOnTallScreen);
}

void ViewInner_InGameFighting::JudgeState_ActiveTopBar(bool isActive) {
    if (isActive) {
        Open();
    } else {
        Close();
    }
    // Read again on closing too, so the texture follows the flag at either call.
    m_ChristmasTexture->SetActive(TUI_WorldSphere::sm_bChristmasActivities);
}

void ViewInner_InGameFighting::Open() {
    // Has to come before In: a routine still waiting from the last snap would otherwise take the
    // reopened panel out in the middle of the new fight.
    m_lateOut.Stop();
    // A player with 0 or 1 catches fights without the tension gauge; from 2 on it is there.
    tension->GetNode().SetActive(UserInfo::PlayData().m_nCatchCnt >= kCatchesWithoutGauge);
    In();
    lineBar->In();
    tension->In();
}

void ViewInner_InGameFighting::Close() {
    lineBar->Out();
    hpBar->Out();
    InGameUICtrl::GetCtrl_Main()->Show(MAIN_PANEL_CTRL::StunDir, false);

    const bool hasSnapped = InGameStateCtrl::GETCurrent() == STATE_INGAME::LineBreaking &&
                            TargetFishInfo::m_lastLineBreakWhy == TargetFishInfo::LineBreak::PullHigh;
    // The state and the reason must both match. Any other end of a fight leaves here, with no
    // separate exit for the tension gauge.
    if (!hasSnapped) return Out();
    tension->Out();
    m_lateOut = StartRoutine(OutAfterSnap());
}

Routine ViewInner_InGameFighting::OutAfterSnap() {
    co_await Seconds(kSnapSeconds);
    Out();
}

void ViewInner_InGameFighting::JudgeState_TensionCaution(Tension_CautionState eState) {
    tensionCaution->JudgeState(eState);
}

void ViewInner_InGameFighting::JudgeBegin_TensionEffect() {
    tensionEffect->BeginPowerZone();
}

void ViewInner_InGameFighting::Msg_Combo(FIGHTING_MSG message) {
    combo->ShowMsg(message);
}

void ViewInner_InGameFighting::HpBarState(FISHINFO_STATE state) {
    hpBar->SetFishingInfoState(state);
}

void ViewInner_InGameFighting::LineStyle(LINE_STYLE style) {
    lineBar->LineStyleTo(style);
}

}  // namespace nv
