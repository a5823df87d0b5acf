#include "game/player/UserInfo.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/Bridge.h"
#include "engine/io/KeyValueStore.h"
#include "game/aquarium/UserAquaData.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/ActivityFeed.h"
#include "game/net/CloudRecords.h"
#include "game/payment/DeliveredOrders.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/UmengSDK.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

constexpr const char* kRefreshDateForm = "MM/dd/yyyy HH:mm:ss";
constexpr const char* kSaveDateForm = "yyyy/MM/dd HH:mm:ss";
constexpr int kTimeChestDays = 7;
constexpr const char* IMEI_EDITOR = "editor";

constexpr const char* kRechargeAmount = "RechargeAmount";
// Paid before the run heard whether the event runs, by an earlier version, which knew no run of a payment.
constexpr const char* kRechargeOwed = "RechargeOwed";
// Paid toward the run of this tag before the run heard of the gift.
constexpr std::string_view kRechargeOwedTo = "RechargeOwedTo";
constexpr const char* kTag = "Tag";
constexpr const char* kQiHooCreateRole = "QiHooCreateRole";
constexpr const char* kCurrentMoney = "CurrentMoney";
constexpr const char* kUnionMonthGiftState = "UnionMonthGiftState";
constexpr const char* kUnionMonthGiftCount = "UnionMonthGiftCount";
constexpr const char* kVideoAdCount = "VideoAdCount";
constexpr const char* kDayFreeFishing = "DayFreeFishing";
constexpr const char* kDayFreeCopperChest = "DayFreeCopperChest";

std::string GiftBtnKey(int button) {
    return "GiftBtnState" + std::to_string(button);
}

// By AllJewelSign. The last one tells which double was used first.
constexpr std::array PayLocalSigns{
    "FirstPay",     "jewel_6_sms",   "jewel_15_sms",  "jewel_29_sms",  "jewel_6_ol",     "jewel_29_ol",
    "jewel_60_ol",  "jewel_128_ol",  "jewel_328_ol",  "jewel_558_ol",  "jewel_6_ios",    "jewel_30_ios",
    "jewel_60_ios", "jewel_128_ios", "jewel_328_ios", "jewel_648_ios", "FirstDoubleType"};
constexpr int kSignOpen = 1;
constexpr int kSignUsed = 2;  // for the first purchase: its gift is waiting
constexpr int kSignCollected = 3;

bool StepFirstPay(const char* key, bool justCheck, bool canCollect) {
    const int value = KeyValueStore::GetInt(key);
    if (value == kSignOpen && canCollect && !justCheck) {
        KeyValueStore::SetInt(key, kSignUsed);
        return true;
    }
    if (value != kSignUsed) return false;
    if (justCheck || canCollect) return true;
    KeyValueStore::SetInt(key, kSignCollected);
    return false;
}

bool StepDouble(int sign, bool justCheck) {
    const char* key = PayLocalSigns.at(sign);
    if (KeyValueStore::GetInt(key) != kSignOpen) return false;
    if (justCheck) return true;
    if (KeyValueStore::GetInt(PayLocalSigns.back()) == kSignOpen)
        KeyValueStore::SetInt(PayLocalSigns.back(), sign + 1);
    KeyValueStore::SetInt(key, kSignUsed);
    return false;
}

}  // namespace

UserInfo& UserInfo::Instance() {
    static UserInfo& instance = *new UserInfo;
    return instance;
}

UserAquaData& UserInfo::AquaData() {
    return Singleton<UserAquaData>::Instance();
}

AchievementInfo& UserInfo::AchvData() {
    return Singleton<AchievementInfo>::Instance();
}

void UserInfo::SetLevel(int level) {
    if (DebugSwitch::GameLog) {
        Log::Info("{}{}", level == m_userData.Level() ? "Level  Repeat Set To : " : "Level Set To : ", level);
    }
    m_userData.SetLevel(level);
}

UserInfo::EnergyClock::Gain UserInfo::EnergyClock::Advance(int missing, int secondsPerPoint) {
    const DateTime now = DateTime::Now();
    // A clock put right after it had run far ahead finds the moment too far ahead: counting starts again now,
    // as a load would start it, and the player does not wait for the wrong date to come round.
    if (const DateTime kept = LoadedEnergyClock(last); kept != last) {
        last = kept;
        seconds = 0;
    }
    // No time is banked while energy is full; nor does a clock set back move it back, or the hours between
    // would come again once the energy is spent.
    if (missing <= 0) {
        last = std::max(last, now);
        seconds = 0;
        return {EnergyState::Full};
    }
    const int64_t elapsed = (now - last).Ticks() / TimeSpan::kTicksPerSecond;
    if (elapsed < 1) return {EnergyState::NotUpdate};

    const int64_t total = seconds + elapsed;
    last = now;
    seconds = static_cast<int>(total % secondsPerPoint);
    return {EnergyState::Update, static_cast<int>(std::min<int64_t>(total / secondsPerPoint, missing))};
}

