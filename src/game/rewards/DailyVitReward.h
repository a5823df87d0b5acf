// The energy gift of noon (12:00 to 14:00) and of the evening (19:00 to 21:00), by the device's clock.
// Its state is in the main record, and reaches the disk with the next save.
#pragma once

#include "engine/scene/Ref.h"

namespace nv {
class Node;
}

namespace nv::DailyVitReward {

inline constexpr int kEnergy = 50;

// Makes both gifts available again on a new day. For start-up and the return from a pause.
void RefreshDailyVitReward();
bool CheckIfNextDay();

// Shows the button only while a gift is to be had.
void RefreshDailyVitRewardButton(Ref<Node> rewardbutton);
void GiveVitToPlayer(int vitcount, Ref<Node> btn);

// Seconds until the next gift's hours begin.
double CountDailyRewardLeftTime();

}  // namespace nv::DailyVitReward
