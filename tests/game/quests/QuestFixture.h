/*
 * Puts a quest test into a freshly restarted game and lets it choose what the quest asks for and
 * which fish is on the hook. Ask edits the goal of the quest running at Place1_1 and Hook fills
 * TargetFishInfo, so a test usually calls them first, then one of the manager's update calls, and
 * reads the progress last.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"

namespace nv {

// A new player at the first place, with the quests loaded.
class QuestFixture : public testing::Test {
protected:
    // Members are initialized before this body runs, so Restart can already use player and quests.
    QuestFixture() { Restart(); }

    void Restart() {
        TestPlayer::Restart();
        // Cleared before Load, so a restart in mid-test also loads with no daily quest time set.
        player.user.m_strDailyQuestTime.clear();
        quests.Load(false);
        AchievementInfo::ClssifyAchvData();
    }

    std::shared_ptr<RenwuItem> Running() { return quests.TryGetQuestRunning_AtMapId(MapInfo::Place1_1); }

    // Rewrites the running quest's goal and starts it over.
    std::shared_ptr<RenwuItem> Ask(const char* category, const char* condition, const char* target,
                                   const char* param) {
        const auto quest = Running();
        QuestData& row = *quest->Data();
        row.m_strCategory = category;
        row.m_strPerformCondition = condition;
        row.m_strPerformTarget = target;
        row.m_strPerformParam = param;
        // Drops the progress made under the previous goal; a test that calls Ask in a loop would
        // otherwise add its cases up.
        quest->m_param->m_strParam.clear();
        return quest;
    }

    // The first species of this rarity.
    static void Hook(int rarity) {
        for (const FishData* fish : GameData::ListFish) {
            if (fish->m_iRareRate == rarity && fish->m_iLandingType == 1)
                return TargetFishInfo::SetFishData(fish->m_strID);
        }
        // FAIL returns from Hook alone, which therefore has to be void; the calling test runs on.
        FAIL() << "no fish of rarity " << rarity;
    }

    TestPlayer player;
    RenwuSystemManager& quests = RenwuSystemManager::Instance();
};

}  // namespace nv
