#pragma once

#include "engine/core/NotYet.h"
#include "game/quests/QuestAndAchievementCommon.h"
#include "game/quests/RenwuItem.h"

namespace nv {

// Works out which buttons the running quests point to.
class QuestMarkCtrl {
public:
    static bool AskCare_TypeState(RenwuTypeState type);
    static bool AskCare_TypeAndGoal(RenwuTypeState type, RenwuGoalState goal, bool bIngame = false);
    static QuestList AskCare_ExsitList(RenwuTypeState type, RenwuGoalState goal);
    static bool AskCareOf_EquipEquip(std::string_view itemId);
    static void Refresh() { NotYet("QuestMarkCtrl::Refresh"); }
    static std::string RenwuId(std::string_view /*placeId*/) {
        NotYet("QuestMarkCtrl::RenwuId");
        return {};
    }
};

}  // namespace nv
