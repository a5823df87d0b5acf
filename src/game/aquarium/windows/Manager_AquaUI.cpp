/*
 * Opens the aquarium's two lists when the scene starts, puts the shared top bar into its aquarium
 * state, and undoes this on the way out. Exit lets one departure through, and Leave slides the
 * bars away, changes the scene and then removes the windows.
 */
#include "game/aquarium/windows/Manager_AquaUI.h"

#include <utility>

#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewInner_QiPao.h"
#include "game/aquarium/windows/ViewTiny_SaleAll.h"
#include "game/aquarium/windows/ViewTiny_SaleFish.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr float kArrivalSeconds = 0.35f;

}  // namespace

NV_COMPONENT(Manager_AquaUI);

void Manager_AquaUI::OnStart() {
    // The list of fish comes first, because Show builds the cards and then reaches for
    // ViewInner_InAqua::Instance.
    SingleView<ViewInner_InAqua>::Instance()->In();
    SingleView<ViewInner_Aquarium>::Instance()->Show();
    StartRoutine(TakeOverTopBar());
}

Routine Manager_AquaUI::TakeOverTopBar() {
    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    ViewInner_CommonTop::SetCurrToLock();
    bar->TryIn(ViewInner_Aquarium::Instance->GetPanel()->Depth());
    bar->SwitchTopBar_AtOnce(true, true);
    bar->INCtrlBySceneType(CurrUIView::Aqua);
    // Slightly longer than the 0.335 seconds of the slide begun in Show, so the bars are at rest
    // when the current view is set.
    co_await Seconds(kArrivalSeconds);
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Aqua);
}

void Manager_AquaUI::OnSceneEscape() {
    ViewInner_CommonTop::TryExit();
}

void Manager_AquaUI::Exit() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The flag is cleared by the first call, so a second tap plays the sound but doesn't leave
    // twice. Leave is static and is run by PreStart, so it doesn't depend on this component while
    // the scene changes.
    if (std::exchange(bCanHit, false)) PreStart::GoCoroutine(Leave());
}

Routine Manager_AquaUI::Leave() {
    // Stays locked across the wait and the change of scene; the last line has to release it.
    ViewMask::Lock(true);
    ViewInner_Aquarium::Instance->PlayOutAquaAnima();
    co_await Seconds(ViewInner_Aquarium::kSlideSeconds);

    const bool goesHome = Data_AquaCur::m_eLastType == SCENEType::UI_Main;
    // Any scene other than UI_Main puts the top bar into its in-game state.
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(goesHome ? CurrUIView::Main : CurrUIView::InGame);
    UISceneManager::Instance()->ChangeScene(Data_AquaCur::m_eLastType);
    SingleView<ViewInner_QiPao>::TryKill();
    SingleView<ViewInner_Aquarium>::TryKill();
    SingleView<ViewInner_InAqua>::TryKill();
    SingleView<ViewTiny_SaleAll>::TryKill();  // so that the next visit builds them afresh
    SingleView<ViewTiny_SaleFish>::TryKill();
    ViewMask::Lock(false);
}

}  // namespace nv
