// The aquarium's part of the save, and the repairs of one that is damaged.
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/RecordKeys.h"

namespace nv {
namespace {

// The sizes 01 to 09 of one tank share this many characters.
constexpr size_t kGroupLength = 9;

std::string_view GroupOf(std::string_view tank) {
    return tank.substr(0, kGroupLength);
}

bool IsTankId(std::string_view text) {
    return text.size() > kGroupLength;
}

// The id under which the tank of this row has its record, at whatever size; null when it has none.
const std::string* RecordedId(const std::vector<FishingAquarium>& records, const Data_Aquarium& tank) {
    for (const FishingAquarium& record : records) {
        const Data_Aquarium* row = GameData::GetAquarium(record.m_strAquaID);
        if (row && row->m_strAquaBaseID == tank.m_strAquaBaseID) return &record.m_strAquaID;
    }
    return nullptr;
}

}  // namespace

void UserAquaData::SetDefaultData() {
    *this = {};
    if (GameData::ListAquarium.empty()) return;
    for (const Data_Aquarium* row : GameData::ListAquarium) {
        if (!RecordedId(m_ListData, *row)) AddRecord(row->m_strAquaID);
    }
    FillGaps();
}

void UserAquaData::Write(JSONObject& json) const {
    std::string owned;
    for (const std::string& tank : m_ListUser) owned += tank + ',';
    WriteValue(json, "User", owned);
    WriteValue(json, "MainAqua", m_strMainAquaID);
    WriteValue(json, "Data", m_ListData);
}

void UserAquaData::DataSetFromJson(const JSONObject& json) {
    m_strMainAquaID = json["MainAqua"].str();
    ReadRecords(json["Data"]);
    ReadOwned(json["User"].str());
    if (m_ListUser.empty()) Log::Warning("strAquaArr.Length < 1");

    for (const std::string& owned : m_ListUser) {
        if (GroupOf(m_strMainAquaID) == GroupOf(owned)) m_strMainAquaID = owned;
        MatchRecordTo(owned);
    }
    FillGaps();
}

void UserAquaData::CompatibleHistoryJson(const JSONObject& json) {
    m_strMainAquaID = json["MainAqua"].str();
    for (std::string& tank : Split(json["User"].str(), ',')) {
        if (IsTankId(tank)) m_ListUser.push_back(std::move(tank));
    }
    ReadValue(json["Data"], m_ListData, KeySet::Older);
}

void UserAquaData::ReadRecords(const JSONObject& records) {
    m_ListData.clear();
    for (const JSONObject& stored : records.list()) {
        FishingAquarium record;
        record.DataSetFromJson(stored);
        if (IsTankId(record.m_strAquaID) && !GetAquaData(record.m_strAquaID)) {
            m_ListData.push_back(std::move(record));
        }
    }
}

// Of two sizes of one tank, the one with more fish stays; the earlier one on a tie.
void UserAquaData::ReadOwned(std::string_view ids) {
    m_ListUser.clear();
    for (const std::string& tank : Split(ids, ',')) {
        if (!IsTankId(tank)) continue;

        const auto chosen = std::ranges::find(m_ListUser, GroupOf(tank), GroupOf);
        if (chosen == m_ListUser.end()) {
            m_ListUser.push_back(tank);
        } else if (!GetAquaData(tank)) {
            Log::Warning("什么鬼水族箱 ： {}", tank);
        } else if (tank != *chosen) {
            Log::Warning("报告：发现真假水族箱  A : {}  B : {}", tank, *chosen);
            if (FishCount(*chosen) < FishCount(tank)) {
                *chosen = tank;
                Log::Info("修正拥有的水族箱ID ： {}", tank);
            } else {
                Log::Info("拥有的水族箱ID ： {}", *chosen);
            }
        }
    }
}

// Leaves one record of this tank, under the owned id. If only another size has one, its fish move over.
void UserAquaData::MatchRecordTo(const std::string& owned) {
    const auto isOtherSize = [&](const FishingAquarium& record) {
        return GroupOf(record.m_strAquaID) == GroupOf(owned) && record.m_strAquaID != owned;
    };
    if (!GetAquaData(owned)) {
        const auto other = std::ranges::find_if(m_ListData, isOtherSize);
        if (other == m_ListData.end()) {
            AddRecord(owned);
        } else {
            other->m_strAquaID = owned;
        }
    }
    std::erase_if(m_ListData, isOtherSize);
}

// Gives a player whose part names no tank that the tables know a usable tank and a main tank, which casting
// needs. A part that names one is read as it is, so that it is written back the same.
void UserAquaData::FillGaps() {
    if (GameData::ListAquarium.empty()) return;
    if (std::ranges::none_of(m_ListUser, GameData::GetAquarium)) {
        const Data_Aquarium& first = *GameData::ListAquarium.front();
        if (!RecordedId(m_ListData, first)) AddRecord(first.m_strAquaID);
        m_strMainAquaID = *RecordedId(m_ListData, first);
        m_ListUser = {m_strMainAquaID};
    }
    if (!GetAquaData(m_strMainAquaID)) m_strMainAquaID = m_ListUser.front();
}

void UserAquaData::AddRecord(const std::string& tank) {
    m_ListData.emplace_back().m_strAquaID = tank;
}

}  // namespace nv
