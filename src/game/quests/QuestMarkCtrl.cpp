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

QuestList QuestMarkCtrl::AskCare_ExsitList(RenwuTypeState, RenwuGoalState) {
    NotYet("QuestMarkCtrl::AskCare_ExsitList");
    return {};
}

bool QuestMarkCtrl::AskCareOf_EquipEquip(std::string_view) {
    NotYet("QuestMarkCtrl::AskCareOf_EquipEquip");
    return false;
}

}  // namespace nv
