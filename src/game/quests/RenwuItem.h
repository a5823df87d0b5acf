#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/quests/FishingQuestParam.h"

namespace nv {

struct QuestData;

// Main quests form a chain at each place. Daily quests are a set drawn once a day.
enum class RenwuType { Main, Daily };

// One quest of the player's: its progress record together with its row of the quest table.
class RenwuItem {
public:
    explicit RenwuItem(std::shared_ptr<FishingQuestParam> param, RenwuType type = RenwuType::Main)
        : m_param(std::move(param)), m_eQuestType(type) {}

    const std::string& Id() const { return m_param->m_strQuestID; }
    // Null when the table has no such quest.
    QuestData* Data() const;
    RenwuType Type() const { return m_eQuestType; }

    // A claimed quest counts as 0.
    int Progress() const;
    void SetProgress(int progress);

    bool IsComplete() const;          // claimed, or at its goal
    bool IsComplete_AtFlag() const;   // claimed
    bool IsComplete_AtParam() const;  // at its goal

    // What the quest asks for, and a figure such as "3/5". With `complete` the figure shows the goal reached.
    void GetDescAndGoal(bool complete, std::string& description, std::string& goal) const;
    std::string GetDesc_DailyQuest() const;

    bool IsSame_PerformTarget(std::string_view target) const;
    static bool IsSame_TargetAll(std::string_view target);
    // Whether the quest counts at every place.
    static bool IsSame_TargetAll(const RenwuItem& quest);

    // Marks the reward as claimed, which moves a chain on. The caller saves.
    void ParamToCompleteFlag();

    int m_iQuestIdxInMap = 0;
    std::shared_ptr<FishingQuestParam> m_param;
    bool IsWaitReward = false;
    Action m_actQuestComplete;  // runs when the quest is claimed

private:
    void SetParam(std::string param);

    RenwuType m_eQuestType;
};

using QuestList = std::vector<std::shared_ptr<RenwuItem>>;

}  // namespace nv
