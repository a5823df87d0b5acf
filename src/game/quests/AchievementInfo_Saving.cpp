// The achievements' part of the save.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/RecordKeys.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"

namespace nv {
namespace {

// These names are the stored form of a claim, so changing one cuts off the records already saved
// under it.
constexpr std::array kClaimKeys{Stored<&FishingAchvment::m_strAchvId>("t1"),
                                Stored<&FishingAchvment::m_strAchvFinishDate>("t2"),
                                Stored<&FishingAchvment::m_iAchvJiFen>("t3")};
// t1 and t2 can be used again here, as each kind of record lies in its own list.
constexpr std::array kLastKeys{Stored<&FishingAchvmentLast::m_strAchvId>("t1"),
                               Stored<&FishingAchvmentLast::m_fPercentLast>("t2")};

// Keeps the first record of each id, and gives the ids of those dropped.
template <class Record>
std::vector<std::string> ReadDistinct(const JSONObject& json, std::vector<Record>& records) {
    std::vector<Record> stored;
    ReadValue(json, stored);
    // Emptied first, so that reading replaces what was there instead of adding to it.
    records.clear();
    std::vector<std::string> repeated;
    for (const Record& record : stored) {
        // Stored ids a, b, a leave the records a and b, and return a single a.
        if (std::ranges::find(records, record.m_strAchvId, &Record::m_strAchvId) == records.end()) {
            records.push_back(record);
        } else {
            repeated.push_back(record.m_strAchvId);
        }
    }
    return repeated;
}

}  // namespace

void FishingAchvment::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kClaimKeys);
}

void FishingAchvment::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kClaimKeys);
}

void FishingAchvmentLast::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kLastKeys);
}

void FishingAchvmentLast::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kLastKeys);
}

void AchievementInfo::Read(const JSONObject& json) {
    for (const std::string& id : ReadDistinct(json["Data"], m_ListData))
        Log::Warning("save Achv data : {}", id);
    // The ids dropped here are ignored, while repeated claims above are logged.
    ReadDistinct(json["LastData"], m_ListDataLast);
}

void AchievementInfo::Write(JSONObject& json) const {
    WriteValue(json, "Data", m_ListData);
    WriteValue(json, "LastData", m_ListDataLast);
}

void AchievementInfo::SetDefaltData() {
    // Gives each row of the table a record at 0 percent, so the table has to be loaded by now. The
    // claims in m_ListData are left alone.
    m_ListDataLast.clear();
    for (const AchvData* row : GameData::m_listAchivData)
        m_ListDataLast.emplace_back().m_strAchvId = row->m_strCjId;
}

bool AchievementInfo::IsClaimed(std::string_view id) const {
    return std::ranges::find(m_ListData, id, &FishingAchvment::m_strAchvId) != m_ListData.end();
}

void AchievementInfo::RecordClaim(const std::string& id) {
    // A second claim of the same id neither changes the date nor saves again.
    if (IsClaimed(id)) return;
    FishingAchvment& claim = m_ListData.emplace_back();
    claim.m_strAchvId = id;
    claim.m_strAchvFinishDate = WexoUtil::SafeDate8Seprate();
    SaveAchvProgress();
}

void AchievementInfo::SaveAchvProgress() {
    // What gets written is the player's save, so a claim is kept if it was recorded on the
    // instance that UserInfo holds.
    UserInfo::Save();
}

}  // namespace nv