std::string UserInfo::EnergyClock::Stamp() const {
    return last.AddSeconds(-seconds).ToString(kSaveDateForm);
}

UserInfo::EnergyState UserInfo::RefreshEnergy() {
    const auto [state, points] = m_energyClock.Advance(DefaultEnergy - m_userData.Energy(), kEnergySeconds);
    if (points > 0) {
        m_userData.SetEnergy(m_userData.Energy() + points);
        UmengSDK::GetVirtualProp(UmengSDK::energy, 1, 0, VirMoneySource::GameReward);
        m_userData.m_dateLastTime = m_energyClock.last.ToString(kRefreshDateForm);
        Save();
    }
    return state;
}

void UserInfo::RefreshChristmasEnergy() {
    const int missing = DefaultChristmasEnergy - m_userData.ChristmasEnergy();
    const int points = m_christmasClock.Advance(missing, kChristmasEnergySeconds).points;
    if (points == 0) return;
    if (DebugSwitch::CALog) Log::Info("圣诞体力增加");
    m_userData.SetChristmasEnergy(m_userData.ChristmasEnergy() + points);
    m_userData.m_dateChristmasLastTime = m_christmasClock.last.ToString(kRefreshDateForm);
    Save();
}

int UserInfo::Counter(std::string_view key) const {
    const int* count = m_userData.DicDaily.Find(key);
    return count ? *count : 0;
}

int UserInfo::RechargeAmount() const {
    return Counter(kRechargeAmount);
}

int UserInfo::RechargeOwed() const {
    int owed = 0;
    for (const auto& [key, yuan] : m_userData.DicDaily) {
        if (key.starts_with(kRechargeOwed)) owed += yuan;
    }
    return owed;
}

void UserInfo::AddRechargeAmount(int amount) {
    m_userData.DicDaily[kRechargeAmount] += amount;
}

std::array<int, UserInfo::kGiftButtons> UserInfo::GiftBtnState() const {
    std::array<int, kGiftButtons> states{};
    for (int i = 0; i < kGiftButtons; ++i) states[i] = Counter(GiftBtnKey(i));
    return states;
}

void UserInfo::SetGiftBtnState(const std::array<int, kGiftButtons>& states) {
    for (int i = 0; i < kGiftButtons; ++i) m_userData.DicDaily.Set(GiftBtnKey(i), states[i]);
}

void UserInfo::ClearFullGiftData() {
    m_userData.DicDaily.Set(kRechargeAmount, 0);
    SetGiftBtnState({});
}

void UserInfo::FullGive(int pricePaid, std::optional<int> gift) {
    if (!gift) return;
    if (!IsFullGiftHeard) {
        m_userData.DicDaily[std::string(kRechargeOwedTo) + std::to_string(*gift)] += pricePaid;
        return;
    }
    if (!m_FullGift || m_FullGift->tag != *gift) return;
    // Paid within the run, by the server's calendar, before this game's clock saw it open.
    if (Tag() != *gift) {
        SetTag(*gift);
        ClearFullGiftData();
    }
    AddRechargeAmount(pricePaid);
}

void UserInfo::HeardFullGift() {
    IsFullGiftHeard = true;
    int untold = 0;
    std::vector<std::pair<int, int>> owed;
    for (const std::string& key : m_userData.DicDaily.Keys()) {
        if (key == kRechargeOwed) {
            untold += Counter(key);
        } else if (key.starts_with(kRechargeOwedTo)) {
            if (const std::optional<int> tag = ParseInt(std::string_view(key).substr(kRechargeOwedTo.size())))
                owed.emplace_back(*tag, Counter(key));
        } else {
            continue;
        }
        m_userData.DicDaily.Remove(key);
    }
    // Owed by an earlier version, which counted it toward the run that holds when it heard.
    if (untold > 0 && IsFullGiftActivity) AddRechargeAmount(untold);
    for (const auto& [tag, yuan] : owed) FullGive(yuan, tag);
}

void UserInfo::CountRecordedRecharges(const std::vector<DeliveredOrder>& orders) {
    if (!IsFullGiftHeard || !m_FullGift) return;
    constexpr int kFenPerYuan = 100;
    // Only what this save holds (those whose ids it keeps no more too): an order that it lacks is restored
    // into it, and counted by its restore.
    int recorded = 0;
    for (const DeliveredOrder& order : orders)
        if (order.FullGift == m_FullGift->tag && DeliveredOrders::Holds(m_userData, order.OrderID, orders))
            recorded += order.Fen / kFenPerYuan;
    if (recorded == 0) return;
    if (Tag() != m_FullGift->tag) {
        SetTag(m_FullGift->tag);
        ClearFullGiftData();
    }
    if (recorded <= RechargeAmount()) return;
    Log::Info("the recharge gift's total is {} CNY, as the server recorded the sales within it", recorded);
    m_userData.DicDaily.Set(kRechargeAmount, recorded);
    Save();
}

