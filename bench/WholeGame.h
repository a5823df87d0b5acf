#pragma once

#include <functional>

#include "pilot/Pilot.h"

namespace nv {

// The one running game that the benchmarks of the whole game share. bench/run gives each a process of its
// own.
namespace WholeGame {

// Starts it at the first call, as a level 20 player. Its data folder is the one that NUVIFIN_SLOW_DISK names,
// when it names one: the folder that the slow disk of bench/run slows.
Pilot& Game();
bool OnASlowDisk();

// Plays on until a fish is being fought.
void StartFight();
// Call before each frame: the fish stays strong and far, so that the fight lasts as long as the measuring
// does.
void KeepFighting();

// From home through the bag, the handbook, the chest, the fortune wheel, the jewel shop and the aquarium to
// the water, and three fish.
void MakeTrip();

// The processor time that `work` takes on this thread, which leaves out waits for the disk and for other
// programs.
double Milliseconds(const std::function<void()>& work);

}  // namespace WholeGame
}  // namespace nv
