// The daily quests, and the other things that happen once a day. A day that has been dealt with leaves a key
// with its number in the player's daily counters.
#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/activities/GameEntryTime.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

constexpr int kFirstDailyLevel = 6;
const std::string kQuestDay = "dailyrenwu";
const std::string kRewardDay = "dailyReward";
// Set when the box for that many daily quests has been claimed.
constexpr std::array<std::string_view, 3> kBoxKeys{"dailyReward3", "dailyReward5", "dailyReward8"};

bool DailyQuestsRun() {
    const SaveData_UserInfo& user = UserInfo::UserData();
    return !TUI_WorldSphere::sm_bChristmasActivities && (user.Level() >= kFirstDailyLevel || user.m_zqwsave);
}

bool IsBoxKey(std::string_view key) {
    return std::ranges::find(kBoxKeys, key) != kBoxKeys.end();
}

// Three days of the year would share their key with a box.
std::string RewardDayKey(DateTime date) {
    const std::string day = std::to_string(date.DayOfYear());
    return IsBoxKey(kRewardDay + day) ? kRewardDay + "Day" + day : kRewardDay + day;
}

// The keys carry no year, so one left behind would pass for today's a year later.
void ReplaceDayKey(std::string_view prefix, const std::string& today) {
    auto& counters = UserInfo::UserData().DicDaily;
    for (const std::string& key : counters.Keys()) {
        if (key.starts_with(prefix) && !IsBoxKey(key)) counters.Remove(key);
    }
    counters.Set(today, 1);
    Log::Info("{}~~~~~~~~~~~~~~~~!!!!!!!", today);
}

// By the device's calendar.
void BeginRewardDay() {
    SaveData_UserInfo& user = UserInfo::UserData();
    const DateTime now = DateTime::Now();
    const std::string today = RewardDayKey(now);
    if (user.DicDaily.Contains(today)) return;

    const int* yesterday = user.DicDaily.Find(RewardDayKey(now.AddDays(-1)));
    if (yesterday && *yesterday == 1 && !UserInfo::PlayData().m_bSecondDayLoginSuc) {
        AchievementInfo::RefreshAchvSecondDayLogin();
    }
    ReplaceDayKey(kRewardDay, today);

    // The first-purchase gift is a daily one: one that was collected starts over, and one that was earned
    // stays.
    enum FirstPayState { kOpen, kEarned, kCollected, kCarriedOver };
    if (user.m_eFirstPayState == kCollected) user.m_eFirstPayState = kOpen;
    if (user.m_eFirstPayState == kEarned) user.m_eFirstPayState = kCarriedOver;
}

}  // namespace

std::optional<QuestList> RenwuSystemManager::GetQuestList_CurrDaily() {
    if (!DailyQuestsRun()) return std::nullopt;
    RefreshAt_QuestDailyParam(false);
    return _dicQuestDaily.Values();
}

void RenwuSystemManager::RefreshAt_QuestDailyParam(bool bReload) {
    if (!DailyQuestsRun()) return;
    BeginRewardDay();
    if (bReload || UserInfo::Instance().m_strDailyQuestTime.empty()) {
        GoUtil::TryServerTime([this](const std::string& time) { OnServerTime(time); });
    }
}

// After a failed request this goes by the last time that the server has told in this run, if any.
void RenwuSystemManager::OnServerTime(const std::string& time) {
    GameEntryTime::SetNowTime(time);
    UserInfo& player = UserInfo::Instance();
    if (player.m_strNowTime.empty()) return;

    player.m_strDailyQuestTime = player.m_strNowTime;
    const std::string today =
        kQuestDay + std::to_string(WexoUtil::StringToDate(player.m_strNowTime).DayOfYear());
    const bool drawnAlready = player.IsInDailyDic(today);
    if (!drawnAlready) DrawDailyQuests(today);

    _dicQuestDaily.Clear();
    for (const auto& param : UserInfo::UserData().m_listQuestDailyParam) {
        _dicQuestDaily.Set(param->m_strQuestID, std::make_shared<RenwuItem>(param, RenwuType::Daily));
    }
    if (!drawnAlready) UserInfo::SaveNow("RefreshDailyQuest");
    if (Log::DailyQuest)
        Log::Info("QuestDailyParam  {0}-{1}", today, UserInfo::UserData().DicDaily.At(today));
}

void RenwuSystemManager::DrawDailyQuests(const std::string& dayKey) {
    SaveData_UserInfo& user = UserInfo::UserData();
    ReplaceDayKey(kQuestDay, dayKey);
    for (const std::string_view box : kBoxKeys) user.DicDaily.Remove(box);

    user.m_listQuestDailyParam.clear();
    for (const auto& quest : TakeQuestDaily_RandomOfLevel(UserInfo::MaxStageId())) {
        if (user.m_listQuestDailyParam.size() < kDailyQuests)
            user.m_listQuestDailyParam.push_back(quest->m_param);
    }
    // Yesterday's quests go with their progress; today's have the same ids.
    std::erase_if(_list_AlreadyComplete, [](const auto& quest) { return quest->Type() == RenwuType::Daily; });
}

QuestList RenwuSystemManager::TakeQuestDaily_RandomOfLevel(std::string_view placeId) {
    QuestList quests;
    const auto* rows = GameData::GetQuestList_Daily(placeId);
    if (!rows) return quests;
    for (const QuestData* row : *rows) {
        const auto param = std::make_shared<FishingQuestParam>();
        param->m_strQuestID = row->m_strID;
        quests.push_back(std::make_shared<RenwuItem>(param, RenwuType::Daily));
    }
    return quests;
}

}  // namespace nv
