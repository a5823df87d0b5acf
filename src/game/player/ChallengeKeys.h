// The names under which the challenge mode's progress is saved.
#pragma once

#include <array>

namespace nv::ChallengeKeys {

struct Stage {
    const char* pass;
    const char* reset;
};

// Open, visited, all passed.
inline constexpr std::array kSwitches{"openChallenge", "inFirst", "allPass"};
inline constexpr std::array<Stage, 10> kStages{{
    {"onePass", "oneReset"},
    {"twoPass", "twoReset"},
    {"threePass", "threeReset"},
    {"fourPass", "fourReset"},
    {"fivePass", "fiveReset"},
    {"sixPass", "sixReset"},
    {"sevenPass", "sevenReset"},
    {"eightPass", "eightReset"},
    {"ninePass", "nineReset"},
    {"TenPass", "TenReset"},
}};
inline constexpr const char* ResetTime = "resettime";

}  // namespace nv::ChallengeKeys
