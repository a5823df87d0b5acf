/*
 * Turns JSON rows into fish records and into the weight rows of the fish roll, pairing column
 * names with members through a ColumnReader. The constructors derive nothing from what they read.
 * GameData's look-ups later use the grade limits, the gold per growth step and the categories.
 */
#include "game/foundation/tables/FishData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

FishData::FishData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_iNO);
    read("t2", m_strID);
    read("t3", m_fMaxLength);
    read("t4", m_fHalfWidthRatio);
    read("t5", m_fHalfHeightRatio);
    read("t6", m_iRareRate);
    // Kept as text. This constructor leaves m_arrCategory empty, and GameData::IsMarlinFish looks
    // only there, so it answers false until that list is filled.
    read("t7", m_strCategory);
    read("t8", m_fStamina);
    read("t9", m_fMinJumpTime);
    read("t10", m_fMaxJumpTime);
    read("t11", m_fJumpPercent);
    // The numbering jumps from t11 to t14 here, and later from t46 to t49, so a column number
    // cannot be worked out from a member's position.
    read("t14", m_strModel);
    read("t15", m_fModelScale);
    read("t16", m_fCenterOffsetMin);
    read("t17", m_fCenterOffsetMax);
    read("t18", m_fCenterSpeedMin);
    read("t19", m_fCenterSpeedMax);
    read("t20", m_fMoveOffsetMin);
    read("t21", m_fMoveOffsetMax);
    read("t22", m_fMoveSpeedMin);
    read("t23", m_fMoveSpeedMax);
    read("t24", m_fMoveStayTimeMin);
    read("t25", m_fMoveStayTimeMax);
    read("t26", m_iZoomInJumpChance);
    read("t27", m_iZoomInJumpChanceUp);
    read("t28", m_iFightingPattern1);
    read("t29", m_iFightingPattern2);
    read("t30", m_iLandingType);
    read("t31", m_fJerkingFail_1_Ratio);
    read("t32", m_fJerkingFail_1_Tension);
    read("t33", m_fJerkingFail_1_RunAwayDist);
    read("t34", m_fJerkingFail_2_Ratio);
    read("t35", m_fJerkingFail_2_Tension);
    read("t36", m_fJerkingFail_2_RunAwayDist);
    read("t37", m_iGrowthMinute);
    read("t38", m_iGrowthMax);
    // These seven run from the lowest grade to the highest, the order in which
    // GameData::GetGrowthGoldPerGrade numbers them 1 to 7.
    read("t39", m_iGoldPerGrowthD);
    read("t40", m_iGoldPerGrowthC);
    read("t41", m_iGoldPerGrowthB);
    read("t42", m_iGoldPerGrowthA);
    read("t43", m_iGoldPerGrowthS);
    read("t44", m_iGoldPerGrowthSS);
    read("t45", m_iGoldPerGrowthSSS);
    read("t46", m_iGrowthCompleteCash);
    read("t49", m_strHabitat);
    read("t50", m_fGrade1);
    read("t51", m_fGrade2);
    read("t52", m_fGrade3);
    read("t53", m_fGrade4);
    read("t54", m_fGrade5);
    read("t55", m_fGrade6);
    read("t56", m_fGrade7);
    read("t57", m_fLengthAddition);
    read("t58", m_fWidthAddition);
    read("t59", m_fFailedFishSize);
    read("t60", m_fFishBookFishSize);
    read("t61", m_fLoadingFishSize);
    read("t62", m_fChallengeFishSize);
}

CreateFishRareData::CreateFishRareData(const Json::Value& row) {
    const ColumnReader read(row);
    // This table counts from t0, so a weight and its column share a number: m_fRare5 is t5.
    read("t0", m_iCurRatio);
    read("t1", m_fRare1);
    read("t2", m_fRare2);
    read("t3", m_fRare3);
    read("t4", m_fRare4);
    read("t5", m_fRare5);
    read("t6", m_fRare6);
    read("t7", m_fRare7);
    read("t8", m_fRare8);
    read("t9", m_fRare9);
}

}  // namespace nv
