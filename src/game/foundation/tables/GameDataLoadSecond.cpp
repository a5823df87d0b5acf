/*
 * Fills in what a row derives from its own text or from other tables: strings become numbers or a
 * vector, ids are resolved to rows, condition texts are lowercased. LoadData runs it after
 * ReadTables, because GetFish and MakeMapFishArray search tables that must be filled by then.
 */
#include "game/foundation/tables/GameDataLoadSecond.h"

#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"

namespace nv {

void GameDataLoadSecond::Proc(FishData& fish) {
    fish.m_arrCategory = GameData::MakeArrayInt(fish.m_strCategory);
}

void GameDataLoadSecond::Proc(MapData& place) {
    place.m_fishes = GameData::MakeMapFishArray(place.m_strID);
}

void GameDataLoadSecond::Proc(MapFishData& placeFish) {
    placeFish.m_fishData = GameData::GetFish(placeFish.m_strFishID);
}

void GameDataLoadSecond::Proc(Data_AquaFish& fish) {
    fish.m_v3FishCenterPos = GameData::MakeVector3(fish.m_strFishCenterPos);
}

void GameDataLoadSecond::Proc(QuestData& quest) {
    GameData::SettingQuestData(quest);
}

void GameDataLoadSecond::Proc(AchvData& achievement) {
    achievement.m_strKind = ToLower(achievement.m_strKind);
    achievement.m_strCondition = ToLower(achievement.m_strCondition);
}

}  // namespace nv
