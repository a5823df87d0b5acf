#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

#include "standin/server/RecentUse.h"

namespace nv {

// The threads that answer the server's connections, as many as the system lets the process start up to a
// number: under a user's limit of tasks, fewer, and with none at all each connection is answered on the
// thread that hands it over. A server that cannot start its threads still serves, and the game it runs in
// goes on.
//
// Each job comes with a key, the place that its connection came from. The keys take turns: a worker that
// comes free takes the first job of the key that holds fewest jobs, waiting and running, and of those alike
// the one that has used the workers least of late (standin::RecentUse); but the key that has waited longest
// since its last turn is passed over only as many times as keys wait, or as there are workers. So a crowd, of
// one place or of many, however many connections it queues, keeps a place that asks for little waiting for
// the next worker that comes free, and now and then one more; and a place of several jobs beside many places
// of one each waits a round or two of them, not for as long as they ask. No key holds more than
// `mostOfOneKey` workers at once, so that a crowd whose connections are slow leaves the others workers.
class Workers final : public httplib::TaskQueue {
public:
    // `mostOfOneKey` 0 for all of them.
    explicit Workers(std::size_t most, std::size_t mostOfOneKey = 0);
    ~Workers() override;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    std::size_t Count() const { return m_threads.size(); }
    // Whether every worker has a job now, so that a job that comes waits.
    bool IsEveryOneBusy();
    // A job of no key, all such together.
    void enqueue(std::function<void()> job) override;
    // Its number, by which it may be withdrawn while it waits. `isFirst` for a job that the next worker to
    // come free takes before any other: one for which a worker is being freed.
    uint64_t Enqueue(const std::string& key, std::function<void()> job, bool isFirst = false);
    // True for a job that was still waiting, which now never runs; false for one taken up, or done.
    bool Withdraw(const std::string& key, uint64_t job);
    // Once the jobs given are done; the threads end.
    void shutdown() override;

private:
    struct Key {
        std::deque<std::pair<uint64_t, std::function<void()>>> jobs;
        std::size_t running = 0;
        bool isInTurn = false;  // among m_turns
    };

    void Work();
    std::deque<std::string>::iterator Next(std::chrono::steady_clock::time_point now);
    // A key that has jobs waiting and may run one more takes its place at the end of the turns.
    void QueueTurn(const std::string& key, Key& state);

    std::size_t m_mostOfOneKey;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Key> m_keys;  // those with jobs waiting or running
    std::deque<std::string> m_turns;    // the keys whose jobs may be taken, in the order they came
    std::deque<std::string> m_first;    // of those, the keys whose first job goes before the others
    standin::RecentUse m_used;          // of the workers, by key
    std::size_t m_waiting = 0;          // jobs of every key
    std::size_t m_running = 0;          // of every key
    uint64_t m_lastJob = 0;
    std::size_t m_passedOver = 0;  // the workers that went to others since the first of m_turns had one
    bool m_stopping = false;
    std::vector<std::thread> m_threads;  // last, so that they start once all above are made
};

}  // namespace nv
