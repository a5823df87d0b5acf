// The server's workers under a user's limit of tasks: it starts what it can, and answers all the same.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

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

}  // namespace
}  // namespace nv
