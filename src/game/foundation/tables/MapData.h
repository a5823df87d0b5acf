#pragma once

#include <string>
#include <vector>

namespace nv {

namespace Json {
class Value;
}

struct FishData;
struct MapFishData;

// One fishing place: what opens it, its boss and its water.
struct MapData {
    MapData() = default;
    explicit MapData(const Json::Value& row);

    int m_iNO = 0;
    std::string m_strID;
    int m_iReqJewel = 0;  // opens the place ahead of its level
    std::string m_strFileName;
    int m_iRequireLv = 0;
    int m_iRequiresCastingEnergy = 0;
    std::string m_strBossHandBookID;
    std::string m_strMainHandBookID;
    std::string m_strBossFishID;
    std::string m_strPreOpenPlaceID;  // the place that must be open first
    std::string m_strWaterType;       // "Ocean", "Lake" or "River"

    std::vector<const MapFishData*> m_fishes;
};

// How one fish fights at one place.
struct MapFishData {
    MapFishData() = default;
    explicit MapFishData(const Json::Value& row);

    int m_iNO = 0;
    std::string m_strMapID;
    std::string m_strFishID;
    float m_fFishMinSize = 0;
    float m_fFishMaxSize = 0;
    float m_fFleeDistFactor = 0;
    int m_iRetryCashPrice = 0;
    float m_RDGM = 0;  // recommended damage
    bool m_b1StepCtrl = false;
    bool m_b23StepCtrl = false;
    bool m_bJumpCtrl = false;
    int m_iRandomStepCtrl = 0;
    float m_fTenLoseSpeed = 0;
    float m_fTenAddSpeed = 0;
    float m_fEscapeSpeed = 0;
    float m_fZoomInNormal = 0;  // the three zoom values multiply the reel-in speed
    float m_fZoomInSpecial = 0;
    float m_fZoomInDizzy = 0;
    float m_fRageAddSpeed = 0;

    const FishData* m_fishData = nullptr;  // null when the fish table lacks the id
};

// The rewards of one challenge place.
struct ChallengeSceneData {
    explicit ChallengeSceneData(const Json::Value& row);

    int m_iID = 0;
    std::string m_strMap;
    std::string m_strShowReward;  // "item@count|item@count"
    std::string m_strReward;      // names joined by "|"
};

// A rod that draws the boss of the place: the chance grows with every cast made with it.
struct PresentData {
    explicit PresentData(const Json::Value& row);

    std::string m_MapId;
    std::string m_RewardId;
    float m_BossRatioOriginal = 0;
    float m_BossRatioAddition = 0;
};

}  // namespace nv
