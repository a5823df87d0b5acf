#pragma once

#include <string_view>

namespace nv {

struct FishData;

// The fish of the current cast.
class TargetFishInfo {
public:
    // The first fish of the first place until another is set.
    static const FishData* CurFishData();
    static void SetFishData(std::string_view fishId);

    static inline float m_fFishWeight = 0;
    static inline float m_fMaxVirDist = 0;     // the furthest that it has run
    static inline float m_fHookTotalTime = 0;  // the length of the fight, in seconds

private:
    static inline const FishData* m_fishData = nullptr;
};

}  // namespace nv
