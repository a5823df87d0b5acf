/*
 * Keeps the New Year activity's counters in the main save and turns them into knots, packets and
 * button dots. The Update methods record progress, CollectTask trades a finished task for knots,
 * and GiveRedPack trades knots for fireworks, jewels and gold. Progress, goals and collected marks
 * share one task index, so their order has to stay the same. InitXinChunActivity has to run before
 * the day's progress is counted, or its reset would wipe it.
 */
#include "game/activities/XinChunCommon.h"

#include <array>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "game/activities/TimedEvents.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/foundation/tables/XinChunData.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// The tasks: start the game, claim daily quests, and land a fish of each rarity.
constexpr int kSignInTask = 0;
constexpr int kDailyQuestTask = 1;
constexpr int kFirstRarityTask = 2;
constexpr int kRarities = 5;
// Indexed by task: five daily quests for task 1, and a single start or catch for each of the
// others.
constexpr std::array<int, SaveData_UserInfo::kXinChunQuests> kGoals{1, 5, 1, 1, 1, 1, 1};
constexpr int kKnotsPerPacket = 10;

}  // namespace

void XinChunCommon::InitXinChunActivity() {
    std::string& lastReset = UserInfo::UserData().m_dateXinChunRefreshTime;
    const DateTime now = DateTime::Now();
    // Calendar days are compared, not hours: a reset at 23:50 is followed by another at 00:05. A
    // device date set back to an earlier day resets nothing.
    if (!lastReset.empty() && WexoUtil::StringToDate(lastReset).Date() >= now.Date()) return;
    RefreshXinChunQuest();
    lastReset = now.ToString("MM/dd/yyyy HH:mm:ss");
}

void XinChunCommon::RefreshXinChunQuest() {
    // Progress and collected marks are cleared together, since a mark left standing would block
    // the new day's reward. Knots, fireworks and opened packets are kept.
    UserInfo::UserData().m_XinChun.fill(0);
    UserInfo::UserData().m_XinChunReward.fill(false);
}

void XinChunCommon::UpdateSignIn() {
    SaveData_UserInfo& user = UserInfo::UserData();
    // Set rather than raised, so a repeated call leaves the task at 1, while the two counters
    // below grow with every call.
    user.m_XinChun[kSignInTask] = 1;
    ++user.m_XinChunQuestCount;
    ++user.m_ActivityCount;
}

void XinChunCommon::UpdateDailyQuest() {
    ++UserInfo::UserData().m_XinChun[kDailyQuestTask];
}

// Only at the place that suits the player's level.
void XinChunCommon::UpdateAllFishingInfo(int Rare) {
    if (ScenePlaceData::SelectedStage() != WexoUtil::GetSceneIndexByLevel()) return;
    // Rarities 1 to 5 fill tasks 2 to 6, so a Rare of 3 counts for task 4; other values are
    // ignored.
    if (Rare >= 1 && Rare <= kRarities) ++UserInfo::UserData().m_XinChun[kFirstRarityTask + Rare - 1];
}

bool XinChunCommon::KnotGetActivityShow() {
    const SaveData_UserInfo& user = UserInfo::UserData();
    for (size_t task = 0; task < kGoals.size(); ++task) {
        // Progress may run past its goal, which is why it is compared with >= and not for
        // equality.
        if (user.m_XinChun[task] >= kGoals[task] && !user.m_XinChunReward[task]) return true;
    }
    return false;
}

bool XinChunCommon::RedPackGetActivityShow() {
    return UserInfo::UserData().m_CountKnot >= kKnotsPerPacket;
}

bool XinChunCommon::FireWorksOnSale() {
    return DateTime::Now() < TimedEvents::FireWork.endTime;
}

bool XinChunCommon::FireWorkGetActivityShow() {
    return UserInfo::UserData().m_CountFireWork > 0;
}

bool XinChunCommon::GiveXinChunShowActivity(bool buttonShown) {
    return buttonShown && (KnotGetActivityShow() || RedPackGetActivityShow() || FireWorkGetActivityShow());
}

void XinChunCommon::GiveXinChunjie(int Count) {
    UserInfo::UserData().m_CountKnot += Count;
    ShowKnots(Count);
}

void XinChunCommon::ShowKnots(int Count) {
    SingleView<ViewTiny_Reward>::New()->Show(Count);
}

bool XinChunCommon::CollectTask(int task, int knots) {
    SaveData_UserInfo& user = UserInfo::UserData();
    if (task < 0 || task >= static_cast<int>(kGoals.size())) return false;
    if (user.m_XinChunReward[task] || user.m_XinChun[task] < kGoals[task]) return false;
    user.m_XinChunReward[task] = true;
    user.m_CountKnot += knots;
    UserInfo::SaveNow("xinchunknot");
    return true;
}

bool XinChunCommon::GiveRedPack(const RedPackData& data) {
    SaveData_UserInfo& user = UserInfo::UserData();
    // Both conditions are tested before anything changes. RP_date is the packet's key, so one
    // packet can be opened for each date.
    if (user.DicRedPack.Find(data.RP_date) || user.m_CountKnot < data.RP_ConsumeCount) return false;
    user.m_CountFireWork += data.RP_FireworkCount;
    user.m_CountKnot -= data.RP_ConsumeCount;
    user.DicRedPack.Set(data.RP_date, 1);
    GoUtil::Evt("ConsumeZGJ", "ExchangeRedPack+" + std::to_string(data.RP_ConsumeCount));
    GoUtil::Evt("YanHua", "RedPack+" + std::to_string(data.RP_FireworkCount));
    // Knots and fireworks are changed directly, jewels and gold go through MsgManager; the save
    // comes after all four so that it holds the whole exchange.
    MsgManager::AddJewel("NewYearActivity_RedPack", data.RP_JewelCount);
    MsgManager::AddGold("NewYearActivity_RedPack", data.RP_CoinCount);
    UserInfo::SaveNow("redpack");
    return true;
}

}  // namespace nv
