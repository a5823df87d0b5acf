/*
 * Steps numbered waits once per component update. Adding a timer only stores its data; starting it
 * stamps the begin time, and later updates compare the clock with that stamp instead of summing
 * frame times.
 */
#include "game/foundation/timers/TTimerManager.h"

#include <algorithm>

namespace nv {

NV_COMPONENT(TTimerManager);

void TTimer::SetData(float fWaitTime, Action EndCallback, Action UpdateCallback) {
    m_fWaitTime = fWaitTime;
    m_EndCallback = std::move(EndCallback);
    m_UpdateCallback = std::move(UpdateCallback);
}

void TTimer::StartCheck() {
    m_bStart = true;
    m_fBeginTime = Time::Now();
}

void TTimer::Update() {
    if (!m_bStart) return;
    if (Time::Now() - m_fBeginTime > m_fWaitTime) {
        m_EndCallback();
        StopCheck();
    } else {
        m_UpdateCallback();
    }
}

void TTimerManager::AddTimer(int nID, float fWaitTime, Action EndCallback, Action UpdateCallback) {
    if (!Find(nID)) m_ListTimer.emplace_back().SetID(nID);
    Find(nID)->SetData(fWaitTime, std::move(EndCallback), std::move(UpdateCallback));
}

void TTimerManager::StartTimer(int nID) {
    if (TTimer* timer = Find(nID)) timer->StartCheck();
}

void TTimerManager::StopTimer(int nID) {
    if (TTimer* timer = Find(nID)) timer->StopCheck();
}

void TTimerManager::OnUpdate() {
    // The count is taken first, so a timer added by a callback gets its first update in the next
    // frame. Growing the deque at its end leaves the timer that is running in place.
    const size_t count = m_ListTimer.size();
    for (size_t i = 0; i < count; ++i) m_ListTimer[i].Update();
}

TTimer* TTimerManager::Find(int nID) {
    const auto found = std::ranges::find(m_ListTimer, nID, &TTimer::GetID);
    return found == m_ListTimer.end() ? nullptr : &*found;
}

}  // namespace nv
