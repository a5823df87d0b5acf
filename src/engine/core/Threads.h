// The threads that the game starts for itself. A user's limit of tasks can leave no room for one: where the
// game can do without it, the caller does, and says so once with DoWithout; where it cannot, Start ends the
// game cleanly.
#pragma once

#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace nv::Threads {

// What Start throws where the thread cannot start: what needed it goes no further, and the log has said it.
class NotStarted : public std::system_error {
public:
    using std::system_error::system_error;
};

// Says in one line that the thread named cannot start, and asks the host to end the game with status 1 once
// the frame is over: its quit hooks run and what is on its way to the disk gets there. Then throws
// NotStarted.
[[noreturn]] void CannotDoWithout(std::string_view thread, const std::system_error& error);

// Says in one line, once for each thread named, that it cannot start and what the game does without it.
void DoWithout(std::string_view thread, const std::system_error& error, std::string_view instead);

// A thread that the game cannot do without.
template <class Work>
std::thread Start(std::string_view thread, Work&& work) {
    try {
        return std::thread(std::forward<Work>(work));
    } catch (const std::system_error& error) {
        CannotDoWithout(thread, error);
    }
}

// The tasks that this user may yet start, where the system limits them (the system's own root is held to no
// limit; the root of a user namespace, a container's, is). Empty where there is no limit.
std::optional<long> TasksLeftToTheUser();

// For the host, once: a thread that the game cannot do without did not start, and the game ends.
bool TakeEndRequest();
// For the host, at its end: the status for the process, 1 when such a thread did not start.
int ExitStatus();

}  // namespace nv::Threads
