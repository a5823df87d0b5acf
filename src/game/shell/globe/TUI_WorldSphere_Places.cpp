/*
 * Takes the player from a place button on the globe to the fishing scene, or to a window about a
 * place that is still shut. PassStartInit selects the place, and DelegateMapInfoJudge then works
 * on MapInfo::CurPlace instead of a parameter, so the choice has to come first. An early unlock
 * refreshes the locks and closes its window, but does not enter the place. Leaving for the fishing
 * scene also schedules the globe's return to its resting state.
 */
#include <string>
#include <string_view>
#include <utility>

#include "game/activities/GameEntryType.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing_ui/places/PlaceChoice.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/player/StandardDataBase.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_Buy.h"
#include "game/tutorial/TutorialHooks.h"

namespace nv {
namespace {

constexpr int kNewYearRegion = 3;
constexpr float kResetDelay = 1;

// Start and finish are sent together, so the task counts as completed on entry.
void ReportFirstLessonEntered() {
    constexpr std::string_view kTask = "Task_04_01";
    UmengSDK::StartLevel(kTask);
    UmengSDK::FinishLevel(kTask);
    TalkingDataPlugin::OnBegin(kTask);
    TalkingDataPlugin::OnCompleted(kTask);
}

}  // namespace

void TUI_WorldSphere::RegisterPlaceButtons() {
    for (int place = 0; place < m_arrBtnPlaces.Count(); ++place) {
        Node& holder = *m_arrBtnPlaces[place]->GetNode().Parent();
        if (FitMode::eFitOption == FitOption::Aspect_High) FitMode::FitAspectHighScale(holder);
        if (FitMode::eFitOption == FitOption::Aspect_Higher)
            FitMode::FitScale(holder, FitMode::m_fIpadScaleRadio);
        // The index is copied into the handler, while FirstGuide is read at the click, so a
        // tutorial that has ended since registration is noticed.
        m_arrBtnPlaces[place]->onClick.Set(this,
                                           [this, place] { PassStartInit(place, PreStart::FirstGuide); });
    }
}

// Caches each place's required level and ticket state, then redraws the locks. An id missing from
// the table gets level 0 and so shows no lock. After an unlock this has to run again, since
// RefreshPlaces alone uses the cached ticket state.
void TUI_WorldSphere::RefreshPlaceInfo() {
    for (int place = 0; place < PLACES_NUM; ++place) {
        const std::string id = PlaceChoice::PlaceId(place);
        _arrPlacesInfo[place] = {
            .m_iRequiredLv = GameData::IsPlace(id) ? GameData::GetPlace(id)->m_iRequireLv : 0,
            .m_bOpenedByTicket = UserInfo::GetEventComplete(id).has_value()};
    }
    RefreshPlaces();
}

void TUI_WorldSphere::RefreshPlaces() {
    for (int place = 0; place < PLACES_NUM; ++place) {
        const PLACE_INFO& info = _arrPlacesInfo[place];
        // Either way in is enough: at level 10 a place requiring 12 shows its lock, unless its
        // event is complete.
        m_placeLocks[place]->SetActive(UserInfo::UserData().Level() < info.m_iRequiredLv &&
                                       !info.m_bOpenedByTicket);
    }
}

void TUI_WorldSphere::PassStartInit(int iPlaceId, bool isTutorial) {
    if (DebugSwitch::bGameEntryTest) {
        ViewTiny_Common::InstantiateSimple("比赛测试包、无法进入此钓场");
        return;
    }
    // Clears the entry types that an earlier visit may have left, before the new place is chosen.
    m_GameEntryType = GameEntryType::None;
    m_GameEntrySessionType = GameEntrySessionType::None;
    PlaceChoice::Select(iPlaceId);

    // The tutorial skips the start window and goes straight to the judgement.
    if (isTutorial) {
        DelegateMapInfoJudge();
        if (iPlaceId == 0) ReportFirstLessonEntered();
        return;
    }
    const Ref<ViewTiny_PassStart> passStart = SingleView<ViewTiny_PassStart>::Instance();
    passStart->FirstShow(iPlaceId);
    passStart->m_btnGoScene->onClick.Set(this, [this, iPlaceId, passStart] {
        // Integer division turns the place index into a region: indexes from 3 * EACH_PALCES to
        // just below 4 * EACH_PALCES give 3. The flag is set before the judgement, which may
        // already change the scene.
        sm_bNewYearActivities = iPlaceId / EACH_PALCES == kNewYearRegion;
        DelegateMapInfoJudge();
        passStart->Close();
    });
}

void TUI_WorldSphere::EnterFishing(int iLplace) {
    // The argument only decides whether to go on; the place judged is the current one.
    if (iLplace != EACH_PALCES) DelegateMapInfoJudge();
}

void TUI_WorldSphere::DelegateMapInfoJudge() {
    const MapData& place = *MapInfo::CurPlace();
    if (PlaceChoice::IsOpen(place)) {
        GoNextScene();
        EventManager::Notify("Evt_LessonEnterOver");
        TutorialHooks::OnPlaceStarted();
    } else if (const MapData* first = PlaceChoice::PlaceInTheWay(place)) {
        ShowPreOpenTip(*first);
    } else {
        OfferEarlyUnlock(place);
    }
}

void TUI_WorldSphere::ShowPreOpenTip(const MapData& first) {
    // One tip at a time: further clicks do nothing until ActHide clears the member.
    if (m_viewPreOpenMap) return;
    m_viewPreOpenMap = PlaceChoice::ShowPreOpenTip(first);
    m_viewPreOpenMap->ActHide = Bind(this, [this] { m_viewPreOpenMap = nullptr; });
}

void TUI_WorldSphere::OfferEarlyUnlock(const MapData& place) {
    if (m_viewLvLimit) return;
    m_viewLvLimit = PlaceChoice::OfferEarlyUnlock(place, Bind(this, &TUI_WorldSphere::BuyEarlyUnlock));
    m_viewLvLimit->ActClose = Bind(this, [this] { m_viewLvLimit = nullptr; });
}

void TUI_WorldSphere::BuyEarlyUnlock() {
    const auto onOpened = [this] {
        RefreshPlaceInfo();
        // The window may have been closed before the purchase came through. The member is emptied
        // before Close runs, so nothing called from there finds the old window.
        if (m_viewLvLimit) std::exchange(m_viewLvLimit, nullptr)->Close();
    };
    PlaceChoice::BuyEarlyUnlock(*MapInfo::CurPlace(), Bind(this, onOpened));
}

void TUI_WorldSphere::GoNextScene() {
    View_Loading::Instance()->PreReady();
    // Run through PreStart, so the reset does not depend on the globe staying active while the
    // scene changes.
    PreStart::GoCoroutine(_DelayToReset());
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoFishingScene);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
    UmengSDK::StartLevel(MapInfo::CurPlace()->m_strID);
    TalkingDataPlugin::OnBegin(MapInfo::CurPlace()->m_strID);
}

Routine TUI_WorldSphere::_DelayToReset() {
    co_await Seconds(kResetDelay);
    // The globe may have been destroyed during the wait.
    if (IsAlive()) _ResetUI();
}

void TUI_WorldSphere::_ResetUI() {
    m_eSphState = Sphere_State::Sphere_Out;
    // After a quick load the fishing scene has the bar already, and needs its back button.
    if (!ViewInner_CommonTop::IsInGame()) ViewInner_CommonTop::Instance()->ResetTopBar(true);
    _ShowPlacesAnima(false);
    _DoEarthZoomOut();
}

}  // namespace nv
