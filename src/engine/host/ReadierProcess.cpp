#include "engine/host/ReadierProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

extern char** environ;

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadAtOnce = 4096;
constexpr std::size_t kLongestLine = 4096;  // far longer than any way's
// How often a program's processor time is read while it writes nothing.
constexpr std::chrono::milliseconds kLookEvery(100);
constexpr int kCannotRun = 127;

// Its processor time so far, all its threads' together, in clock ticks; -1 once it is gone.
long long ProcessorTicks(pid_t id) {
    const int file = open(fmt::format("/proc/{}/stat", id).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return -1;
    char text[1024];
    const ssize_t got = read(file, text, sizeof text - 1);
    close(file);
    if (got <= 0) return -1;
    const std::string_view stat(text, std::size_t(got));
    // The name, in parentheses, may hold spaces; the state follows it, and the user and system times are
    // the 12th and 13th fields after it.
    const std::size_t named = stat.rfind(')');
    if (named == std::string_view::npos) return -1;
    std::istringstream fields(std::string(stat.substr(named + 1)));
    std::string field;
    long long user = 0;
    long long system = 0;
    for (int i = 0; i < 11 && fields >> field; ++i) continue;
    if (!(fields >> user >> system)) return -1;
    return user + system;
}

// The program's standard output is the writing end of a pipe; it reads nothing. It is tied to this thread:
// the system kills it when the thread ends, however it ends, and it does not run at all if the thread has
// already ended when it starts.
std::optional<std::pair<pid_t, int>> Spawn(const std::vector<std::string>& command) {
    int ends[2];
    int report[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Log::Warning("cannot start {}: no pipe ({})", command[0], std::strerror(errno));
        return std::nullopt;
    }
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Warning("cannot start {}: no pipe ({})", command[0], std::strerror(errno));
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int nothingError = errno;
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t parent = getpid();
    const pid_t id = vfork();
    if (id == 0) {
        // The child shares this process's memory until it runs the program: system calls only. The handlers
        // of this process are not the child's, nor are its dispositions, which it sets back.
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction action{};
            if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN &&
                action.sa_handler != SIG_DFL) {
                action.sa_handler = SIG_DFL;
                action.sa_flags = 0;
                sigaction(signal, &action, nullptr);
            }
        }
        // It dies with this thread, and does not run if the thread has gone already; in a group of its own,
        // so that whatever it starts is stopped with it.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent || setpgid(0, 0) != 0)
            _exit(kCannotRun);
        int error = nothing < 0 ? nothingError : 0;
        if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(ends[1], STDOUT_FILENO) < 0) {
            if (error == 0) error = errno;
        } else {
            sigprocmask(SIG_SETMASK, &before, nullptr);
            execve(arguments[0], arguments.data(), environ);
            error = errno;
        }
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(kCannotRun);
    }
    const int spawnError = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (nothing >= 0) close(nothing);
    close(ends[1]);
    close(report[1]);
    int failed = id < 0 ? spawnError : 0;
    if (id > 0) {
        // The child has run the program, or failed to, by now.
        ssize_t got = 0;
        while ((got = read(report[0], &failed, sizeof failed)) < 0 && errno == EINTR) continue;
        if (got != sizeof failed) failed = 0;
        if (failed != 0) {
            while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) continue;
        }
    }
    close(report[0]);
    if (failed != 0) {
        Log::Warning("cannot start {} ({})", command[0], std::strerror(failed));
        close(ends[0]);
        return std::nullopt;
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return std::pair{id, ends[0]};
}

}  // namespace

std::vector<GpuState> ReadierProcess::ShareOf(std::vector<GpuState> list, int part, int parts) {
    using Program = std::pair<std::string, GpuProgram::Variant>;
    std::map<Program, int> ways;
    std::vector<Program> programs;
    for (const GpuState& state : list) {
        if (ways[{state.shader, state.variant}]++ == 0) programs.emplace_back(state.shader, state.variant);
    }
    std::vector<std::size_t> byLength(programs.size());
    std::iota(byLength.begin(), byLength.end(), 0);
    std::ranges::sort(byLength, [&](std::size_t a, std::size_t b) {
        return std::pair(-ways[programs[a]], a) < std::pair(-ways[programs[b]], b);
    });
    std::vector<int> lengths(std::size_t(std::max(parts, 1)), 0);
    std::map<Program, int> shareOf;
    for (const std::size_t index : byLength) {
        const Program& program = programs[index];
        const auto shortest = std::ranges::min_element(lengths);
        shareOf[program] = static_cast<int>(shortest - lengths.begin());
        *shortest += ways[program];
    }
    std::erase_if(list,
                  [&](const GpuState& state) { return shareOf[{state.shader, state.variant}] != part; });
    return list;
}

