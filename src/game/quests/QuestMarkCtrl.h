#pragma once

#include <string>
#include <string_view>

#include "game/quests/QuestAndAchievementCommon.h"
#include "game/quests/RenwuItem.h"

namespace nv {

// Tells buttons and cells whether a running main quest points at them, so that they can wear a mark.
// Every answer is as of the last Refresh, and leaves out quests that have reached their goal.
class QuestMarkCtrl {
public:
    static void Refresh();

    static bool AskCare_TypeState(RenwuTypeState type);
    // With `bIngame`, only if the first such quest is of the current place.
    static bool AskCare_TypeAndGoal(RenwuTypeState type, RenwuGoalState goal, bool bIngame = false);
    static QuestList AskCare_ExsitList(RenwuTypeState type, RenwuGoalState goal);

    static bool AskCareOf_EquipUpgrade(std::string_view itemId);
    static bool AskCareOf_EquipEquip(std::string_view itemId);
    static bool AskCareOf_AquaBuy(std::string_view tankId);
    static bool AskCareOf_AquaExtension(std::string_view tankId);

    // What the running quest of one of the first two places aims at, or last aimed at.
    static std::string RenwuId(const std::string& mapId);
};

}  // namespace nv
