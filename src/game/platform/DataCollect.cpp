/*
 * Collects gameplay statistics and posts them to the game server along two paths. Fights, money
 * changes and payments pass through Append, which adds to a saved list and sends that list whole,
 * while single events are stamped and posted once by Send. LogInAndLoad must finish before an
 * entry can join a list, because loading replaces the list's contents. The lists are written back
 * to disk on quit.
 */
#include "game/platform/DataCollect.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {

using namespace Statistics;

NV_COMPONENT(DataCollect);

// Joins eleven fields with slashes and no names, so whoever reads the text depends on this order.
std::string FightingResult::LogIt() const {
    return Format("{0}/{1}/{2}/{3}/{4}/{5}/{6}/{7}/{8}/{9}/{10}", FishID, Weight, Duration, GotchTime, Level,
                  CastingCnt, CatchCnt, DmgNeed, DmgSelf, IsWin, LoseWhy);
}

// ---- The lists

template <class Entry>
void DataCollect::Queue<Entry>::Load() {
    const std::string path = UserInfo::RootPath() + file;
    try {
        record = FromJsonText<ListOf<Entry>>(Files::Read(path).value_or("")).value_or(ListOf<Entry>());
    } catch (const JsonRecordError& error) {
        // A file that cannot be parsed is deleted, so the next run does not stumble over it again.
        // The error_code overload keeps a failed deletion from throwing.
        Log::Warning("load {} error: {}", file, error.what());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // An overlong list is dropped whole, not trimmed: 100 entries stay, 101 leave none. Payments
    // have no limit and are kept at any length.
    if (limit && record.List.size() > *limit) record.List.clear();
    // The player details saved with the file are replaced by the current ones.
    record.PlayerBase = GoUtil::Get_PlayerBaseInfo();
}

template <class Entry>
bool DataCollect::Queue<Entry>::Save() const {
    return Files::WriteAtomic(UserInfo::RootPath() + file, ToJsonText(record));
}

// Waits frame by frame for GoUtil::REGOK, then reports the login and loads the lists. Clearing
// _bOnLoading last lets the waiting Append routines go on, so their entries land behind the loaded
// ones.
Routine DataCollect::LogInAndLoad() {
    while (!GoUtil::REGOK()) co_await NextFrame();
    Send("login", Login{});
    _listFr.Load();
    _listMoney.Load();
    _ListPayLog.Load();
    _bOnLoading = false;
}

// What the server does not take goes again with the next entry.
template <class Entry>
Routine DataCollect::Append(Queue<Entry>* queue, Entry entry) {
    while (_bOnLoading || queue->sending) co_await NextFrame();
    // Nothing suspends between the end of the wait and this line, so of several routines waiting
    // on one queue the first to resume takes the flag and the others keep waiting.
    queue->sending = true;
    queue->record.PlayerBase = GoUtil::Get_PlayerBaseInfo();
    queue->record.List.push_back(std::move(entry));
    // Clearing the whole list on success loses nothing, since no entry can be added while sending
    // is set. If two entries were refused earlier, a third one makes a send of three. A refusal
    // keeps the list but starts no retry by itself.
    GoUtil::TrySend({GoProtocol::dc, queue->code, queue->record, Bind(this, [queue](bool ok, const GoReply&) {
                         queue->sending = false;
                         if (ok) queue->record.List.clear();
                     })});
}

void DataCollect::OnFightingResult(const FightingResult& result) {
    if (s_instance) s_instance->StartRoutine(s_instance->Append(&s_instance->_listFr, result));
}

void DataCollect::OnMoneyChange(int addGold, int addCash, const std::string& useWhy) {
    if (!s_instance) return;
    const SaveData_UserInfo& user = UserInfo::UserData();
    // Balances and time are taken now, because Append may hold the entry for many frames before it
    // is sent.
    const MoneyChange change{user.Gold(), user.Jewel(), addGold, addCash, useWhy, WexoUtil::GetDate8Now()};
    s_instance->StartRoutine(s_instance->Append(&s_instance->_listMoney, change));
}

void DataCollect::OnPaySuccess(int price, const std::string& productId) {
    if (!s_instance) return;
    const PayLog payment{price, productId, WexoUtil::GetDate8Now()};
    s_instance->StartRoutine(s_instance->Append(&s_instance->_ListPayLog, payment));
}

void DataCollect::OnAppQuit() {
    // Lists that were never loaded must not replace the files.
    if (!_bOnLoading && !(_listFr.Save() && _listMoney.Save() && _ListPayLog.Save())) {
        Log::Warning("the waiting statistics could not be kept");
    }
    constexpr float kSecondsPerMinute = 60;
    // Play time is rounded up to whole minutes, so 61 seconds are reported as 2.
    Send("logout", Logout{std::ceil(Time::Real() / kSecondsPerMinute)});
}

// ---- The gift packs

void DataCollect::sendGiftStatis(const std::string& productId, const std::string& place, int process) {
    if (!s_instance) return;
    // The record is filled before the routine starts, so ClientTime is the moment of the event
    // even if SendGift has to wait its turn.
    s_instance->StartRoutine(s_instance->SendGift({.UID = GoUtil::UID(),
                                                   .Level = UserInfo::UserData().Level(),
                                                   .PayID = GoUtil::UID(),
                                                   .ChannelID = BuildManager::GetChannelId(),
                                                   .IMEI = Device::UniqueId(),
                                                   .RealIMEI = UserInfo::REALIMEI(),
                                                   .ClientTime = WexoUtil::GetDate8Now(),
                                                   .ProductID = productId,
                                                   .Place = place,
                                                   .Process = process}));
}

// Sends one gift record at a time. Unlike the lists, a record is neither saved nor sent again.
Routine DataCollect::SendGift(GiftStatis record) {
    while (_bOnSendGiftStatis) co_await NextFrame();
    // Without a login the record is dropped. The test comes before the flag is set, so leaving
    // here does not block later records.
    if (!GoUtil::REGOK()) co_return;
    _bOnSendGiftStatis = true;
    GoUtil::TrySend(
        {GoProtocol::giftInfo, "giftUp", record, Bind(this, [this] { _bOnSendGiftStatis = false; })});
}

// ---- Single events

template <class Record>
void DataCollect::Send(const char* code, Record record) {
    // Callers fill in only their own fields; the player details are added here, and the time too
    // where the record has a ClientTime. The requires test is settled at compile time, so records
    // without that field can use the same template.
    if (!s_instance) return;
    record.PlayerBase = GoUtil::Get_PlayerBaseInfo();
    if constexpr (requires { record.ClientTime; }) record.ClientTime = WexoUtil::GetDate8Now();
    GoUtil::TrySend({GoProtocol::dc, code, std::move(record)});
}

void DataCollect::LevelUp() {
    Send("levelup", DataOfLevelUp{UserInfo::UserData().Level()});
}

void DataCollect::RecordStepByStep(const std::string& key, int step) {
    Send("recordstepbystep", DataOfRecordStepByStep{key, step});
}

void DataCollect::DailyQuestStatistic(const std::string& questId, int completeType) {
    Send("dailyqueststatistic", DataOfDailyQuestStatistic{questId, completeType});
}

void DataCollect::DataOfLotteryTable(const std::string& lotteryId, const std::string& lotteryType,
                                     int lotteryCount, int jewelCount) {
    // The qualifier is needed because inside the class the plain name means this method, not the
    // record.
    Send("lotterytable", Statistics::DataOfLotteryTable{lotteryId, lotteryType, lotteryCount, jewelCount});
}

void DataCollect::DefeatTable(const std::string& defeatId, int defeatType) {
    Send("defeattable", DataOfDefeatTable{defeatId, defeatType});
}

void DataCollect::ChargingTable(const std::string& chargingId, int chargingType) {
    Send("chargingtable", DataOfChargingTable{chargingId, chargingType});
}

void DataCollect::Evt(const std::string& key, const std::string& value) {
    Send("evt", DataOfEvt{key, value});
}

void DataCollect::_CouponDrop(const std::string& type, const std::string& id, const std::string& name,
                              const std::string& validPeriod, const std::string& discount,
                              const std::string& price) {
    // All six values are strings matched by position, so the compiler would not notice two of them
    // swapped.
    Send("coupondrop", CouponDrop{type, id, name, validPeriod, discount, price});
}

void DataCollect::_CouponUse(const std::string& type, const std::string& id, const std::string& name,
                             const std::string& payType, const std::string& originalPrice,
                             const std::string& discount, const std::string& price) {
    Send("couponuse", CouponUse{type, id, name, payType, originalPrice, discount, price});
}

}  // namespace nv
