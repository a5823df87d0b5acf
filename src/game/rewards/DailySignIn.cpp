/*
 * Pays the daily sign-in reward and keeps the player's place in the cycle. Both public steps share
 * the player's record: Refresh judges the last sign date and may reset the kept-day count, and
 * RewardItem turns that count into a day, looks up the reward for the level band, hands it out by
 * item kind, then moves the count on and saves. RewardItem does not test whether today is already
 * signed, so Refresh has to be asked first.
 */
#include "game/rewards/DailySignIn.h"

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"

namespace nv {
namespace {

constexpr const char* kReason = "签到";

// A band is named by its lowest level, the value the table rows are compared with: level 15 gives
// 1, level 16 gives 16 and level 31 gives 31.
int BandOf(int level) {
    return level < 16 ? 1 : level < 31 ? 16 : 31;
}

}  // namespace

DailySignIn::Reward DailySignIn::GetRewardIdByDay(int day, int level) {
    Reward reward;
    const int band = BandOf(level);
    for (const auto& row : GameData::ListSign) {
        if (row->m_Level == band && row->m_iDay == day) reward = {row->m_RewardId, row->m_RewardCount};
    }
    return reward;
}

bool DailySignIn::JudgeIsFakeTimeSign(DateTime nowDate, DateTime beforeDate) {
    return nowDate.Date() < beforeDate.Date();
}

bool DailySignIn::Refresh(DateTime serverTime) {
    SaveData_UserInfo& data = UserInfo::UserData();
    const DateTime last = WexoUtil::StringToDate(data.m_strLastSignDate);
    if (JudgeIsFakeTimeSign(serverTime, last)) data.m_iSignKeeypDay = 0;
    // `last` may carry a time of day, so this can be a fraction: a sign-in yesterday at 18:00
    // gives 0.25 and today is open, while one today at 09:00 gives -0.375 and today is taken.
    const bool signedToday = (serverTime.Date() - last).TotalDays() <= 0;
    if (signedToday) UserInfo::IsCheckSign = true;
    return !signedToday;
}

DailySignIn::Outcome DailySignIn::RewardItem(DateTime serverTime) {
    UserInfo& user = UserInfo::Instance();
    SaveData_UserInfo& data = UserInfo::UserData();
    // The record counts the days already signed, from 0, while the table's days start at 1.
    const Reward reward = GetRewardIdByDay(data.m_iSignKeeypDay + 1, data.Level());
    const int n = UserInfo::Instance().m_bDailySignDouble ? reward.count << 1 : reward.count;
    const std::string& id = reward.id;
    Outcome outcome = Outcome::Paid;
    if (id == "Ie_gold_01") {
        MsgManager::AddGold(kReason, n);
        GoUtil::Money(n, 0, "SignClick");
        UmengSDK::GetVirtualProp("金币", 1, n, VirMoneySource::signin);
    } else if (id == "Ie_jewel_01" || id == "Ie_jewel_02") {
        MsgManager::AddJewel(kReason, n);
        GoUtil::Money(0, n, "SignClick");
        UmengSDK::GetVirtualMoney(n, VirMoneySource::signin);
    } else if (id == "Ie_vit_01") {
        MsgManager::AddEnergy(kReason, n);
        UmengSDK::GetVirtualProp("体力", 1, n, VirMoneySource::signin);
    } else if (id == "Ie_exp_01") {
        MsgManager::AddExp(n);
    } else if (PropCommon::IsPT_Drug(PropType::PT_Drug, id) ||
               PropCommon::IsExistProp(PropType::PT_Lure, id) ||
               PropCommon::IsExistProp(PropType::PT_Line, id) ||
               PropCommon::IsExistProp(PropType::PT_Rod, id)) {
        const bool rod = PropCommon::IsExistProp(PropType::PT_Rod, id);
        GeneralProp* owned = rod ? nullptr : user.FindItem(id);
        if (owned) {
            owned->m_nCount += n;
        } else {
            // Leaves before the count and date below are touched, so the same day can be signed
            // again once there is room. Adding to an owned stack needs no slot and skips this
            // test.
            if (static_cast<int>(data.m_listProp.size()) >= data.m_nBagSlot) return Outcome::BagFull;
            GeneralProp item(id, rod ? 20 : n, user.RandomTestUID());
            if (rod)
                item.m_strAttr =
                    PropCommon::GetRandomRodOption(StoreBaseItem::CreateStoreItemData(id).m_nGrade);
            user.AddItem_Enhance(item, true);
        }
        DataEyeSDK::GetItem(id, n, kReason);
    } else if (GameData::IsKey(id)) {
        user.AddItem_Enhance(GeneralProp(id, n));
    } else {
        // The day is still counted and saved, so a day without a payable row does not hold up the
        // cycle.
        outcome = Outcome::NothingToPay;
    }
    // Day 7 is paid at a count of 6; the increment makes 7, which wraps to 0 for a new day 1.
    if (++data.m_iSignKeeypDay >= kCycle) data.m_iSignKeeypDay = 0;
    data.m_strLastSignDate = WexoUtil::DateToStr(serverTime);
    UserInfo::IsCheckSign = true;
    UserInfo::SaveNow("SignIn");
    return outcome;
}

}  // namespace nv
