#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/net/GameEntryRecords.h"
#include "game/net/GoRecords.h"
#include "game/net/GoSendArg.h"
#include "game/net/URL.h"

namespace nv {

struct FightingResult;
struct GeneralProp;

// The client of the game server's small services: registration, time, statistics and the competition.
// After one transport error every request but the time's fails at once, until a probe gets an answer.
// It lives in the boot scene. Without it, requests fail and reports are dropped.
class GoUtil : public Component {
public:
    static Ref<GoUtil> Instance() { return s_instance; }

    static int UID();
    static bool REGOK() { return UID() > 0; }
    static bool NETOK() { return s_instance && s_instance->_bNetOK; }

    // Sends now if the player is registered, else within ten seconds of the registration.
    static void TrySend(GoSendArg arg);
    static void UnCheckSend(GoSendArg arg);

    // Answers "yyyy-MM-dd HH:mm:ss", or an empty text after a failure.
    static void TryServerTime(Callback<const std::string&> callback = {});

    // Picks the addresses of the build target and language.
    void ReloadUrl();

    // ---- Reports (GoUtil_Reports.cpp)

    static RegInfo Get_RegInfo();
    static SharedPlayerBase Get_PlayerBaseInfo();
    static Player Get_PlayerInfo();

    // A line on something odd in saving or loading. The lines are sent after each save.
    static void ExData(const std::string& msg);
    static void CheckSaveExData();

    static void Money(int addGold, int addCash, const std::string& useWhy);  // a spend is negative
    static void FightingResult(const nv::FightingResult& result);
    static void LevelUp();
    static void EquipChange(const GeneralProp& equip);
    static void Refit(const std::string& strEquipID, const std::string& strOption,
                      const std::vector<bool>& locked, int upLevel);
    static void DailyQuestStatistic(const std::string& Questid, int completetype);
    static void LotteryTable(const std::string& Lotteryid, const std::string& Lotterytype, int Lotterycount,
                             int JewelCount);
    static void DefeatTable(const std::string& Defeatid, int Defeattype);
    static void ChargingTable(const std::string& Chargingid, int Chargingtype);
    static void RecordStepByStep(const std::string& key, int step);
    static void Evt(const std::string& key, const std::string& value = {});
    static void GiftStatis(const std::string& productId, const std::string& place, int process);
    static void Pay(float price, const std::string& productId);

    // Set late in start-up, so that the equipment put on while loading is not reported.
    static inline bool AfterInitEquip = false;

    // ---- The competition (GoUtil_Competition.cpp)

    static void TrySendGameEntryGetAll(Callback<const std::optional<DataGameEntryWithMe>&> actDefult,
                                       int rewardId, bool bToday, bool goScene);
    static void TrySendGameEntryZhuCe();
    static void TrySendGameEntryInfo(GoCallback actDefult, std::string type, GoPayload data);
    static void TrySendGameEntryBaseInfo(Callback<const std::optional<DataGameEntryOfBase>&> actDefult);

    static inline bool bCanTyrSend = true;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    std::string _getURL(GoProtocol protocol) const;
    Routine _waitReceive(GoSendArg arg);
    Routine FlushQueue();
    Routine _NetNetNet();
    void OnProbeAnswered(bool ok, const GoReply& reply);

    static inline Ref<GoUtil> s_instance;

    std::string Url_DataCollect, Url_Reg, Url_Rank, Url_Social, Url_GiftSatatis, Url_GameEntry;
    RegionAddress m_dataCollectByRegion;
    RegionAddress m_regByRegion;
    std::string Url_GiftSatatis_iOS_R;
    std::string _Url_Regist_Ceshi;
    bool IsCeshiRegist = false;

    bool _bNetOK = true;
    float _fNetOkTime = 0;  // when the probe was last answered
    std::string _strCacheServerTime;
    std::optional<float> _fLastRequestTime;
    std::deque<GoSendArg> _dataQueue;
};

}  // namespace nv
