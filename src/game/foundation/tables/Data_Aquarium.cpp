/*
 * Builds one tank size, or one species' swimming record, from a JSON row by binding numbered
 * columns to members through a ColumnReader. The column numbers are the contract with the table,
 * so a column renumbered there has to be renumbered here too.
 */
#include "game/foundation/tables/Data_Aquarium.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

Data_Aquarium::Data_Aquarium(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_strAquaID);
    read("t2", m_iMaxCount);
    read("t3", m_iGoldCount);
    read("t4", m_iCashCount);
    read("t5", m_strAquaBaseID);
    read("t6", m_bCanBuy);
    read("t7", m_fGrowthBonus);
}

Data_AquaFish::Data_AquaFish(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iNO);
    read("t2", m_strFishID);
    read("t3", m_eSwimType);
    read("t4", m_fMinNextRotTime);
    read("t5", m_fMaxNextRotTime);
    read("t6", m_fMinRight);
    read("t7", m_fMaxRight);
    read("t8", m_fMinLeft);
    read("t9", m_fMaxLeft);
    read("t10", m_fMinRotDurTime);
    read("t11", m_fMaxRotDurTime);
    read("t12", m_fMinVel);
    read("t13", m_fMaxVel);
    read("t14", m_fFishScale);
    // The position stays text here. m_v3FishCenterPos still holds zeros when this constructor
    // ends, so it has to be filled from this string before the numbers are used.
    read("t15", m_strFishCenterPos);
    read("t16", m_fRange);
    read("t17", m_fMinSpeedDurTime);
    read("t18", m_fMaxSpeedDurTime);
    read("t19", m_fDefaultVel);
    read("t20", m_fEscVelRat);
    read("t21", m_fAnimSpeed);
    read("t22", m_fScaleFishInfo);
    read("t23", m_fPosXFishInfo);
    read("t24", m_fPosYFishInfo);
    read("t25", m_fPosZFishInfo);
    read("t26", m_fRotXFishInfo);
    read("t27", m_fRotYFishInfo);
    read("t28", m_fRotZFishInfo);
    read("t29", m_fFishBaseLength);
}

}  // namespace nv