bool UserInfo::FullGiftRunsAt(DateTime now) const {
    // The configuration writes whole seconds, and the period holds both: from the first second's start to
    // the last second's end, as the server judges a sale.
    return m_FullGift && !(now < WexoUtil::StringToDate(m_FullGift->startTime)) &&
           now < WexoUtil::StringToDate(m_FullGift->endTime).AddSeconds(1);
}

void UserInfo::OpenFullGift(bool runs) {
    IsFullGiftActivity = runs && m_FullGift;
    // A run's total and chests stay as its sales and claims made them while its period passes: a calendar
    // moved back across its start or end, or a start outside it, would otherwise wipe what was paid within
    // it, and open a claimed chest again. A run under another tag starts afresh.
    if (IsFullGiftActivity && Tag() != m_FullGift->tag) {
        SetTag(m_FullGift->tag);
        ClearFullGiftData();
    }
}

int UserInfo::Tag() const {
    return Counter(kTag);
}

void UserInfo::SetTag(int tag) {
    m_userData.DicDaily.Set(kTag, tag);
}

bool UserInfo::QiHooCreateRole() const {
    return Counter(kQiHooCreateRole) != 0;
}

void UserInfo::SetQiHooCreateRole(bool reported) {
    m_userData.DicDaily.Set(kQiHooCreateRole, reported ? 1 : 0);
}

int UserInfo::CurrentMoney() const {
    return Counter(kCurrentMoney);
}

void UserInfo::SetCurrentMoney(int money) {
    m_userData.DicDaily.Set(kCurrentMoney, money);
}

int UserInfo::UnionMonthGiftState() const {
    return Counter(kUnionMonthGiftState);
}

int UserInfo::UnionMonthGiftCount() const {
    return Counter(kUnionMonthGiftCount);
}

void UserInfo::SaveUnionGift(int state, int month) {
    m_userData.DicDaily.Set(kUnionMonthGiftState, state);
    m_userData.DicDaily.Set(kUnionMonthGiftCount, month);
}

int UserInfo::VideoAdCount() const {
    return Counter(kVideoAdCount);
}

void UserInfo::SaveVideoAdCount(int count) {
    m_userData.DicDaily.Set(kVideoAdCount, count);
}

int UserInfo::DayFreeFishing() const {
    return Counter(kDayFreeFishing);
}

void UserInfo::SaveDateFreeFishing(int day) {
    m_userData.DicDaily.Set(kDayFreeFishing, day);
}

int UserInfo::DayFreeCopperChest() const {
    return Counter(kDayFreeCopperChest);
}

void UserInfo::SaveDateFreeCopperChest(int day) {
    m_userData.DicDaily.Set(kDayFreeCopperChest, day);
}

bool UserInfo::_LoadDoublePay(AllJewelSign sign, bool justCheck, bool canCollect) {
    // Preferences that cannot be opened now have not lost their signs: none is opened in their place, and no
    // double is offered until they are read.
    for (const char* key : PayLocalSigns) {
        if (KeyValueStore::IsRead() && !KeyValueStore::HasKey(key)) KeyValueStore::SetInt(key, kSignOpen);
    }
    if (sign == AllJewelSign::Null) return false;
    if (sign == AllJewelSign::PaySign) return StepFirstPay(PayLocalSigns.front(), justCheck, canCollect);
    return StepDouble(static_cast<int>(sign), justCheck);
}

void UserInfo::RevertPaySign() {
    for (const char* key : PayLocalSigns) KeyValueStore::SetInt(key, kSignOpen);
}

void UserInfo::RefreshData_Popup() {
    const TimeSpan since = DateTime::Now().Date() - WexoUtil::StringToDate(m_userData.m_TimeChestLastBuyDate);
    m_userData.m_bTimeChestAlreadyBuy = since.Days() < kTimeChestDays;
}

std::string UserInfo::REALIMEI() {
    static std::string _strRealIMEI;
    if (BuildManager::IsEditor()) return IMEI_EDITOR;
    if (_strRealIMEI.empty()) _strRealIMEI = AndroidPluginSdk::GetIMEI();
    return _strRealIMEI;
}

bool UserInfo::CheckNetwork() {
    return Device::InternetReachability() != Reachability::NotReachable;
}

bool UserInfo::CheckWifiNetwork() {
    return Device::InternetReachability() == Reachability::ViaLocalNetwork;
}

bool UserInfo::CheckDataNetwork() {
    return Device::InternetReachability() == Reachability::ViaCarrierNetwork;
}

}  // namespace nv
