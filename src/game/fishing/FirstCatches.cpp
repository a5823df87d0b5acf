/*
 * Derives the current lesson and its protections from the player's catch count, keeping no state
 * of its own.
 */
#include "game/fishing/FirstCatches.h"

#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

int FirstCatches::Current() {
    return UserInfo::PlayData().m_nCatchCnt;
}

bool FirstCatches::IsProtected() {
    // Both ends of the range are included.
    return Current() >= kTensionLesson && Current() <= kLastProtected;
}

bool FirstCatches::IsDragLesson() {
    // Challenges are excluded before the stage and its catch count are looked at.
    return !TUI_WorldSphere::sm_bChallenge && ScenePlaceData::LastEnterStageIdx == kDragLessonStage &&
           UserInfo::PlayData().SceneCatchCnt_EqualCtrl(1);
}

}  // namespace nv
