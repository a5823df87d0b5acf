#pragma once

#include <string>
#include <vector>

namespace nv {

namespace Json {
class Value;
}

// The size grade of a catch.
enum class FishGrade {
    FishGrade_Error = 0,
    FishGrade_Null = 0,
    FishGrade_D = 1,
    FishGrade_C = 2,
    FishGrade_B = 3,
    FishGrade_A = 4,
    FishGrade_S = 5,
    FishGrade_SS = 6,
    FishGrade_Count = 6,
};

// One thing that can bite: a species of fish, a key or a piece of litter. Lengths are in metres.
struct FishData {
    FishData() = default;
    explicit FishData(const Json::Value& row);

    int m_iNO = 0;
    std::string m_strID;
    float m_fMaxLength = 0;
    float m_fHalfWidthRatio = 0;  // with the height ratio and the length, gives the fish's strength
    float m_fHalfHeightRatio = 0;
    int m_iRareRate = 0;        // 1 to 5
    std::string m_strCategory;  // such as "[4,7]"
    int m_fStamina = 0;         // seconds of one fighting period
    float m_fMinJumpTime = 0;
    float m_fMaxJumpTime = 0;
    float m_fJumpPercent = 0;
    std::string m_strModel;
    float m_fModelScale = 0;
    float m_fCenterOffsetMin = 0;
    float m_fCenterOffsetMax = 0;
    float m_fCenterSpeedMin = 0;
    float m_fCenterSpeedMax = 0;
    float m_fMoveOffsetMin = 0;
    float m_fMoveOffsetMax = 0;
    float m_fMoveSpeedMin = 0;
    float m_fMoveSpeedMax = 0;
    float m_fMoveStayTimeMin = 0;
    float m_fMoveStayTimeMax = 0;
    int m_iZoomInJumpChance = 0;
    int m_iZoomInJumpChanceUp = 0;
    int m_iFightingPattern1 = 0;
    int m_iFightingPattern2 = 0;
    int m_iLandingType = 0;  // 1 a fish, 2 a key, 3 litter
    float m_fJerkingFail_1_Ratio = 0;
    float m_fJerkingFail_1_Tension = 0;
    float m_fJerkingFail_1_RunAwayDist = 0;
    float m_fJerkingFail_2_Ratio = 0;
    float m_fJerkingFail_2_Tension = 0;
    float m_fJerkingFail_2_RunAwayDist = 0;
    int m_iGrowthMinute = 0;  // length of one growth step in a tank
    int m_iGrowthMax = 0;     // steps to full growth
    int m_iGoldPerGrowthD = 0;
    int m_iGoldPerGrowthC = 0;
    int m_iGoldPerGrowthB = 0;
    int m_iGoldPerGrowthA = 0;
    int m_iGoldPerGrowthS = 0;
    int m_iGoldPerGrowthSS = 0;
    int m_iGoldPerGrowthSSS = 0;
    int m_iGrowthCompleteCash = 0;  // jewels that the grown fish pays in place of gold; 0 for none
    std::string m_strHabitat;       // the ids of its places, or "0"
    float m_fGrade1 = 0;            // upper length limits of the size grades
    float m_fGrade2 = 0;
    float m_fGrade3 = 0;
    float m_fGrade4 = 0;
    float m_fGrade5 = 0;
    float m_fGrade6 = 0;
    float m_fGrade7 = 0;
    float m_fLengthAddition = 0;  // weight = (length x m_fLengthAddition)^3 x m_fWidthAddition
    float m_fWidthAddition = 0;
    float m_fFailedFishSize = 0;  // display scales; 0 leaves the choice to the window
    float m_fFishBookFishSize = 0;
    float m_fLoadingFishSize = 0;
    float m_fChallengeFishSize = 0;

    std::vector<int> m_arrCategory;  // m_strCategory as numbers
};

// The weights of the fish roll at one rarity bonus: rarities 1 to 5, three kinds of key, litter.
struct CreateFishRareData {
    explicit CreateFishRareData(const Json::Value& row);

    float Weight() const { return GameWeight() + m_fRare6 + m_fRare7 + m_fRare8 + m_fRare9; }
    // A competition draws among the fish only.
    float GameWeight() const { return m_fRare1 + m_fRare2 + m_fRare3 + m_fRare4 + m_fRare5; }

    int m_iCurRatio = 0;
    float m_fRare1 = 0;
    float m_fRare2 = 0;
    float m_fRare3 = 0;
    float m_fRare4 = 0;
    float m_fRare5 = 0;
    float m_fRare6 = 0;
    float m_fRare7 = 0;
    float m_fRare8 = 0;
    float m_fRare9 = 0;
};

}  // namespace nv
