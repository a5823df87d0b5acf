/*
 * Catches up on the hourly star draws. It notes how long the unmarked fish have waited, then goes
 * back from the longest wait to one hour and marks a random fish among those present.
 */
#include "game/aquarium/StarDraws.h"

#include <algorithm>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {

void RunStarDraws(const AquaFishList& fish) {
    if (fish.empty()) return;

    struct Entrant {
        FishingAquaFish* record;
        int hours;
    };
    const DateTime now = DateTime::Now();
    std::vector<Entrant> entrants;
    int longest = 0;
    for (const auto& record : fish) {
        // A fish without an update date counts from the day it was put in.
        if (record->m_strUpdateDate.empty()) record->m_strUpdateDate = record->m_strStartDate;
        const int hours = FloorToInt((now - WexoUtil::StringToDate(record->m_strUpdateDate)).TotalHours());
        // Marked fish count here too, so some hours may have no candidates and are passed over.
        longest = std::max(longest, hours);
        if (!record->m_bForward) entrants.push_back({record.get(), hours});
    }
    UserInfo::UserData().m_strComeAquaTime = now.ToString();

    std::vector<FishingAquaFish*> candidates;
    // With waits of 3 and 1 hours, hours 3 and 2 can only draw the first fish, and hour 1 draws
    // from both.
    for (int hour = longest; hour >= 1; --hour) {
        candidates.clear();
        for (const Entrant& entrant : entrants) {
            if (entrant.hours >= hour) candidates.push_back(entrant.record);
        }
        if (!candidates.empty())
            candidates[Random::Range(0, static_cast<int>(candidates.size()))]->m_bForward = true;
    }
}

}  // namespace nv
