// The reports that features raise. Most are handed to the statistics collector, which batches them.

#include <cmath>

#include "engine/core/Text.h"
#include "engine/io/Bridge.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/EquipInfo.h"
#include "game/net/GoDoor.h"
#include "game/net/GoUtil.h"
#include "game/net/Regist.h"
#include "game/platform/DataCollect.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/CheckVersion.h"

namespace nv {
namespace {

// 0 stands for a level that is not known yet, since the player's data is read only once it has
// loaded.
int PlayerLevel() {
    return UserInfo::LoadEnd ? UserInfo::UserData().Level() : 0;
}

int RoundUp(float number) {
    return static_cast<int>(std::ceil(number));
}

// A text without a separator counts as no attributes.
std::vector<std::string> SplitAttributes(const std::string& text) {
    return Contains(text, "/") ? Split(text, '/') : std::vector<std::string>();
}

}  // namespace

RegInfo GoUtil::Get_RegInfo() {
    RegInfo info;
    info.UID = UID();
    info.PayID = UID();
    // A new player whose registration is pending is reported with level 0, whatever the loaded
    // data says.
    info.Level = Regist::IsNewPlayerPending() ? 0 : PlayerLevel();
    info.ChannelID = BuildManager::GetChannelId();
    info.ApkVer = CheckVersion::ApkVersion();
    info.IMEI = Device::UniqueId();
    info.ClientTime = WexoUtil::GetDate8Now();
    return info;
}

// Each call makes a new header until one is complete. From then on all reports share that one.
SharedPlayerBase GoUtil::Get_PlayerBaseInfo() {
    static SharedPlayerBase _playerBase;

    if (_playerBase->UID <= 0 || _playerBase->ChannelID <= 0 || _playerBase->ApkVer <= 0) {
        // Puts a new record in place instead of clearing the shared one, so reports that hold an
        // earlier header are not rewritten.
        _playerBase = {};
        _playerBase->UID = UID();
        _playerBase->PayID = UID();
        _playerBase->ChannelID = BuildManager::GetChannelId();
        _playerBase->ApkVer = CheckVersion::ApkVersion();
    }
    _playerBase->Level = PlayerLevel();
    return _playerBase;
}

Player GoUtil::Get_PlayerInfo() {
    return {.UID = UID(),
            .Name = UserInfo::SetData().Name(),
            .Avatar = UserInfo::SetData().Avatar(),
            .Level = PlayerLevel(),
            .BookC = static_cast<int>(UserInfo::UserData().m_listRecord.size())};
}

void GoUtil::ExData(const std::string& msg) {
    if (!GoDoor::V2) return;
    if (Log::GO) Log::Info("ExEvt:{}", msg);
    Regist::ExDataIn(msg);
}

void GoUtil::CheckSaveExData() {
    if (GoDoor::V2) Regist::CheckExData();
}

// Goes straight to TrySend with its own header instead of through the collector, so before the
// registration it waits in GoUtil's queue.
void GoUtil::EquipChange(const GeneralProp& equip) {
    if (!GoDoor::V2 || !AfterInitEquip) return;
    DataOfEquipChange report;
    report.PlayerBase = Get_PlayerBaseInfo();
    report.EquipID = equip.m_strPropID;
    report.UpLevel = equip.m_nUpgrade;
    // Attrs tells three cases apart: "" leaves it absent, "a" gives an empty list, and "a/b" gives
    // two entries.
    if (!equip.m_strAttr.empty()) report.Attrs = SplitAttributes(equip.m_strAttr);
    // Read from EquipInfo, not from equip, so the figure has to be up to date before this is
    // called.
    report.NowDamage = RoundUp(EquipInfo::CurrSelfDamage);
    // Fixed when the change is reported, so a report that waits in the queue keeps the moment of
    // the event.
    report.ClientTime = WexoUtil::GetDate8Now();
    TrySend({GoProtocol::dc, "equip", std::move(report)});
}

void GoUtil::Refit(const std::string& strEquipID, const std::string& strOption,
                   const std::vector<bool>& locked, int upLevel) {
    if (!GoDoor::V2) return;
    DataOfRefit report;
    report.PlayerBase = Get_PlayerBaseInfo();
    report.EquipID = strEquipID;
    report.UpLevel = upLevel;
    report.Attrs = SplitAttributes(strOption);
    // Brackets mark the locked attributes, and the loop ends with the shorter of the two lists.
    // Attributes "a", "" and "c" with the locks true, true and false go out as "(a)", "" and "c".
    for (size_t i = 0; i < report.Attrs.size() && i < locked.size(); ++i) {
        if (locked[i] && !report.Attrs[i].empty()) report.Attrs[i] = "(" + report.Attrs[i] + ")";
    }
    report.ClientTime = WexoUtil::GetDate8Now();
    TrySend({GoProtocol::dc, "refit", std::move(report)});
}

void GoUtil::Money(int addGold, int addCash, const std::string& useWhy) {
    // One amount that is not zero is enough: (0, -5) is reported and (0, 0) is not.
    if (GoDoor::V2 && (addGold != 0 || addCash != 0)) DataCollect::OnMoneyChange(addGold, addCash, useWhy);
}

// The nv:: is needed because inside the class this method's name hides the struct.
void GoUtil::FightingResult(const nv::FightingResult& result) {
    if (GoDoor::V2) DataCollect::OnFightingResult(result);
}

void GoUtil::LevelUp() {
    if (GoDoor::V2) DataCollect::LevelUp();
}

void GoUtil::DailyQuestStatistic(const std::string& Questid, int completetype) {
    if (GoDoor::V2) DataCollect::DailyQuestStatistic(Questid, completetype);
}

void GoUtil::LotteryTable(const std::string& Lotteryid, const std::string& Lotterytype, int Lotterycount,
                          int JewelCount) {
    if (GoDoor::V2) DataCollect::DataOfLotteryTable(Lotteryid, Lotterytype, Lotterycount, JewelCount);
}

void GoUtil::DefeatTable(const std::string& Defeatid, int Defeattype) {
    if (GoDoor::V2) DataCollect::DefeatTable(Defeatid, Defeattype);
}

void GoUtil::ChargingTable(const std::string& Chargingid, int Chargingtype) {
    if (GoDoor::V2) DataCollect::ChargingTable(Chargingid, Chargingtype);
}

void GoUtil::RecordStepByStep(const std::string& key, int step) {
    if (GoDoor::V2) DataCollect::RecordStepByStep(key, step);
}

void GoUtil::Evt(const std::string& key, const std::string& value) {
    if (GoDoor::V2) DataCollect::Evt(key, value);
}

void GoUtil::GiftStatis(const std::string& productId, const std::string& place, int process) {
    // Also silent in the editor, a condition that the other reports here do not have.
    if (GoDoor::V2 && !BuildManager::IsEditor()) DataCollect::sendGiftStatis(productId, place, process);
}

void GoUtil::Pay(float price, const std::string& productId) {
    // The price is passed on in whole units, rounded up: 4.99 is reported as 5 and 6.00 as 6.
    if (GoDoor::V2) DataCollect::OnPaySuccess(RoundUp(price), productId);
}

}  // namespace nv
