#include "engine/core/Threads.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace nv::Threads {
namespace {

std::atomic<bool> g_mustEnd = false;
std::atomic<bool> g_endTaken = false;

// Whether this program runs as the system's own root, whom the system does not hold to a limit of tasks. The
// root of a user namespace is another user to the system, and is held to it.
bool IsTheSystemsRoot() {
    if (geteuid() != 0) return false;
    std::ifstream map("/proc/self/uid_map");
    if (!map) return true;  // a system without user namespaces
    std::uint64_t inside = 1;
    std::uint64_t outside = 1;
    std::uint64_t count = 0;
    map >> inside >> outside >> count;
    // The initial namespace maps every id to itself.
    return inside == 0 && outside == 0 && count == std::numeric_limits<std::uint32_t>::max();
}

}  // namespace

// The tasks that this user may yet start, where the system limits them: none of them may be taken from the
// game. Empty where there is no limit.
std::optional<long> TasksLeftToTheUser() {
    rlimit limit{};
    if (IsTheSystemsRoot() || getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::string user = std::to_string(getuid());
    long tasks = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::ifstream status(entry.path() / "status");
        bool mine = false;
        for (std::string line; std::getline(status, line);) {
            std::istringstream fields(line);
            std::string key;
            std::string value;
            fields >> key >> value;
            if (key == "Uid:") mine = value == user;
            if (key == "Threads:" && mine) tasks += std::atol(value.c_str());
        }
    }
    return long(limit.rlim_cur) - tasks;
}

void CannotDoWithout(std::string_view thread, const std::system_error& error) {
    // Only the first says it: what fails after it fails for the same cause, and the game is ending.
    if (!g_mustEnd.exchange(true))
        Log::Error("cannot start the thread of {} ({}): the game ends", thread, error.code().message());
    throw NotStarted(error.code(), std::string("cannot start the thread of ") + std::string(thread));
}

void DoWithout(std::string_view thread, const std::system_error& error, std::string_view instead) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> told;
    {
        const std::lock_guard lock(mutex);
        if (!told.emplace(thread).second) return;
    }
    Log::Warning("cannot start the thread of {} ({}): {}", thread, error.code().message(), instead);
}

bool TakeEndRequest() {
    return g_mustEnd && !g_endTaken.exchange(true);
}

int ExitStatus() {
    return g_mustEnd ? 1 : 0;
}

}  // namespace nv::Threads
