#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace nv {

// The threads that answer the server's connections, as many as the system lets the process start up to a
// number: under a user's limit of tasks, fewer, and with none at all each connection is answered on the
// thread that hands it over. A server that cannot start its threads still serves, and the game it runs in
// goes on.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t most);
    ~Workers() override;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    std::size_t Count() const { return m_threads.size(); }
    void enqueue(std::function<void()> job) override;
    // Once the jobs given are done; the threads end.
    void shutdown() override;

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;  // last, so that they start once all above are made
};

}  // namespace nv
