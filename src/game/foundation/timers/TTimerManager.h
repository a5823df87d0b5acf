// Numbered waits in game time, stepped by a component of the scene.
#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace nv {

// Runs its update callback in every frame of the wait, and its end callback once.
class TTimer {
public:
    void SetID(int nID) { m_nID = nID; }
    int GetID() const { return m_nID; }
    void SetData(float fWaitTime, Action EndCallback, Action UpdateCallback = {});
    void StartCheck();
    void StopCheck() { m_bStart = false; }
    void Update();

private:
    int m_nID = 0;
    float m_fWaitTime = 0;
    float m_fBeginTime = 0;
    bool m_bStart = false;
    Action m_EndCallback;
    Action m_UpdateCallback;
};

// A number that matches no timer changes nothing.
class TTimerManager : public Component {
public:
    // The one created last.
    static Ref<TTimerManager> Instance() { return ms_instance; }

    // A new timer is stopped. One that has this number already keeps running, with the new wait and
    // callbacks.
    void AddTimer(int nID, float fWaitTime, Action EndCallback, Action UpdateCallback = {});
    void StartTimer(int nID);
    void StopTimer(int nID);

protected:
    void OnCreate() override { ms_instance = this; }
    void OnUpdate() override;

private:
    TTimer* Find(int nID);

    static inline Ref<TTimerManager> ms_instance;
    std::deque<TTimer> m_ListTimer;  // a deque, so that a callback may add timers
};

}  // namespace nv
