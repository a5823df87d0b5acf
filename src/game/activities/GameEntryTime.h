#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace nv {

// The game clock: the server's time, carried on by the time that has passed since it was received.
// The component, in the boot scene, also ticks the clock of a competition.
class GameEntryTime : public Component {
public:
    // The server's text as it came. An empty one makes the time unknown again.
    static void SetNowTime(std::string time);
    static const std::string& NowTime() { return m_strNowTime; }

    static bool IsGetNowTime() { return !m_strNowTime.empty(); }
    // Empty until the server has answered.
    static std::string GetTimeNow();
    // The server's time as it was last heard, carried on by the device's calendar since, as the wheel's
    // countdown counts it; nothing until the server has answered.
    static std::optional<DateTime> ServerNow();

private:
    void OnUpdate() override;
    // Opens or closes the recharge gift when its start or end has passed by the clock, as the server then
    // tells its time.
    void FollowTheRechargeGift();

    static inline std::string m_strNowTime;
    static inline double s_receivedAt = 0;  // in real time
    static inline DateTime s_receivedOn;    // by the device's calendar

    float timer = 0;  // until the competition clock's next second
    bool m_askingAtTheGiftsEdge = false;
    double m_nextAskAtTheGiftsEdge = 0;  // in real time
};

}  // namespace nv
