/*
 * Keeps a list of named count-downs and adds the frame's game time to each running one. A timer's
 * action may call back into the manager, even to release its own timer, so the list can change
 * while it is being stepped.
 */
#include "game/foundation/timers/MyTimerManager.h"

#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {

void MyTimer::Reset() {
    m_fRunTime = 0;
    Start();
}

void MyTimer::Update() {
    if (!m_bStart || m_fTotalTime == 0) return;
    // Adding time and checking it are separate steps: with a total of 1 and frames of 0.5, two
    // steps fill the timer and the third runs the action.
    if (m_fTotalTime > m_fRunTime) {
        m_fRunTime += Time::Delta();
    } else {
        m_delTimeOut();
    }
}

void MyTimerManager::CreateTimer(std::string_view strTimerID, float fTotalTime, Action delTimeOut) {
    if (!Find(strTimerID)) {
        m_TimerList.push_back(std::make_shared<MyTimer>(MyTimer{.m_strTimerID = std::string(strTimerID),
                                                                .m_fTotalTime = fTotalTime,
                                                                .m_delTimeOut = std::move(delTimeOut)}));
    }
    m_safe = true;
}

void MyTimerManager::ReleaseTimer(std::string_view strTimerID, const Action& delRemoveAfter) {
    m_safe = false;
    if (const auto timer = Find(strTimerID)) {
        if (DebugSwitch::bOn) Log::Warning("Remove : {}", strTimerID);
        std::erase(m_TimerList, timer);
        // The timer has left the list by now, so this action may create a new one under the same
        // name.
        delRemoveAfter();
    }
    m_safe = true;
}

void MyTimerManager::ResetTimer(std::string_view strTimerID) {
    if (const auto timer = Find(strTimerID)) {
        if (DebugSwitch::bOn) Log::Warning("ResetTimer id : {}", strTimerID);
        timer->Reset();
    }
}

void MyTimerManager::StartTimer(std::string_view strTimerID) {
    if (const auto timer = Find(strTimerID)) timer->Start();
}

void MyTimerManager::StopTimer(std::string_view strTimerID) {
    if (const auto timer = Find(strTimerID)) timer->Stop();
}

void MyTimerManager::Update() {
    if (!m_safe) return;
    // By index, because actions create and release timers.
    for (size_t i = 0; i < m_TimerList.size(); ++i) {
        // This copy keeps the timer and its running action alive if that action releases it.
        const std::shared_ptr<MyTimer> timer = m_TimerList[i];
        timer->Update();
    }
}

std::shared_ptr<MyTimer> MyTimerManager::Find(std::string_view strTimerID) const {
    for (const std::shared_ptr<MyTimer>& timer : m_TimerList) {
        if (EqualsIgnoreCase(timer->m_strTimerID, strTimerID)) return timer;
    }
    return nullptr;
}

}  // namespace nv
