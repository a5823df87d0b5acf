/*
 * Reads the static flags of other windows afresh on each call, so answers follow a change at once.
 */
#include "game/presentation/SceneMode.h"

#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv::SceneMode {

bool IsChallenge() {
    return TUI_WorldSphere::sm_bChallenge;
}

bool IsLateChallenge() {
    constexpr int kFirstLateChapter = 5;
    // m_sIPlace counts from 0, so 5 is chapter 6.
    return IsChallenge() && ViewTiny_ChallengeShow::m_sIPlace >= kFirstLateChapter;
}

bool IsCompetition() {
    return TUI_WorldSphere::m_GameEntryType != GameEntryType::None;
}

bool IsNewYear() {
    return TUI_WorldSphere::sm_bNewYearActivities;
}

}  // namespace nv::SceneMode
