#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/rewards/RewardItem.h"

namespace nv {

struct QuestDataPeck;

// The three rewards for collecting the fish of one place, which are claimed in order.
class BookCollection {
public:
    static constexpr int kTiers = 3;

    // By the position of the place's book in the handbook.
    explicit BookCollection(int placeIndex) : m_place(placeIndex) {}

    int Collected() const;
    int ClaimedTiers() const;
    // Its threshold and rewards; null for a tier that the table lacks.
    const QuestDataPeck* Tier(int tier) const;
    bool CanClaim(int tier) const;

    // Records the tier, grants its rewards and saves. Gives what was granted: nothing unless CanClaim.
    std::vector<RewardItem> Claim(int tier) const;

    static RewardItem ToReward(const std::string& itemId, int count);
    // The claimed count that reaching a tier records: 1 below a threshold of 10, 2 below 14, else 3.
    static int CountForThreshold(int threshold);

private:
    std::string PlaceId() const;

    int m_place;
};

}  // namespace nv
