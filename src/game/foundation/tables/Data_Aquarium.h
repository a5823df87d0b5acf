#pragma once

#include <string>

#include "engine/core/Math.h"

namespace nv {

namespace Json {
class Value;
}

// One size of one tank. The sizes of a tank share its base id.
struct Data_Aquarium {
    explicit Data_Aquarium(const Json::Value& row);

    std::string m_strAquaID;
    int m_iMaxCount = 0;
    int m_iGoldCount = 0;  // prices
    int m_iCashCount = 0;
    std::string m_strAquaBaseID;
    bool m_bCanBuy = false;
    float m_fGrowthBonus = 0;
};

// How one species swims in a tank and poses for its close-up.
struct Data_AquaFish {
    explicit Data_AquaFish(const Json::Value& row);

    int m_iNO = 0;
    std::string m_strFishID;
    int m_eSwimType = 0;
    float m_fMinNextRotTime = 0;
    float m_fMaxNextRotTime = 0;
    float m_fMinRight = 0;
    float m_fMaxRight = 0;
    float m_fMinLeft = 0;
    float m_fMaxLeft = 0;
    float m_fMinRotDurTime = 0;
    float m_fMaxRotDurTime = 0;
    float m_fMinVel = 0;
    float m_fMaxVel = 0;
    float m_fFishScale = 0;
    std::string m_strFishCenterPos;  // "x,y,z,"
    float m_fRange = 0;
    float m_fMinSpeedDurTime = 0;
    float m_fMaxSpeedDurTime = 0;
    float m_fDefaultVel = 0;
    float m_fEscVelRat = 0;
    float m_fAnimSpeed = 0;
    float m_fScaleFishInfo = 0;
    float m_fPosXFishInfo = 0;
    float m_fPosYFishInfo = 0;
    float m_fPosZFishInfo = 0;
    float m_fRotXFishInfo = 0;
    float m_fRotYFishInfo = 0;
    float m_fRotZFishInfo = 0;
    float m_fFishBaseLength = 0;

    Vec3 m_v3FishCenterPos{0, 0, 0};  // m_strFishCenterPos as numbers
};

}  // namespace nv
