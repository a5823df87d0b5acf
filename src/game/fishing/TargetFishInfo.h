#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/fishing/InGameStates.h"

namespace nv {

struct FishData;
struct MapFishData;

// The fish of the current cast: what was rolled, and how it stands in the fight. Nothing clears the
// record as a whole, so a field keeps its value until a later cast sets it.
class TargetFishInfo {
public:
    enum class LineBreak { None = -1, PullLow, PullHigh, BeyondLineLen };

    // Never null: the first fish of the first place until another is set.
    static const FishData* CurFishData();
    static void SetFishData(std::string_view fishId);
    // Never null: an empty row until one is set.
    static const MapFishData* CurrMapFishData();
    static void SetMapFishData(const MapFishData* row);
    static std::string m_strFishRewardID();
    static Color FishNameColor(int grade);

    // At hooking: works out strength, power, run-away and jump values and the flags from the rolled fish.
    static void DeriveFromRoll();

    // As rolled.
    static inline float m_fFishLen = 1;  // metres
    static inline float m_fFishWeight = 0;
    static inline float m_fFishLenRelateHP = 1;  // the length that sizes its strength
    static inline float m_fTaoPaoFishArg = 0;    // how fast it gains distance at this place
    static inline int m_nFishExp = 0;
    static inline int m_nFishGold = 0;
    static inline int m_nFishScore = 0;
    static inline int m_nFishGrade = 0;

    // Set at hooking.
    static inline bool m_bBig = false;
    static inline bool m_bNew = false;
    static inline bool m_bBoss = false;
    static inline bool m_bSpecial = false;  // rarity 4 or 5
    static inline bool m_bAllowFishJump = true;
    static inline float m_fHP = 0;
    static inline float m_fPower = 0;  // 0 to 10
    static inline float m_fRunAwayDist = 0;
    static inline float m_fLeftRunAwayDist = 0;  // large for a weak fish, small for a strong one
    static inline float m_fRunAwaySpeed = 0;
    static inline float m_fEnergy = 0;  // seconds of the one-step cycle
    static inline float m_fFightTime = 0;
    static inline float m_fJumpOdds = 0;  // percent
    static inline int m_nJumpOdds = 0;    // of a leap close to the boat
    static inline float m_fMinJumpTime = 0;
    static inline float m_fMaxJumpTime = 0;
    static inline float m_fAfterJumpScale = 1;
    static inline float m_fFishRad = 0;

    // The fight.
    static inline float m_fCurHP = 0;           // may go below 0
    static inline float m_fVirDist = 0;         // its distance, in the units of the line's length
    static inline float m_fCurRunAwayDist = 0;  // where its first run ends
    static inline FIGHTING_LOOPSTATE m_eCycleState = FIGHTING_LOOPSTATE::Fighting1StepCycle;
    static inline bool m_bFightTime = true;  // the two- or three-step cycle of this round has been chosen
    static inline bool m_bJump = true;       // it is in the air
    static inline bool m_bMoveRight = true;
    static inline LineBreak m_lastLineBreakWhy = LineBreak::None;

    // The fight's statistics.
    static inline float m_fHookBeginTime = 0;  // game time of the bite
    static inline float m_fHookTotalTime = 0;
    static inline float m_fPressTime_Fighting = 0;
    static inline float m_fMaxDMGPerSec = 0;  // the largest damage pop-up
    static inline float m_fMaxDist = 0;       // the largest distance that the line gauge showed
    static inline float m_fMaxVirDist = 0;    // the furthest that it has run

    // For the readout of a test build.
    static inline float m_fCurrTime_Fighting = 0;
    static inline float m_fCurrNum_Fighting = 0;
    static inline float m_fVirDist_OnceMax = 0;

    static constexpr Color m_cGray{0.765f, 0.765f, 0.765f, 1};
    static constexpr Color m_cWhite{1, 1, 1, 1};
    static constexpr Color m_cGreen{0.368f, 0.941f, 0.407f, 1};
    static constexpr Color m_cBlue{0.219f, 0.772f, 1, 1};
    static constexpr Color m_cViolet{0.788f, 0.247f, 1, 1};
    static constexpr Color m_cOrange{1, 0.792f, 0.074f, 1};

private:
    static inline const FishData* m_fishData = nullptr;
    static inline const MapFishData* _currMapFishData = nullptr;
};

}  // namespace nv
