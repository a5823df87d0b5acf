// The payloads that GoUtil builds itself. The statistics collector has the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace nv {

// The payload of "regv2" and "ex".
struct RegInfo {
    int UID = 0;
    int PayID = 0;
    int Level = 0;
    int ChannelID = 0;
    int ApkVer = 0;
    std::string IMEI;
    std::string RealIMEI;
    std::string ClientTime;
    std::optional<std::string> ExWhy;
    JSON_FIELDS(UID, PayID, Level, ChannelID, ApkVer, IMEI, RealIMEI, ClientTime, ExWhy)
};

// The header of a statistics report.
struct PlayerBaseInfo {
    int64_t UID = 0;
    int PayID = 0;
    int ChannelID = 0;
    int ApkVer = 0;
    int Level = 0;
    JSON_FIELDS(UID, PayID, ChannelID, ApkVer, Level)
};

// The type of a report's PlayerBase field. Copies share one header, so a report that has waited carries the
// level of the moment it is sent.
class SharedPlayerBase {
public:
    PlayerBaseInfo* operator->() const { return m_info.get(); }
    void VisitFields(auto&& visit) const { m_info->VisitFields(visit); }

private:
    std::shared_ptr<PlayerBaseInfo> m_info = std::make_shared<PlayerBaseInfo>();
};

// The header of a ranking or friend request.
struct Player {
    int UID = 0;
    std::string Name;
    std::string Avatar;
    int Level = 0;
    int BookC = 0;
    JSON_FIELDS(UID, Name, Avatar, Level, BookC)
};

struct DataOfEquipChange {
    SharedPlayerBase PlayerBase;
    std::string EquipID;
    int UpLevel = 0;
    std::optional<std::vector<std::string>> Attrs;
    int NowDamage = 0;
    std::string ClientTime;
    JSON_FIELDS(PlayerBase, EquipID, UpLevel, Attrs, NowDamage, ClientTime)
};

struct DataOfRefit {
    SharedPlayerBase PlayerBase;
    std::string EquipID;
    int UpLevel = 0;
    std::vector<std::string> Attrs;
    std::string ClientTime;
    JSON_FIELDS(PlayerBase, EquipID, UpLevel, Attrs, ClientTime)
};

}  // namespace nv
