#pragma once

// What the two windows that announce a new fishing place share.
namespace nv {

// The last place that is open at this level, counted from 1.
int PlaceNumberByLevel(int level);

// In a challenge, the next fish is held back while the announcement is up. This presents it.
void ShowChallengeFishIfDue();

}  // namespace nv
