#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The quest panel of the fishing scene.
class ViewX_QQQuest {
public:
    static void goto_OpenDaily();
    // Sets the badge of daily quests that wait for their reward.
    static void DailyQuestCompleteNum(int /*n*/) { NotYet("ViewX_QQQuest::DailyQuestCompleteNum"); }
    static void HidePanel() { NotYet("ViewX_QQQuest::HidePanel"); }
    static void _QuestCtrl() { NotYet("ViewX_QQQuest::_QuestCtrl"); }
    static bool IsQuestWindowToCome() {
        NotYet("ViewX_QQQuest::IsQuestWindowToCome");
        return false;
    }
};

}  // namespace nv
