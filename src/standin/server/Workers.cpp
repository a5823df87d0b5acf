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

uint64_t Workers::Enqueue(const std::string& key, std::function<void()> job, bool isFirst) {
    if (m_threads.empty()) {
        job();
        return 0;
    }
    uint64_t number = 0;
    {
        const std::scoped_lock lock(m_mutex);
        Key& state = m_keys[key];
        number = ++m_lastJob;
        isFirst ? state.jobs.emplace_front(number, std::move(job))
                : state.jobs.emplace_back(number, std::move(job));
        ++m_waiting;
        QueueTurn(key, state);
        if (isFirst) m_first.push_back(key);
    }
    m_changed.notify_one();
    return number;
}

bool Workers::IsEveryOneBusy() {
    const std::scoped_lock lock(m_mutex);
    return m_running >= m_threads.size();
}

bool Workers::Withdraw(const std::string& key, uint64_t job) {
    std::function<void()> withdrawn;  // what it holds goes outside the lock
    const std::scoped_lock lock(m_mutex);
    const auto found = m_keys.find(key);
    if (found == m_keys.end()) return false;
    Key& state = found->second;
    const auto waiting =
        std::ranges::find(state.jobs, job, &std::pair<uint64_t, std::function<void()>>::first);
    if (waiting == state.jobs.end()) return false;
    withdrawn = std::move(waiting->second);
    state.jobs.erase(waiting);
    --m_waiting;
    if (state.jobs.empty() && state.isInTurn) {
        std::erase(m_turns, key);
        state.isInTurn = false;
    }
    if (state.jobs.empty() && state.running == 0) m_keys.erase(found);
    return true;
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

// The key that holds fewest jobs; of those alike, the one that has used least of late, and then the first
// that came. Of m_turns, which is not empty, on the lock.
std::deque<std::string>::iterator Workers::Next(std::chrono::steady_clock::time_point now) {
    const auto asks = [this](const std::string& key) {
        const Key& state = m_keys.at(key);
        return state.jobs.size() + state.running;
    };
    auto next = m_turns.begin();
    double least = m_used.Of(*next, now);
    size_t asked = asks(*next);
    for (auto turn = std::next(next); turn != m_turns.end(); ++turn) {
        const double used = m_used.Of(*turn, now);
        const size_t itsAsks = asks(*turn);
        if (standin::RecentUse::GoesBefore(itsAsks, used, asked, least)) {
            least = used;
            asked = itsAsks;
            next = turn;
        }
    }
    return next;
}

void Workers::Work() {
    for (;;) {
        std::function<void()> job;
        std::string key;
        std::chrono::steady_clock::time_point began;
        {
            std::unique_lock lock(m_mutex);
            // A job that waits while its key holds its most is taken once one of that key's ends.
            m_changed.wait(lock, [this] { return !m_turns.empty() || (m_stopping && m_waiting == 0); });
            if (m_turns.empty()) return;
            // A job for which a worker was freed; else the next in turn.
            began = std::chrono::steady_clock::now();
            auto next = m_turns.end();
            while (next == m_turns.end() && !m_first.empty()) {
                next = std::ranges::find(m_turns, m_first.front());
                m_first.pop_front();
            }
            // The key that has waited longest since its last turn is passed over only as many times as keys
            // wait, or as there are workers, so that none waits for ever beside many keys of fewer jobs; and
            // a key that asks for little beside a few that ask for much seldom waits for a second worker,
            // which slow peers may hold for their time limit.
            if (next == m_turns.end()) {
                next = m_passedOver >= std::max(m_turns.size(), m_threads.size()) ? m_turns.begin()
                                                                                  : Next(began);
                m_passedOver = next == m_turns.begin() ? 0 : m_passedOver + 1;
            }
            key = std::move(*next);
            m_turns.erase(next);
            Key& state = m_keys.at(key);
            state.isInTurn = false;
            job = std::move(state.jobs.front().second);
            state.jobs.pop_front();
            --m_waiting;
            ++state.running;
            ++m_running;
            m_used.Began(key, began);
            QueueTurn(key, state);
        }
        job();
        job = nullptr;  // what it holds goes before the next is taken
        bool isStopping = false;
        {
            const std::scoped_lock lock(m_mutex);
            m_used.Ended(key, began, std::chrono::steady_clock::now());
            Key& state = m_keys.at(key);
            --state.running;
            --m_running;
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
