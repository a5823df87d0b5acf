#include "game/quests/QuestMarkCtrl.h"

#include "engine/core/NotYet.h"
#include "game/quests/QuestAndAchievementCommon.h"

namespace nv {

bool QuestMarkCtrl::AskCare_TypeState(RenwuTypeState) {
    NotYet("QuestMarkCtrl::AskCare_TypeState");
    return false;
}

bool QuestMarkCtrl::AskCare_TypeAndGoal(RenwuTypeState, RenwuGoalState, bool) {
    NotYet("QuestMarkCtrl::AskCare_TypeAndGoal");
    return false;
}

}  // namespace nv
