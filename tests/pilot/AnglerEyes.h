#pragma once

#include <deque>
#include <optional>

#include "engine/core/Math.h"

namespace nv {

// What the angler knows of a cast: only what the screen shows, and that a fifth of a second late.
class AnglerEyes {
public:
    static constexpr int kReactionFrames = 12;

    struct Glimpse {
        float tension = 0;          // where the needle stands; 0 while there is no gauge
        int litCells = 0;           // of the cast meter
        std::optional<Vec2> flick;  // the way that the arrows at the reel point, in the screenshot
        bool isHandOnReel = false;
        // The stun lesson's notes by the stun bar are up, and where the bar's mark of the power zone stands.
        bool isStunLesson = false;
        float powerZone = 1;
    };

    void Look();  // once a frame; after a gap, all that was seen is forgotten

    const Glimpse& Seen() const { return m_glimpses.at(kTrendFrames); }
    // Where the needle will be by now, if it has gone on as it was seen to move.
    float ExpectedTension() const;
    bool IsNeedleStill() const { return Seen().tension == m_glimpses.front().tension; }

private:
    static constexpr int kTrendFrames = 4;

    std::deque<Glimpse> m_glimpses;  // the oldest first
    int m_lastFrame = 0;
};

}  // namespace nv
