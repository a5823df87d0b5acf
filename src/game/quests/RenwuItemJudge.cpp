/*
 * Answers two questions about a quest from its table row: whether it is done, and how it is
 * worded. Completion is either the claimed flag or enough progress. Wording picks a Sentence by
 * category and condition, or by category alone for dailies, and Say fills its slots with values
 * that ValueOf takes from the row. HasThreshold serves both sides, so that a distance or time
 * judged by one catch is also shown as one.
 */
#include "game/quests/RenwuItemJudge.h"

#include <algorithm>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/foundation/tables/QuestData.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

using enum RenwuTypeState;
using enum RenwuGoalState;

// What a sentence is filled in with.
enum class Arg { None, Name, Target, Param, Distance, Weight, ComboStep, Grade };

// A null key means that there is no such sentence, which is how Describe sees that a Wording has
// no special text for a named target.
struct Sentence {
    const char* key = nullptr;
    Arg first = Arg::None;
    Arg second = Arg::None;
};

struct Wording {
    RenwuTypeState category;
    RenwuGoalState condition;
    Sentence anyTarget;
    Sentence namedTarget{};  // the same, unless given
};

// An entry with one sentence uses it for named targets as well: equip with buyit fills in the name
// whatever the target is. A new kind of goal needs its category, its condition and an entry here,
// since FindWording matches both.
constexpr Wording kGoals[] = {
    {equip, buyit, {"_QuestTarget_ItemBuy", Arg::Name}},
    {equip, equipit, {"_QuestTarget_EquipNamed", Arg::Name}},
    {equip, upgradeit, {"_QuestTarget_Upgrade"}, {"_QuestTarget_UpgradeNamed", Arg::Name}},
    {gold, getin, {"_QuestTarget_Gold"}},
    {fishing, capture, {"_QuestTarget_CatchAny", Arg::Param}, {"_QuestTarget_Catch", Arg::Name}},
    {fishsize, capture, {"_QuestTarget_FishSizeCatchAny", Arg::Target}},
    {aquarium, buyit, {"_QuestTarget_AquaBuyAny"}, {"_QuestTarget_AquaBuyNamed", Arg::Name}},
    {aquarium, putin, {"_QuestTarget_AquaPushAny"}, {"_QuestTarget_AquaPushNamed", Arg::Name}},
    {aquarium, aquariumsaleall, {"_QuestTarget_AquaSaleAll"}},
    {aquarium, extensionit, {"_QuestTarget_AquaExtendAny"}, {"_QuestTarget_AquaExtendNamed", Arg::Name}},
    {box, boxjewel, {"_QuestTarget_BoxSuccess"}},
    {box, boxgold, {"_QuestTarget_BoxSuccess"}},
    {box, boxkey, {"_QuestTarget_BoxSuccess"}},
    {rangein,
     capture,
     {"_QuestTarget_MeterInside"},
     {"_QuestTarget_MeterInsideNamed", Arg::Distance, Arg::Name}},
    {rangeout,
     capture,
     {"_QuestTarget_MeterOutside"},
     {"_QuestTarget_MeterOutsideNamed", Arg::Distance, Arg::Name}},
    {rareup, capture, {"_QuestTarget_RareUp", Arg::Target}},
    {raredown, capture, {"_QuestTarget_RareDown", Arg::Target}},
    {timeup,
     capture,
     {"_QuestTarget_SecondUp", Arg::Param},
     {"_QuestTarget_SecondUpNamed", Arg::Param, Arg::Name}},
    {timedown,
     capture,
     {"_QuestTarget_SecondDown", Arg::Param},
     {"_QuestTarget_SecondDownNamed", Arg::Param, Arg::Name}},
    {dragging, success, {"_QuestTarget_Skill"}},
    {skills, success, {"_QuestTarget_Skill2"}},
    {combo, success, {"_QuestTarget_Combo", Arg::ComboStep}},
    {stun, success, {"_QuestTarget_Stun"}},
    {stun, inversesuccess, {"_QuestTarget_NilStun"}, {"_QuestTarget_NilStunNamed", Arg::Name}},
    {playgold, success, {"_Gold_Buy"}},
    {consume, success, {"_QuestTarget_consume"}},
    {sellfish, success, {"_QuestTarget_sellfish"}},
};
// The one condition that is a word of the categories.
constexpr Wording kChallengeGoal{
    fishing, capture, {"_QuestTarget_challenge"}, {"_QuestTarget_Catch", Arg::Name}};

