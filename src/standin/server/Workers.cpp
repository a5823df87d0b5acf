#include "standin/server/Workers.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace nv {

Workers::Workers(std::size_t most, std::size_t mostOfOneKey)
    : m_mostOfOneKey(mostOfOneKey == 0 ? most : mostOfOneKey) {
    m_threads.reserve(most);
    while (m_threads.size() < most) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error& error) {
            Log::Warning(
                "server: {} of {} workers started ({}); {}", m_threads.size(), most, error.what(),
                m_threads.empty() ? "each connection is answered as it comes" : "the rest wait for them");
            break;
        }
    }
    // Of fewer workers than asked for, a key holds the same share.
    if (m_threads.size() < most) {
        const std::scoped_lock lock(m_mutex);
        m_mostOfOneKey = std::max<std::size_t>(1, m_mostOfOneKey * m_threads.size() / most);
    }
}

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> job) {
    Enqueue("", std::move(job));
}

void Workers::Enqueue(const std::string& key, std::function<void()> job) {
    if (m_threads.empty()) {
        job();
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        Key& state = m_keys[key];
        state.jobs.push_back(std::move(job));
        ++m_waiting;
        QueueTurn(key, state);
    }
    m_changed.notify_one();
}

void Workers::QueueTurn(const std::string& key, Key& state) {
    if (state.isInTurn || state.jobs.empty() || state.running >= m_mostOfOneKey) return;
    state.isInTurn = true;
    m_turns.push_back(key);
}

void Workers::shutdown() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) thread.join();
    }
}

void Workers::Work() {
    for (;;) {
        std::function<void()> job;
        std::string key;
        {
            std::unique_lock lock(m_mutex);
            // A job that waits while its key holds its most is taken once one of that key's ends.
            m_changed.wait(lock, [this] { return !m_turns.empty() || (m_stopping && m_waiting == 0); });
            if (m_turns.empty()) return;
            key = std::move(m_turns.front());
            m_turns.pop_front();
            Key& state = m_keys.at(key);
            state.isInTurn = false;
            job = std::move(state.jobs.front());
            state.jobs.pop_front();
            --m_waiting;
            ++state.running;
            QueueTurn(key, state);
        }
        job();
        job = nullptr;  // what it holds goes before the next is taken
        bool isStopping = false;
        {
            const std::scoped_lock lock(m_mutex);
            Key& state = m_keys.at(key);
            --state.running;
            if (state.jobs.empty() && state.running == 0) {
                m_keys.erase(key);
            } else {
                QueueTurn(key, state);
            }
            isStopping = m_stopping;
        }
        // At the stop, the others may be waiting for the last job to end.
        isStopping ? m_changed.notify_all() : m_changed.notify_one();
    }
}

}  // namespace nv
