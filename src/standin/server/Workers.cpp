#include "standin/server/Workers.h"

#include <system_error>

#include "engine/core/Log.h"

namespace nv {

Workers::Workers(std::size_t most) {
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
}

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> job) {
    if (m_threads.empty()) {
        job();
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_one();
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
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

}  // namespace nv
