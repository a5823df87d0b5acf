#pragma once

#include <string>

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

private:
    void OnUpdate() override;

    static inline std::string m_strNowTime;
    static inline double s_receivedAt = 0;  // in real time

    float timer = 0;  // until the competition clock's next second
};

}  // namespace nv
