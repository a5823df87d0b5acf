/*
 * Carries out the back action for whichever view is current. _Exit refuses while input is locked,
 * otherwise locks it briefly and lets ExitCurrent choose the window's own exit by m_eCurrUI.
 * Windows opened over the home scene also start _MainUISwtich, which takes a hold, brings back the
 * home layout in two timed steps and settles the view as Main. In other scenes that part is left
 * out, as there is no home layout to return to.
 */
#include <utility>

#include "engine/ui/Sprite.h"
#include "game/activities/GameEntryType.h"
#include "game/activities/windows/ViewTiny_Challenge.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/windows/Manager_AquaUI.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/quests/windows/ViewInner_DailyItem.h"
#include "game/quests/windows/ViewTiny_Achievement.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

constexpr float kBackLockSeconds = 0.2f;
constexpr float kReturnStepSeconds = 0.3f;

bool IsHomeScene() {
    return UISceneManager::Instance()->m_CurrSceneType == SCENEType::UI_Main;
}

void ExitFishing() {
    const Ref<ViewInner_InGameAction> actions = SingleView<ViewInner_InGameAction>::Existing();
    if (!actions) return;
    // The entry's children are removed before Exit runs, and only when fishing was entered through
    // an activity.
    if (TUI_WorldSphere::m_GameEntryType != GameEntryType::None)
        actions->m_tmGameEntryParent->DestroyChildrenNow();
    actions->Exit();
}

}  // namespace

void ViewInner_CommonTop::TryExit() {
    if (const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing()) bar->_Exit();
}

void ViewInner_CommonTop::CancelEntry() {
    const Ref<ViewInner_CommonTop> bar = SingleView<ViewInner_CommonTop>::Existing();
    if (!bar) return;
    // Settling at once releases the hold of the entry that failed. At home the return that follows
    // takes a hold of its own while the bar changes back.
    SetCurrUI(IsHomeScene()                ? CurrUIView::Main
              : UISceneManager::IsInAqua() ? CurrUIView::Aqua
                                           : CurrUIView::InGame);
    bar->ReturnHomeIfThere();
}

// The activity refresh and the hiding of the pointing hand come before the lock check, so they
// happen even when the back action is refused.
bool ViewInner_CommonTop::_Exit() {
    const Ref<UI_HouseMenu> menu = UI_HouseMenu::Instance;
    if (menu) menu->InitActivityNew();
    m_LeadScencOut_Hand->SetActive(false);
    if (ViewMask::IsLock()) return false;

    // Set before the exit runs, so a second press within 0.2 seconds is refused.
    ViewMask::LockSecond(kBackLockSeconds);
    ExitCurrent();
    // A window just left may have used up coupons, so the icon and its count are brought up to
    // date.
    if (menu && IsHomeScene()) menu->ShowCouponIcon();
    return true;
}

void ViewInner_CommonTop::ExitCurrent() {
    switch (m_eCurrUI) {
        case CurrUIView::Main: return SingleAndroidPluginSdk::Exit();
        case CurrUIView::InGame: return ExitFishing();
        case CurrUIView::Aqua: return ExitAqua();
        case CurrUIView::FishBook: return ExitFishBook();
        case CurrUIView::Chest: return ExitChest();
        // Goes back to the home layout without asking for the scene, unlike the bag or the chest.
        case CurrUIView::Select:
            _MainUISwtich();
            if (SingleView<ViewTiny_GoFishing>::IsLifeOn(true))
                SingleView<ViewTiny_GoFishing>::Instance()->Exit();
            return;
        case CurrUIView::Achv:
            ReturnHomeIfThere();
            ShowTitle(m_goAchv, false);
            return SingleView<ViewTiny_Achievement>::Instance()->Exit();
        case CurrUIView::Bag: ReturnHomeIfThere(); return SingleView<ViewTiny_Bag>::Instance()->Exit();
        case CurrUIView::Challenge:
            SingleView<ViewTiny_Challenge>::Instance()->Exit();
            // Cleared after the window's Exit, which therefore still sees the challenge as
            // running. SpecliGiftShow stays silent until this is false.
            TUI_WorldSphere::sm_bChallenge = false;
            return _MainUISwtich();
        // A window is coming in or an activity is open: the press is accepted but has no effect
        // here.
        case CurrUIView::Transition:
        case CurrUIView::Activity: return;
    }
}

void ViewInner_CommonTop::ExitAqua() {
    // The home layout returns only if the aquarium was entered from home.
    if (Data_AquaCur::m_eLastType == SCENEType::UI_Main) _MainUISwtich();
    if (Manager_AquaUI::Instance) Manager_AquaUI::Instance->Exit();
    // Reading and clearing in one step removes the tutorial mark once for each time the flag was
    // set.
    if (std::exchange(Tut_Switch::sm_bTutAqua, false)) PreStart::Instance()->CommonMarkDestroy(false);
}

void ViewInner_CommonTop::ExitFishBook() {
    ShowTitle(m_goFishBook, false);
    const Ref<UI_FishBook> book = UI_FishBook::Instance();
    // Only the catalogue page leaves the book. From an inner page the book steps back by itself,
    // and m_eCurrUI is not changed here, so the next press comes to this method again.
    if (book->IsOnCatalogue()) {
        ReturnHomeIfThere();
        book->Exit();
    } else {
        book->_OnBack_Inner();
    }
}

void ViewInner_CommonTop::ExitChest() {
    ReturnHomeIfThere();
    // The flag is used up here, so the daily quests reopen only for the visit to the chest that
    // came from them.
    if (std::exchange(ViewInner_DailyItem::daily_goto, false)) ViewX_QQQuest::goto_OpenDaily();
    SingleView<ViewTiny_Chest>::Instance()->Exit();
}

void ViewInner_CommonTop::ReturnHomeIfThere() {
    if (IsHomeScene()) _MainUISwtich();
}

// Only starts the return; the view becomes Main about 0.6 seconds later.
void ViewInner_CommonTop::_MainUISwtich() {
    if (SingleView<ViewInner_InGameAction>::IsLifeOn(true)) {
        SingleView<ViewInner_InGameAction>::Instance()->DailyVitRewardBtnAppearOrNot();
    }
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->DailyVitRewardBtnAppearOrNot();
    PreStart::GoCoroutine(_IeOutCurUIChanged());
}

// A scene that comes in meanwhile (home, after the aquarium) settles the view itself, and so releases this
// hold. Settling it again later would take the hold of a window opened since, and hide that window from the
// back key.
Routine ViewInner_CommonTop::_IeOutCurUIChanged() {
    SetCurrToLock();
    // Read before the first wait. If it is 7 here and 8 afterwards, another SetCurrUI has run and
    // this routine gives up.
    const int settles = s_settles;
    SwitchTopBar(true);
    co_await Seconds(kReturnStepSeconds);
    if (!IsAlive() || s_settles != settles) co_return;
    // Depth and contents change after 0.3 seconds, near the end of the slide out, which takes
    // 0.335.
    ResetPanelDepth();
    INCtrlBySceneType(CurrUIView::Main);
    co_await Seconds(kReturnStepSeconds);
    if (s_settles == settles) SetCurrUI(CurrUIView::Main);
}

}  // namespace nv