// The fishsize entry shows how columns change their meaning: its target is a weight and its
// parameter a count, while for fishing the parameter alone is used.
constexpr std::pair<RenwuTypeState, Sentence> kDailySentences[] = {
    {gold, {"_QuestDesc_Gold", Arg::Param}},
    {fishing, {"_QuestDesc_CatchAny", Arg::Param}},
    {challenge, {"_QuestDesc_CatchAny", Arg::Param}},
    {fishsize, {"_QuestDesc_FishSizeCatchAny", Arg::Weight, Arg::Param}},
    {aquarium, {"_QuestDesc_Aqua", Arg::Param}},
    {rareup, {"_QuestDesc_RareUp", Arg::Target, Arg::Param}},
    {raredown, {"_QuestDesc_RareDown", Arg::Target, Arg::Param}},
    {dragging, {"_QuestDesc_Dragging", Arg::Param}},
    {combo, {"_QuestDesc_Combo", Arg::ComboStep, Arg::Param}},
    {stun, {"_QuestDesc_StunSkill", Arg::Param}},
};

std::optional<RenwuTypeState> CategoryOf(const QuestData& row) {
    return EnumFromName<RenwuTypeState>(row.m_strCategory);
}

// The parameter of these is a distance or a time, which one catch has to meet.
bool HasThreshold(const QuestData& row) {
    const auto category = CategoryOf(row);
    return category == rangein || category == rangeout || category == timeup || category == timedown;
}

// The number of hits that the fight shows for the combo of this many turns.
int ComboStep(int turns) {
    constexpr int kFirstStep = 2;
    // Stage 0 gives 2 and stage 3 gives 5. Turns that belong to no stage are shown as they are.
    const std::optional<int> stage = RenwuSystemManager::GetSpinComboCheckIdx(turns);
    return stage ? kFirstStep + *stage : turns;
}

FormatArg ValueOf(Arg arg, const QuestData& row) {
    const std::string& target = row.m_strPerformTarget;
    switch (arg) {
        case Arg::Name: return LocalizationFish::Get(target);
        case Arg::Target: return target;
        case Arg::Param: return row.m_strPerformParam;
        case Arg::Distance:
            return LocalizationFish::GetLengthOfLineDistance(ToFloat(row.m_strPerformParam), false);
        case Arg::Weight: return LocalizationFish::GetFishWeight(ToFloat(target), false);
        case Arg::ComboStep: return ComboStep(ToInt(target));
        // A target of 3 looks up "_Shop_ItemGrade_3".
        case Arg::Grade: return LocalizationFish::Get(Format("_Shop_ItemGrade_{0:0}", ToInt(target)));
        case Arg::None: break;
    }
    return "";
}

std::string Say(const Sentence& sentence, const QuestData& row) {
    // Both slots are always passed; an Arg::None passes an empty text.
    return LocalizationFish::Get(sentence.key, ValueOf(sentence.first, row), ValueOf(sentence.second, row));
}

const Wording* FindWording(const QuestData& row) {
    const auto category = CategoryOf(row);
    // This comes before the conversion below, as "challenge" is no RenwuGoalState and would match
    // no entry.
    if (category == fishing && row.m_strPerformCondition == EnumName(challenge)) return &kChallengeGoal;
    const auto condition = EnumFromName<RenwuGoalState>(row.m_strPerformCondition);
    const auto found = std::ranges::find_if(kGoals, [&](const Wording& wording) {
        // An empty optional equals no enumerator, so a row with an unknown word matches nothing.
        return wording.category == category && wording.condition == condition;
    });
    return found == std::end(kGoals) ? nullptr : found;
}