std::unique_ptr<ReadierProcess> ReadierProcess::Start(const std::vector<std::vector<std::string>>& commands,
                                                      const std::vector<GpuState>& list, Bounds bounds) {
    std::vector<Program> programs;
    for (std::size_t part = 0; part < commands.size(); ++part) {
        if (commands[part].empty()) continue;
        if (const auto started = Spawn(commands[part])) {
            const std::vector<GpuState> share =
                ShareOf(list, static_cast<int>(part), static_cast<int>(commands.size()));
            const Clock::time_point now = Clock::now();
            programs.push_back({.id = started->first,
                                .output = started->second,
                                .share = {share.begin(), share.end()},
                                .lastGave = now,
                                .lastMoved = now,
                                .lastLooked = now});
        }
    }
    if (programs.empty()) return nullptr;
    return std::unique_ptr<ReadierProcess>(new ReadierProcess(std::move(programs), list, bounds));
}

ReadierProcess::ReadierProcess(std::vector<Program> programs, const std::vector<GpuState>& list,
                               Bounds bounds)
    : m_programs(std::move(programs)), m_listed(list.begin(), list.end()), m_bounds(bounds) {}

// Reaps them for a moment at most; one that has not ended by then is the system's to reap with this process.
ReadierProcess::~ReadierProcess() {
    constexpr auto kLongestReaping = std::chrono::milliseconds(200);
    for (Program& program : m_programs) Stop(program);
    const Clock::time_point giveUp = Clock::now() + kLongestReaping;
    while (std::ranges::any_of(m_programs, [](Program& p) { return !HasEnded(p); }) && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::vector<GpuState> ReadierProcess::TakeReady() {
    Read(std::chrono::milliseconds(0));
    return std::exchange(m_ready, {});
}

// While the program whose share it is still writes, and within what is left of the frames' wait in all.
bool ReadierProcess::WaitFor(const GpuState& state) {
    if (!m_listed.contains(state)) return false;
    constexpr std::chrono::milliseconds kAtATime(50);
    const Clock::time_point start = Clock::now();
    const auto owner =
        std::ranges::find_if(m_programs, [&](const Program& p) { return p.share.contains(state); });
    for (Clock::time_point now = start;
         owner != m_programs.end() && owner->output >= 0 && !m_given.contains(state) &&
         m_waited + (now - start) < m_bounds.waitingInAll;
         now = Clock::now()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_bounds.waitingInAll - m_waited - (now - start));
        Read(std::clamp(left, std::chrono::milliseconds(0), kAtATime));
    }
    m_waited += Clock::now() - start;
    return true;
}

// Done once they have ended: what they compiled is then in the cache, not on its way there.
bool ReadierProcess::IsDone() {
    Read(std::chrono::milliseconds(0));
    bool done = true;
    for (Program& program : m_programs) {
        if (program.output < 0 && !HasEnded(program)) Watch(program, Clock::now());
        done = done && (!program.running || program.stopped);
    }
    return done;
}

void ReadierProcess::Read(std::chrono::milliseconds wait) {
    std::vector<pollfd> waiting;
    std::vector<Program*> whose;
    for (Program& program : m_programs) {
        if (program.output < 0) continue;
        waiting.push_back({.fd = program.output, .events = POLLIN, .revents = 0});
        whose.push_back(&program);
    }
    if (waiting.empty()) return;
    const int ready = poll(waiting.data(), waiting.size(), static_cast<int>(wait.count()));
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Program& program = *whose[i];
        if (ready > 0 && waiting[i].revents != 0) ReadFrom(program);
        if (program.output >= 0) Watch(program, now);
    }
}

