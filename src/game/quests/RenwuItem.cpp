/*
 * Joins a progress record to its table row and passes questions of completion and wording on to
 * RenwuItemJudge. The one string m_strParam holds the count and, once the reward is taken, the
 * claimed flag in its place, so claiming a quest gives up its count.
 */
#include "game/quests/RenwuItem.h"

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuItemJudge.h"
#include "game/quests/RenwuSystemManager.h"

namespace nv {

QuestData* RenwuItem::Data() const {
    if (Id().empty()) {
        Log::Warning("m_param.m_strQuestID.Length <= 0");
        return nullptr;
    }
    return GameData::GetQuest(Id());
}

int RenwuItem::Progress() const {
    return ToInt(m_param->m_strParam);
}

void RenwuItem::SetProgress(int progress) {
    SetParam(std::to_string(progress));
}

void RenwuItem::SetParam(std::string param) {
    m_param->m_strParam = std::move(param);
    if (DebugSwitch::QuestLog) {
        Log::Info("任务进度->id:{0}-param:{1}-isComplete:{2}", Id(), m_param->m_strParam,
                  m_param->m_bIsComplete);
    }
}

bool RenwuItem::IsComplete() const {
    return RenwuItemJudge::IsQuestComplete(*this);
}

bool RenwuItem::IsComplete_AtFlag() const {
    return RenwuItemJudge::IsQuestComplete_AtFlag(*this);
}

bool RenwuItem::IsComplete_AtParam() const {
    return RenwuItemJudge::IsQuestComplete_AtParam(*this);
}

void RenwuItem::GetDescAndGoal(bool complete, std::string& description, std::string& goal) const {
    RenwuItemJudge::GetDescAndGoal(*this, complete, description, goal);
}

std::string RenwuItem::GetDesc_DailyQuest() const {
    return RenwuItemJudge::GetDesc_DailyQuest(*this);
}

bool RenwuItem::IsSame_PerformTarget(std::string_view target) const {
    return RenwuItemJudge::IsSame_PerformTarget(*this, target);
}

bool RenwuItem::IsSame_TargetAll(std::string_view target) {
    return RenwuItemJudge::IsSame_TargetAll(target);
}

bool RenwuItem::IsSame_TargetAll(const RenwuItem& quest) {
    if (quest.Type() == RenwuType::Daily) return true;
    const QuestData* row = quest.Data();
    // The words for any target are looked for in the map column here, not in the perform target.
    return row && IsSame_TargetAll(row->m_strMap);
}

void RenwuItem::ParamToCompleteFlag() {
    constexpr std::string_view kClaimed = RenwuSystemManager::QuestComplete_Flag;
    if (m_param->m_strParam != kClaimed) {
        SetParam(std::string(kClaimed));
        // The daily list in the user's data may hold a record of its own for this quest, so the
        // flag is copied to the entries with this id.
        for (const auto& saved : UserInfo::UserData().m_listQuestDailyParam) {
            if (saved->m_strQuestID == Id()) saved->m_strParam = kClaimed;
        }
    }
    // The flag is in place by now, so a callback that asks for the running quest already gets the
    // next one of the chain.
    m_actQuestComplete();
    RenwuSystemManager::Instance().RemoveByCompleteList(*this);
}

}  // namespace nv