std::string Describe(const Wording& wording, const QuestData& row) {
    // The named sentence is used only where one exists and the target is a particular one. A
    // fishing quest with the target ExTarget_All thus gets "_QuestTarget_CatchAny".
    const bool named = wording.namedTarget.key && !RenwuItemJudge::IsSame_TargetAll(row.m_strPerformTarget);
    if (!LocalizationFish::IsExists(row.m_strPerformTarget)) {
        // A target that is no item is a grade.
        if (wording.condition == equipit) return Say({"_QuestTarget_EquipLeveUp", Arg::Grade}, row);
        // An upgrade of a named target without a text gets no description, but GetDescAndGoal
        // still fills in the figure.
        if (wording.condition == upgradeit && named) return {};
    }
    return Say(named ? wording.namedTarget : wording.anyTarget, row);
}

}  // namespace

bool RenwuItemJudge::IsQuestComplete(const RenwuItem& item) {
    // The flag has to be asked as well, because a claimed quest counts as 0 and would fail the
    // test of progress.
    return IsQuestComplete_AtFlag(item) || IsQuestComplete_AtParam(item);
}

bool RenwuItemJudge::IsQuestComplete_AtFlag(const RenwuItem& item) {
    return item.Data() && item.m_param->m_strParam == RenwuSystemManager::QuestComplete_Flag;
}

bool RenwuItemJudge::IsQuestComplete_AtParam(const RenwuItem& item) {
    const QuestData* row = item.Data();
    if (!row) return false;
    // For a time of 30 the row's parameter is 30, yet a single recorded catch is enough; a box
    // quest too is done at 1. A fishing quest with 5 needs a progress of 5.
    const bool once = HasThreshold(*row) || CategoryOf(*row) == box;
    return item.Progress() >= (once ? 1 : ToInt(row->m_strPerformParam));
}

bool RenwuItemJudge::IsSame_TargetAll(const RenwuItem& item) {
    return item.Data() && IsSame_TargetAll(item.Data()->m_strPerformTarget);
}

bool RenwuItemJudge::IsSame_TargetAll(std::string_view target) {
    return EqualsIgnoreCase(target, RenwuSystemManager::ExTarget_All) ||
           EqualsIgnoreCase(target, RenwuSystemManager::ExTarget_None);
}

bool RenwuItemJudge::IsSame_PerformTarget(const RenwuItem& item, std::string_view target) {
    return item.Data() && EqualsIgnoreCase(item.Data()->m_strPerformTarget, target);
}

void RenwuItemJudge::GetDescAndGoal(const RenwuItem& item, bool bComplete, std::string& desc,
                                    std::string& goal) {
    // Cleared at once, so that the early return doesn't leave a caller's old texts.
    desc.clear();
    goal.clear();
    const QuestData* row = item.Data();
    const Wording* wording = row ? FindWording(*row) : nullptr;
    if (!wording) return;

    desc = Describe(*wording, *row);
    // A threshold of 30 reads "0/1" at first, not "0/30".
    const std::string total = HasThreshold(*row) ? "1" : row->m_strPerformParam;
    // With bComplete a goal of 5 reads "5/5" even after the claim has replaced the recorded count.
    goal = Format("{0}/{1}", bComplete ? ToInt(total) : item.Progress(), total);
}

std::string RenwuItemJudge::GetDesc_DailyQuest(const RenwuItem& item) {
    const QuestData* row = item.Data();
    for (const auto& [category, sentence] : kDailySentences) {
        if (row && CategoryOf(*row) == category) return Say(sentence, *row);
    }
    return {};
}

}  // namespace nv