// A program that writes nothing is looked at now and then: processor time is progress too, since one way can
// take a busy machine seconds to compile (7.5 s at a load of 150 on 15 cores), in a fraction of a second of
// the program's own processor time.
void ReadierProcess::Watch(Program& program, Clock::time_point now) {
    if (!program.running || program.stopped) return;
    if (now - program.lastLooked >= kLookEvery) {
        program.lastLooked = now;
        const long long ticks = ProcessorTicks(program.id);
        if (ticks != program.processorTicks) program.lastMoved = now;
        program.processorTicks = ticks;
    }
    const auto Milliseconds = [](Clock::duration duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    };
    static const long kTicksASecond = sysconf(_SC_CLK_TCK);
    const long long worked =
        std::max(program.processorTicks - program.ticksAtLastGave, 0LL) * 1000 / std::max(kTicksASecond, 1L);
    const char* const saidAll = program.output < 0 ? " once it had said all" : "";
    if (now - program.lastMoved > m_bounds.standingStill) {
        Log::Warning("a readying of the ways of drawing has stood still for {} ms{} and is stopped",
                     Milliseconds(now - program.lastMoved), saidAll);
        Stop(program);
    } else if (worked > m_bounds.silence.count() || now - program.lastGave > m_bounds.silenceOnTheClock) {
        const std::string silent =
            worked > m_bounds.silence.count()
                ? fmt::format("{} ms of its processor time", worked)
                : fmt::format("{} ms on the clock", Milliseconds(now - program.lastGave));
        if (program.output < 0) {
            Log::Warning(
                "a readying of the ways of drawing has not ended {} after its last way and is stopped",
                silent);
        } else {
            Log::Warning("a readying of the ways of drawing has given no way for {} and is stopped", silent);
        }
        Stop(program);
    }
}

// What one read gives, and no more: a program that keeps the pipe full does not hold the frame.
void ReadierProcess::ReadFrom(Program& program) {
    char bytes[kReadAtOnce];
    ssize_t got = 0;
    while ((got = read(program.output, bytes, sizeof bytes)) < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (got <= 0) {
        // The end of its output: it has ended, or is about to.
        close(program.output);
        program.output = -1;
        return;
    }
    for (std::string_view rest(bytes, std::size_t(got)); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view piece = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!program.skippingLine) program.partLine.append(piece);
        // A line too long to name a way is passed over to its end.
        if (program.partLine.size() > kLongestLine) {
            program.partLine.clear();
            program.skippingLine = true;
        }
        if (end == std::string_view::npos) break;
        if (!program.skippingLine && TakeLine(program.partLine)) {
            program.lastGave = program.lastMoved = Clock::now();
            program.ticksAtLastGave = std::max(program.processorTicks, 0LL);
        }
        program.partLine.clear();
        program.skippingLine = false;
    }
}

bool ReadierProcess::TakeLine(std::string_view line) {
    try {
        GpuState state = GpuState::FromText(line);
        if (!m_listed.contains(state) || !m_given.insert(state).second) return false;
        m_ready.push_back(std::move(state));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("a readying of the ways of drawing wrote \"{}\": {}", line, error.what());
        return false;
    }
}

// Without waiting for it to end: one held in the kernel (by a disk that is slow to answer) ends only once it
// leaves it, and no frame waits for that. It is reaped when it has.
void ReadierProcess::Stop(Program& program) {
    if (program.running && !program.stopped) {
        kill(-program.id, SIGKILL);
        kill(program.id, SIGKILL);
        program.stopped = true;
    }
    if (program.output >= 0) close(program.output);
    program.output = -1;
    HasEnded(program);
}

bool ReadierProcess::HasEnded(Program& program) {
    if (!program.running) return true;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(program.id, &status, WNOHANG)) < 0 && errno == EINTR) continue;
    if (ended == 0) return false;
    program.running = false;
    if (ended < 0 || program.stopped) return true;
    if (WIFSIGNALED(status)) {
        Log::Warning("a readying of the ways of drawing stopped at signal {}; the window readies the rest",
                     WTERMSIG(status));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        Log::Warning("a readying of the ways of drawing failed ({}); the window readies the rest",
                     WEXITSTATUS(status));
    }
    return true;
}

}  // namespace nv
