/*
 * Turns a level into a place number through a sorted table, and presents the challenge fish only
 * when three conditions hold together.
 */
#include "game/shell/globe/NewPlace.h"

#include <algorithm>
#include <array>

#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

int PlaceNumberByLevel(int level) {
    constexpr std::array kOpeningLevels{6, 11, 16, 21, 26, 31, 37, 43, 50};
    // upper_bound counts the thresholds at or below the level, so the table must stay in rising
    // order: level 5 gives 1, level 6 gives 2, level 50 gives 10.
    return 1 + static_cast<int>(std::ranges::upper_bound(kOpeningLevels, level) - kOpeningLevels.begin());
}

void ShowChallengeFishIfDue() {
    if (TUI_WorldSphere::sm_bChallenge && UISceneManager::IsInGame() &&
        InGameUICtrl::GetCtrl_Success()->m_bInGameFishCtrl) {
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
    }
}

}  // namespace nv
