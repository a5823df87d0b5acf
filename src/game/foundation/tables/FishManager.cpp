/*
 * Sorts the fish table into one list of residents per place, then answers for the selected place.
 * Init has to run after the fish table is loaded, and again when the challenge mode changes,
 * because the mode is read only while the lists are built.
 */
#include "game/foundation/tables/FishManager.h"

#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

void FishManager::Init() {
    m_MultipData.clear();
    for (int place = 0; place < MapInfo::MapNum; ++place) {
        // Place 7 becomes map 2, child 1. The lists are appended in this flat order, which
        // GetCurListData relies on.
        InitData(place / NCHILDCOUNT, place % NCHILDCOUNT);
    }
}

void FishManager::InitData(int mapIndex, int childIndex) {
    const std::string placeId = TUI_WorldSphere::sm_bChallenge
                                    ? ScenePlaceData::GetChallengeMapName(mapIndex, childIndex)
                                    : ScenePlaceData::GetMapName(mapIndex, childIndex);
    // Added even if no fish matches, so that later places keep their positions.
    std::vector<ResData>& residents = m_MultipData.emplace_back();
    for (const FishData* fish : GameData::ListFish) {
        if (Contains(fish->m_strHabitat, placeId)) {
            residents.push_back({fish->m_strModel, fish->m_strID});
        }
    }
}

const std::vector<FishManager::ResData>* FishManager::GetCurListData() const {
    // Stages count from 1: stage 8 reads list 7, and stage 0 gives -1 and so null. The pointer
    // holds only until the next Init.
    const int place = ScenePlaceData::SelectedStage() - 1;
    return place >= 0 && place < std::ssize(m_MultipData) ? &m_MultipData[place] : nullptr;
}

std::vector<std::string> FishManager::GetFishList() const {
    std::vector<std::string> ids;
    if (const std::vector<ResData>* residents = GetCurListData()) {
        for (const ResData& resident : *residents) {
            ids.push_back(resident.m_strID);
        }
    }
    return ids;
}

std::vector<std::string> FishManager::GetOnlyFishList() const {
    std::vector<std::string> ids = GetFishList();
    // Goes by the start of the id, case included, not by m_iLandingType.
    std::erase_if(ids, [](const std::string& id) { return !id.starts_with("Fish"); });
    return ids;
}

std::string FishManager::GetStrModel(std::string_view fishId) const {
    const FishData* fish = GameData::GetFish(fishId);
    return fish ? fish->m_strModel : "";
}

}  // namespace nv
