/*
 * Brings the home view up and keeps it going. OnCreate stores the instance and sets up the
 * buttons, In refreshes the interface on each entry and clears the competition of the last trip,
 * and OnUpdate steps the popup queue in each frame outside a challenge. The static competition
 * fields are read together by GameEntryName, which joins them into one key.
 */
#include "game/shell/globe/TUI_WorldSphere.h"

#include <string>
#include <utility>

#include "engine/core/Enum.h"
#include "game/activities/GameEntryType.h"
#include "game/activities/HttpActivity.h"
#include "game/platform/IosUIPlugin.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/UI_House.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/PreStart.h"
#include "game/social/HttpBorad.h"

namespace nv {

NV_COMPONENT(TUI_WorldSphere);

Ref<TUI_WorldSphere> TUI_WorldSphere::Instance() {
    return _instance ? _instance : SingleView<TUI_WorldSphere>::Instance();
}

std::string TUI_WorldSphere::GameEntryName() {
    if (m_GameEntryType == GameEntryType::None || m_GameEntrySessionType == GameEntrySessionType::None)
        return {};
    return fmt::format("{}_{}_{}", EnumName(m_TypeMyPlace), static_cast<int>(m_GameEntryType),
                       static_cast<int>(m_GameEntrySessionType));
}

void TUI_WorldSphere::OnCreate() {
    _instance = this;
    RegisterPlaceButtons();
    m_btnVideoAd->GetNode().SetActive(false);
    AddiosBtn();
}

void TUI_WorldSphere::OnEnable() {
    StartRoutine(_PlayCloudsAlphaAnima());
}

void TUI_WorldSphere::OnUpdate() {
    // In a challenge the queue is not stepped from here, so windows added to it go on waiting.
    if (!sm_bChallenge) ViewQueue::BiliBili();
    if (m_eSphState == Sphere_State::Sphere_In) _ShowLongLatAlphaAnima(true);
}

void TUI_WorldSphere::In() {
    IView_UI::In();
    VoiceCtrl_UI::Instance()->Play_BGM();
    RefreshPlaceInfo();
    ActiveMenu(true);
    RenwuSystemManager::TryMark();
    // The flag is cleared before the call and belongs to this object, so a newly made view runs
    // ShowFirstTime once more.
    if (std::exchange(bFirstIn, false)) ShowFirstTime();

    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
    bar->INCtrlBySceneType(CurrUIView::Main);
    bar->TryIn(m_panelDepthMax->Depth(), TopInMode::With_Head);
    HttpActivity::TryActivity();

    // With None here, GameEntryName gives an empty string until a competition is chosen again.
    m_GameEntryType = GameEntryType::None;
    m_GameEntrySessionType = GameEntrySessionType::None;
    m_TypeMyPlace = MyPlaceType::Length;
    UserInfo::Instance().ActCouponDue = Bind(UI_HouseMenu::Instance, &UI_HouseMenu::_CouponsExpiring);
    OfferGift();
    UI_House::Instance->InitHouseIn();
}

void TUI_WorldSphere::ShowFirstTime() {
    UI_House::DismissStartScreen();
    MarkMgr::Instance()->RefreshMarkNew();
    MarkMgr::Instance()->RefreshMarkChestKey();
}

void TUI_WorldSphere::OfferGift() {
    UserInfo& player = UserInfo::Instance();
    if (!HttpBorad::bCanGetGiftState || player.firstInGame || PreStart::FirstGuide) return;
    // The first offer passes true and later ones false while the flag stays set. The early return
    // leaves the flag alone, so an entry without a gift does not use up the first offer.
    UI_HouseMenu::Instance->SpecliGiftShow(!player.IsRecevieBoard);
    player.IsRecevieBoard = true;
}

void TUI_WorldSphere::OnSceneEscape() {
    ViewInner_CommonTop::TryExit();
    // With no request under way it stops here, so that a circle lock held for something else is
    // not released. Otherwise one count is given back, though a running circle timer would still
    // block.
    if (!isGoingGame) return;
    ViewMask::LockCircle(false);
    canGoCort = true;
}

void TUI_WorldSphere::AddiosBtn() {
    if (BetaMode::SDKMode == eSDKMode::C_IOS) IosUIPlugin::Mount(IosUIType::MainMenu);
}

}  // namespace nv
