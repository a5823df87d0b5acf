/*
 * Hands out two timed energy gifts a day and tells the button when one can be had. Available is
 * the one judge of that, used both to show the button and to pay, so a button left on screen past
 * the hours pays nothing. The taken flags and the noted date in the player's record carry the
 * state; a new day clears the flags.
 */
#include "game/rewards/DailyVitReward.h"

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shop/windows/ViewTiny_ChargeShow.h"

namespace nv::DailyVitReward {
namespace {

constexpr int kHoursOpen = 2;

struct Gift {
    int firstHour;
    bool SaveData_UserInfo::* taken;
};

constexpr Gift kGifts[] = {
    {12, &SaveData_UserInfo::m_bdailyVitRewardMor},
    {19, &SaveData_UserInfo::m_bdailyVitRewardEve},
};

// Null unless it is a gift's hour and that gift is still there.
const Gift* Available() {
    const int hour = DateTime::Now().Hour();
    for (const Gift& gift : kGifts) {
        // The end hour is excluded: the first gift is open from 12:00 to 13:59, and hour 14 is
        // closed.
        const bool open = hour >= gift.firstHour && hour < gift.firstHour + kHoursOpen;
        if (open && !(UserInfo::UserData().*gift.taken)) return &gift;
    }
    return nullptr;
}

void NoteToday() {
    UserInfo::UserData().m_dateDailyVitRewardTime = DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss");
}

}  // namespace

// Not a plain question: on a new day it notes today, so a second call returns false. Called apart
// from RefreshDailyVitReward, it would use up the day's reset. With no date noted it stays true
// until a gift is taken.
bool CheckIfNextDay() {
    if (!UserInfo::LoadEnd) return false;
    const std::string& noted = UserInfo::UserData().m_dateDailyVitRewardTime;
    if (noted.empty()) return true;
    if (WexoUtil::SafeDateParse(noted).Date() >= DateTime::Today()) return false;
    NoteToday();
    return true;
}

void RefreshDailyVitReward() {
    if (!CheckIfNextDay()) return;
    for (const Gift& gift : kGifts) UserInfo::UserData().*gift.taken = false;
}

void RefreshDailyVitRewardButton(Ref<Node> rewardbutton) {
    rewardbutton->SetActive(Available() != nullptr);
}

void GiveVitToPlayer(int vitcount, Ref<Node> btn) {
    const Gift* gift = Available();
    if (!gift) return;

    MsgManager::AddEnergy("DailyVitReward", vitcount);
    UserInfo::UserData().*gift->taken = true;
    NoteToday();
    RefreshDailyVitRewardButton(btn);
    SingleView<ViewTiny_ChargeShow>::Instance()->Show("", false);
}

// Relies on kGifts being in order of hour. At 13:00 the answer is 21600 seconds, to 19:00; at
// 20:00 it is 57600, to noon tomorrow.
double CountDailyRewardLeftTime() {
    const DateTime now = DateTime::Now();
    for (const Gift& gift : kGifts) {
        if (now.Hour() < gift.firstHour) return (now.Date().AddHours(gift.firstHour) - now).TotalSeconds();
    }
    return (now.Date().AddDays(1).AddHours(kGifts[0].firstHour) - now).TotalSeconds();
}

}  // namespace nv::DailyVitReward
