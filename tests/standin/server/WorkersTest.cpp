// The server's workers under a user's limit of tasks: it starts what it can, and answers all the same; and
// under a crowd of one place, which takes its turn with every other place and holds only its share.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "standin/server/Workers.h"
#include "support/UserOfItsOwn.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// The tasks of this process now. A sanitizer starts a thread of its own beside the first that the process
// starts, which the user's limit counts too: one started and ended first leaves only that.
rlim_t TasksOfThisProcess() {
    std::atomic<pid_t> first = 0;
    std::thread([&] { first = gettid(); }).join();
    const fs::path ended = fs::path("/proc/self/task") / std::to_string(first);
    for (int wait = 0; fs::exists(ended) && wait < 1000; ++wait) usleep(1000);
    rlim_t tasks = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++tasks;
    return tasks;
}

// In a process of its own, as a user who runs nothing else, allowed this process and `threads` more: how
// many of 8 workers started, or 100 and more if the jobs were not all done.
int WorkersStartedUnderALimit(rlim_t threads) {
    const pid_t child = fork();
    if (child == 0) {
        const uid_t user = UserOfItsOwn();
        if (geteuid() == 0 && (setgid(user) != 0 || setuid(user) != 0)) _exit(200);
        // The limit counts every task of the user: those of this process, and no other.
        const rlim_t tasks = TasksOfThisProcess();
        const rlimit limit{threads + tasks, threads + tasks};
        if (setrlimit(RLIMIT_NPROC, &limit) != 0) _exit(201);
        std::atomic<int> done = 0;
        int started = 0;
        {
            Workers workers(8);
            started = static_cast<int>(workers.Count());
            for (int job = 0; job < 20; ++job) workers.enqueue([&] { ++done; });
            workers.shutdown();
        }
        _exit(done == 20 ? started : 100 + started);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(WorkersTest, StartWhatTheLimitAllowsAndDoEveryJob) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only root can become";
    EXPECT_EQ(WorkersStartedUnderALimit(3), 3);
    EXPECT_EQ(WorkersStartedUnderALimit(0), 0);
    EXPECT_EQ(WorkersStartedUnderALimit(100), 8);
}

// A gate that the crowd's jobs wait at until the test opens it.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_isOpen; });
    }
    void Open() {
        {
            const std::scoped_lock lock(m_mutex);
            m_isOpen = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isOpen = false;
};

// A crowd of one place that queues many jobs, each of which holds its worker: a job of another place still
// finds a worker, and the places take turns at each worker that comes free.
TEST(WorkersTest, ACrowdOfOnePlaceHoldsItsShareAndTakesItsTurn) {
    Gate gate;
    std::atomic<bool> isHonestDone = false;
    {
        Workers workers(4, 3);
        for (int i = 0; i < 40; ++i) workers.Enqueue("crowd", [&] { gate.Wait(); });
        workers.Enqueue("honest", [&] { isHonestDone = true; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isHonestDone && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(isHonestDone) << "the crowd held every worker";
        gate.Open();
    }

    std::mutex mutex;
    std::vector<std::string> order;
    Gate held;
    {
        Workers one(1);
        one.Enqueue("crowd", [&] { held.Wait(); });
        for (int i = 0; i < 5; ++i) {
            one.Enqueue("crowd", [&] {
                const std::scoped_lock lock(mutex);
                order.push_back("crowd");
            });
        }
        one.Enqueue("honest", [&] {
            const std::scoped_lock lock(mutex);
            order.push_back("honest");
        });
        one.enqueue([&] {
            const std::scoped_lock lock(mutex);
            order.push_back("no place");
        });
        held.Open();
        one.shutdown();
    }
    // The crowd's first held the one worker, which is all of its share: the others' go next.
    EXPECT_EQ(order,
              (std::vector<std::string>{"honest", "no place", "crowd", "crowd", "crowd", "crowd", "crowd"}));
}

// Eight places whose jobs each hold a worker for a while, more of them than there are workers: a job of a
// place that has used the workers less than any of them of late takes the next worker that comes free, not
// one after a job of each of the eight.
TEST(WorkersTest, APlaceThatAsksForLittleTakesTheNextWorkerBeforeACrowdOfManyPlaces) {
    std::atomic<int> crowdStarted = 0;
    std::atomic<int> startedBeforeHonest = -1;
    {
        Workers workers(2);
        for (int job = 0; job < 6; ++job) {
            for (int place = 0; place < 8; ++place) {
                workers.Enqueue("crowd " + std::to_string(place), [&] {
                    ++crowdStarted;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                });
            }
        }
        // Once every place of the crowd has had a worker.
        while (crowdStarted < 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int before = crowdStarted;
        workers.Enqueue("honest", [&] { startedBeforeHonest = crowdStarted - before; });
        workers.shutdown();
    }
    EXPECT_GE(startedBeforeHonest, 0);
    EXPECT_LE(startedBeforeHonest, 2) << "the crowd's jobs that took a worker while the honest one waited";
}

// A place with two jobs waiting beside eight places of one each, each of which gives another as soon as its
// last is done: it takes a worker after a round or two of them, not once none of them asks.
TEST(WorkersTest, APlaceOfTwoJobsBesideManyPlacesOfOneIsNotKeptWaitingForEver) {
    std::atomic<bool> isCrowdDone = false;
    std::atomic<int> crowdStarted = 0;
    std::atomic<int> machineDone = 0;
    std::atomic<int> startedBeforeMachine = -1;
    std::vector<std::thread> feeders;
    {
        Workers workers(2);
        for (int place = 0; place < 8; ++place) {
            feeders.emplace_back([&, key = "crowd " + std::to_string(place)] {
                while (!isCrowdDone) {
                    std::atomic<bool> isDone = false;
                    workers.Enqueue(key, [&] {
                        ++crowdStarted;
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                        isDone = true;
                    });
                    while (!isDone) std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });
        }
        while (crowdStarted < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int before = crowdStarted;
        for (int job = 0; job < 2; ++job) {
            workers.Enqueue("machine", [&] {
                if (++machineDone == 2) startedBeforeMachine = crowdStarted - before;
            });
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (machineDone < 2 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        isCrowdDone = true;
        for (std::thread& feeder : feeders) feeder.join();
        workers.shutdown();
    }
    EXPECT_GE(startedBeforeMachine, 0);
    EXPECT_LE(startedBeforeMachine, 3 * 8)
        << "the crowd's jobs that took a worker before both of the machine's";
}

}  // namespace
}  // namespace nv
