// The events that the bulletin board switches on for a period. They are set at start-up and last for the run;
// the home menu, the catch rules and each event's window read them.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace nv {

struct TimedEvent {
    bool m_bShowInActivity = false;  // announced, and not yet opened from the activity list
    DateTime startTime;
    DateTime endTime;

    int startLv = 0;          // the jewel sign-ins: the level from which it is offered
    int isShow = 0;           // gold and energy: 1 is the usual picture, anything else the New Year's
    int startus = 0;          // energy: 1 for rare fish only, 2 for the top grade only, else both
    std::string huodong;      // energy: its headline
    std::string neirong;      // energy: its text
    std::string Texturename;  // the New Year events: a picture of the board's
};

namespace TimedEvents {

inline TimedEvent FortuneWheel;
inline TimedEvent SignJewel;
inline TimedEvent SignJewel7;
inline TimedEvent BuyBag;
inline TimedEvent GoldDouble;
inline TimedEvent Energy;
inline TimedEvent ChineseKnot;
inline TimedEvent Redpacket;
inline TimedEvent FireWork;

inline bool IsGoldDouble = false;  // stays on for the rest of the run

// As at the start of a run, for a host that runs the game more than once.
inline void ResetAll() {
    for (TimedEvent* event : {&FortuneWheel, &SignJewel, &SignJewel7, &BuyBag, &GoldDouble, &Energy,
                              &ChineseKnot, &Redpacket, &FireWork})
        *event = {};
    IsGoldDouble = false;
}

}  // namespace TimedEvents

}  // namespace nv
