#pragma once

#include <string>
#include <string_view>

namespace nv {

class RenwuItem;

// Decides whether a quest is complete, and words its goal. A quest without a row is never complete, and one
// of a kind that has no wording gets empty texts.
class RenwuItemJudge {
public:
    static bool IsQuestComplete(const RenwuItem& item);
    static bool IsQuestComplete_AtFlag(const RenwuItem& item);
    static bool IsQuestComplete_AtParam(const RenwuItem& item);

    // Whether a target stands for anything.
    static bool IsSame_TargetAll(const RenwuItem& item);
    static bool IsSame_TargetAll(std::string_view target);
    static bool IsSame_PerformTarget(const RenwuItem& item, std::string_view target);

    static void GetDescAndGoal(const RenwuItem& item, bool bComplete, std::string& desc, std::string& goal);
    // One sentence, by category alone.
    static std::string GetDesc_DailyQuest(const RenwuItem& item);
};

}  // namespace nv
