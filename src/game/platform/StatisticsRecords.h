// The records of the statistics service. Their field names are the wire format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/net/GoRecords.h"

namespace nv {

// One fight, won or lost.
struct FightingResult {
    std::string FishID;
    float Weight = 0;
    float Duration = 0;  // whole seconds
    std::string GotchTime;
    int Level = 0;
    int CastingCnt = 0;
    int CatchCnt = 0;
    int DmgNeed = 0;
    int DmgSelf = 0;
    bool IsWin = false;
    // The default 0 already means too slack, so a landed fish needs -1 set explicitly.
    int LoseWhy = 0;   // -1 landed, 0 too slack, 1 too taut, 2 out of line
    // Three of an item "x" are written as "x_3".
    std::string Drop;  // "<item>_<count>", or empty
    // The JSON keys come from these member names, so renaming a member changes what the service
    // receives.
    JSON_FIELDS(FishID, Weight, Duration, GotchTime, Level, CastingCnt, CatchCnt, DmgNeed, DmgSelf, IsWin,
                LoseWhy, Drop)

    std::string LogIt() const;
};

}  // namespace nv

namespace nv::Statistics {

// An entry of a batch, not a request of its own. It has no PlayerBase, because ListOf carries that
// once for the whole list, but it keeps its own ClientTime, since the entries of one list can come
// from different moments.
struct MoneyChange {
    int NowGold = 0;
    int NowCash = 0;
    int AddGold = 0;
    int AddCash = 0;
    std::string UseWhy;
    std::string ClientTime;
    JSON_FIELDS(NowGold, NowCash, AddGold, AddCash, UseWhy, ClientTime)
};

struct PayLog {
    int RMB = 0;
    std::string ProductId;
    std::string ClientTime;
    JSON_FIELDS(RMB, ProductId, ClientTime)
};

// Sends many entries under one player: three fights become one object with one PlayerBase and a
// List of three. The keys are the same for each Entry type, so the JSON itself does not say which
// kind of list it is; the sender has to pick the matching call. Entry needs its own JSON_FIELDS.
template <class Entry>
struct ListOf {
    SharedPlayerBase PlayerBase;
    std::vector<Entry> List;
    JSON_FIELDS(PlayerBase, List)
};
using FightingResultList = ListOf<FightingResult>;
using MoneyChangeList = ListOf<MoneyChange>;
using PayLogList = ListOf<PayLog>;

// In the records below, the sender fills in PlayerBase and ClientTime.

struct Login {
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, ClientTime)
};

// The payload is declared ahead of PlayerBase and ClientTime, so a brace list can give the minutes
// alone and leave the rest to the sender. JSON_FIELDS has its own order, with PlayerBase first.
// The records below with a payload follow the same pattern.
struct Logout {
    float OnlineMinutes = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, OnlineMinutes, ClientTime)
};

struct DataOfLevelUp {
    int Level = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, Level, ClientTime)
};

struct DataOfEvt {
    std::string Key;
    // Text only: a number must be formatted by the caller, unlike Step in the next record.
    std::string Value;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, Key, Value, ClientTime)
};

struct DataOfRecordStepByStep {
    std::string Key;
    int Step = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, Key, Step, ClientTime)
};

struct DataOfDailyQuestStatistic {
    std::string QuestID;
    // The default 0 is neither state, so it must be set. A quest that is completed and then
    // claimed makes two records with the same QuestID.
    int CompleteType = 0;  // 1 completed, 2 claimed
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, QuestID, CompleteType, ClientTime)
};

struct DataOfLotteryTable {
    std::string LotteryID;
    std::string LotteryType;
    int LotteryCount = 0;
    int JewelCount = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, LotteryID, LotteryType, LotteryCount, JewelCount, ClientTime)
};

struct DataOfDefeatTable {
    std::string DefeatID;
    int DefeatType = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, DefeatID, DefeatType, ClientTime)
};

struct DataOfChargingTable {
    std::string ChargingID;
    int ChargingType = 0;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, ChargingID, ChargingType, ClientTime)
};

// The service knows it, though nothing sends it.
struct DataOfEnergy {
    int AddEnergy = 0;
    std::string UseWhy;
    SharedPlayerBase PlayerBase{};
    std::string ClientTime{};
    JSON_FIELDS(PlayerBase, AddEnergy, UseWhy, ClientTime)
};

// Every value is text, the discount and price included, and there is no ClientTime to fill in. As
// the six strings share a type, swapping two of them in a brace list still compiles.
struct CouponDrop {
    std::string Type, ID, Name, ValidPeriod, Discount, Price;
    SharedPlayerBase PlayerBase{};
    JSON_FIELDS(PlayerBase, Type, ID, Name, ValidPeriod, Discount, Price)
};

// Not laid out like CouponDrop: the fourth string is PayType here and ValidPeriod there, so a
// brace list cannot be copied from one to the other.
struct CouponUse {
    std::string Type, ID, Name, PayType, OriginalPrice, Discount, Price;
    SharedPlayerBase PlayerBase{};
    JSON_FIELDS(PlayerBase, Type, ID, Name, PayType, OriginalPrice, Discount, Price)
};

// One step of the way to buying a gift pack. It goes to a service of its own.
struct GiftStatis {
    // The player is described by separate fields instead of a PlayerBase, so whoever builds the
    // record must fill in each of them.
    int UID = 0;
    int Level = 0;
    int PayID = 0;
    int ChannelID = 0;
    std::string IMEI;
    std::string RealIMEI;
    std::string ClientTime;
    // The spelling is part of the wire format. Being optional, it can tell "no time" from an empty
    // text.
    std::optional<std::string> SeverTime{};
    std::string ProductID;
    std::string Place;
    int Process = 0;
    JSON_FIELDS(UID, Level, PayID, ChannelID, IMEI, RealIMEI, ClientTime, SeverTime, ProductID, Place,
                Process)
};

}  // namespace nv::Statistics
