// The pay rules of the daily reward calendar: a cycle of seven days, each paying what the SignData table sets
// for the day and the player's level band, twice on a double day. Its window is not offered yet.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace nv {

class DailySignIn {
public:
    static constexpr int kCycle = 7;

    struct Reward {
        std::string id;  // empty when the band has no row for the day
        int count = 0;   // before doubling
    };

    // The last row, in table order, of the player's band for day 1 to 7.
    static Reward GetRewardIdByDay(int day, int level);
    // True when the server's date lies before the last sign-in's, taken as whole dates.
    static bool JudgeIsFakeTimeSign(DateTime nowDate, DateTime beforeDate);

    enum class Outcome { Paid, NothingToPay, BagFull };
    // Pays today's cell (the kept-day count), counts the day, records the server's time of it and saves, all
    // at once. A full bag for a new item pays and counts nothing.
    static Outcome RewardItem(DateTime serverTime);
    // The judgement of a new opening: resets the cycle when the clock has been set back. True when today
    // can be signed.
    static bool Refresh(DateTime serverTime);
};

}  // namespace nv
