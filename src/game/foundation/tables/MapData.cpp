/*
 * Builds the records for places, the fish at them, challenge rewards and boss draws from JSON
 * rows. The records refer to each other by string id; the pointers that join a place to its fish,
 * and a fish to its own data, are not set by these constructors.
 */
#include "game/foundation/tables/MapData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

// m_fishes starts empty, so a place knows its fish only once something else has linked them.
MapData::MapData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iNO);
    read("t2", m_strID);
    read("t3", m_iReqJewel);
    read("t4", m_strFileName);
    read("t5", m_iRequireLv);
    read("t6", m_iRequiresCastingEnergy);
    read("t7", m_strBossHandBookID);
    read("t8", m_strMainHandBookID);
    read("t9", m_strBossFishID);
    read("t10", m_strPreOpenPlaceID);
    read("WaterType", m_strWaterType);
}

MapFishData::MapFishData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iNO);
    read("t2", m_strMapID);
    read("t3", m_strFishID);
    read("t4", m_fFishMinSize);
    read("t5", m_fFishMaxSize);
    read("t6", m_fFleeDistFactor);
    read("t7", m_iRetryCashPrice);
    // From here on the columns are keyed by name instead of by number, and the names differ in
    // places from the fields, as RD does from m_RDGM.
    read("RD", m_RDGM);
    read("b1StepCtrl", m_b1StepCtrl);
    read("b23StepCtrl", m_b23StepCtrl);
    read("bJumpCtrl", m_bJumpCtrl);
    read("iRandomStepCtrl", m_iRandomStepCtrl);
    read("fTenLoseSpeed", m_fTenLoseSpeed);
    read("fTenAddSpeed", m_fTenAddSpeed);
    read("fEscapeSpeed", m_fEscapeSpeed);
    read("fZoomInNormal", m_fZoomInNormal);
    read("fZoomInSpecial", m_fZoomInSpecial);
    read("fZoomInDizzy", m_fZoomInDizzy);
    read("fRageAddSpeed", m_fRageAddSpeed);
}

ChallengeSceneData::ChallengeSceneData(const Json::Value& row) {
    const ColumnReader read(row);
    read("ID", m_iID);
    read("map", m_strMap);
    read("showReward", m_strShowReward);
    read("Reward", m_strReward);
}

PresentData::PresentData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_MapId);
    read("t2", m_RewardId);
    read("t3", m_BossRatioOriginal);
    read("t4", m_BossRatioAddition);
}

}  // namespace nv
