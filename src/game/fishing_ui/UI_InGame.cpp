/*
 * Sets up the fishing view, opens and closes its controllers, and keeps the loaded tackle in step
 * with what is equipped. OnCreate fetches the shared action and fight views, OnStart readies the
 * parts, and In and Out show and hide the whole. A snapshot of four equipped uids is taken at the
 * start and on leaving for another window; _ReCheckEquipInfo compares it with the present ones and
 * reloads on a difference.
 */
#include "game/fishing_ui/UI_InGame.h"

#include "engine/render/Camera.h"
#include "engine/ui/Anchor.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_Actor.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_CountDown.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/items/EquipUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"

namespace nv {

namespace {

constexpr Vec3 kReelOnTallScreen{0, -440, 0};

// The anchor is switched off so that it cannot pull the holder away from the fixed place again.
void RaiseOnTallScreen(Node& holder) {
    holder.GetComponent<Anchor>()->SetEnabled(false);
    holder.SetLocalPosition(kReelOnTallScreen);
}

}  // namespace

NV_COMPONENT(UI_InGame);

Ref<UI_InGame> UI_InGame::Instance() {
    return _instance ? _instance : SingleView<UI_InGame>::Instance();
}

void UI_InGame::OnCreate() {
    IView_UI::OnCreate();
    _instance = this;
    m_actionCtrl = ViewInner_InGameAction::Instance();
    m_fighingCtrl = ViewInner_InGameFighting::Instance();
    m_fighingCtrl->SetParent(&GetNode());
    m_fighingCtrl->GetNode().SetActive(false);
}

void UI_InGame::OnStart() {
    actor->Init();
    m_fail->Out();
    m_actionCtrl->Out();
    // Without this first snapshot, a check made before the view was ever left would compare the
    // equipped uids with zeros and reload everything.
    _LogEquipInfo();
    if (FitMode::eFitOption == FitOption::Aspect_HighX) {
        RaiseOnTallScreen(*m_tmReelCtrl->Parent());
        RaiseOnTallScreen(*m_SomeEffectCtrl->m_tmPrompts);
    }
}

void UI_InGame::OnEnable() {
    if (const Ref<ViewTiny_ScrollNotice> banner = GoNoticeHttp::ScrollNotice()) banner->Stop();
}

void UI_InGame::OnDestroy() {
    _instance = nullptr;
    InGameUICtrl::Clear();
}

void UI_InGame::In() {
    IView_UI::In();
    VoiceCtrl_UI::Instance()->Stop_BGM();
    StartRoutine(_ReCheckCamera());
    m_fighingCtrl->Out();
    m_fail->Out();
    m_fighingCtrl->JudgeState_ActiveTopBar(false);
    m_CountDownCtrl->ResetIt();
    m_actionCtrl->In();
    m_mainCtrl->SetEnabled(true);
    RenwuSystemManager::TryMark();
    SetPanelDepth(kPanelDepth);
}

void UI_InGame::Out() {
    m_actionCtrl->Out();
    m_mainCtrl->SetEnabled(false);
    IView_UI::Out();
}

void UI_InGame::OnSceneEscape() {
    ViewInner_CommonTop::TryExit();
}

void UI_InGame::ReelActive(bool isActive) {
    m_mainCtrl->TweenReelActive(isActive);
}

void UI_InGame::SetTopBarPanel(int depth, bool bShow, bool bGap) {
    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    bar->SetPanelDepth(false, depth);
    bar->ResetTopBar(false);
    bar->SwitchTopBar(bShow, true, bGap);
}

// Used both on leaving and on returning, so a camera that is not there yet, or no longer, is
// looked for again.
void UI_InGame::FindCameraIfMissing() {
    if (!_CameraMain) StartRoutine(_ReCheckCamera());
}

// Polls once a frame, since the view can be opened before the core has its main camera.
Routine UI_InGame::_ReCheckCamera() {
    while (!InGameCoreCtrl::Instance().m_CamMain) co_await NextFrame();
    _CameraMain = InGameCoreCtrl::Instance().m_CamMain->GetComponent<Camera>();
}

UI_InGame::Equipped UI_InGame::Equipped::Now() {
    const SaveData_EquipOnEquip& equipped = UserInfo::UserData().m_EquipOnEquip;
    // Filled by position, in the order rod, reel, lure, line. All four are plain int64_t, so
    // swapped values would still compile.
    return {equipped.m_nRodUID, equipped.m_nReelUID, equipped.m_nBaitUID, equipped.m_nLineUID};
}

// Compares uids and not item ids: changing rod 11 for rod 12 reloads all four pieces even if both
// are the same item, while a repair that keeps the uid reloads nothing. The snapshot is not
// renewed here.
void UI_InGame::_ReCheckEquipInfo() {
    if (Equipped::Now() == m_oldEquipment) return;
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.LoadRod();
    core.LoadReel();
    core.LoadLure();
    core.ChangeFishLine();
    EquipUtil::SetEquipInfo();
    UserInfo::SaveNow("InGameCheckEquip");
}

}  // namespace nv
