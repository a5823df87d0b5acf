// Named count-downs in game time, which their owner steps once a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/foundation/Singleton.h"

namespace nv {

namespace MyTimerID {
inline constexpr std::string_view ID_POWERZONE_TIMER = "PoweZoneTimer";
inline constexpr std::string_view ID_MORETHAN_SOMEVALUE_TIMER = "MoreThanSomeValueTimer";
}  // namespace MyTimerID

// Once its time is up, it runs its action at every step until it is reset or stopped.
struct MyTimer {
    void Reset();
    void Start() { m_bStart = true; }
    void Stop() { m_bStart = false; }
    void Update();

    std::string m_strTimerID;
    float m_fTotalTime = 0;  // a timer of no length never runs
    float m_fRunTime = 0;
    bool m_bStart = true;
    Action m_delTimeOut;
};

// Names are compared ignoring case. A name that matches no timer changes nothing.
class MyTimerManager : public Singleton<MyTimerManager> {
public:
    // Does nothing when the name is taken.
    void CreateTimer(std::string_view strTimerID, float fTotalTime, Action delTimeOut);
    void ReleaseTimer(std::string_view strTimerID, const Action& delRemoveAfter);
    void ResetTimer(std::string_view strTimerID);
    void StartTimer(std::string_view strTimerID);
    void StopTimer(std::string_view strTimerID);
    void Update();

private:
    std::shared_ptr<MyTimer> Find(std::string_view strTimerID) const;

    // Shared, because a timer's action may release that very timer.
    std::vector<std::shared_ptr<MyTimer>> m_TimerList;
    bool m_safe = true;  // false during a release, when Update must not run
};

}  // namespace nv
