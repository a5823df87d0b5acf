#include "engine/host/ReadierProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

extern char** environ;

namespace nv {
namespace {

constexpr std::size_t kReadAtOnce = 4096;
constexpr std::size_t kLongestLine = 4096;  // far longer than any way's

// The program's standard output is the writing end of a pipe; it reads nothing.
std::optional<std::pair<pid_t, int>> Spawn(const std::vector<std::string>& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Log::Warning("cannot start {}: no pipe ({})", command[0], std::strerror(errno));
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t id = 0;
    const int failed = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        Log::Warning("cannot start {} ({})", command[0], std::strerror(failed));
        close(ends[0]);
        return std::nullopt;
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return std::pair{id, ends[0]};
}

}  // namespace

std::unique_ptr<ReadierProcess> ReadierProcess::Start(const std::vector<std::vector<std::string>>& commands,
                                                      const std::vector<GpuState>& list,
                                                      std::chrono::milliseconds silence) {
    std::vector<Program> programs;
    for (const std::vector<std::string>& command : commands) {
        if (command.empty()) continue;
        if (const auto started = Spawn(command)) {
            programs.push_back({.id = started->first,
                                .output = started->second,
                                .lastHeard = std::chrono::steady_clock::now()});
        }
    }
    if (programs.empty()) return nullptr;
    return std::unique_ptr<ReadierProcess>(new ReadierProcess(std::move(programs), list, silence));
}

ReadierProcess::ReadierProcess(std::vector<Program> programs, const std::vector<GpuState>& list,
                               std::chrono::milliseconds silence)
    : m_programs(std::move(programs)), m_listed(list.begin(), list.end()), m_silence(silence) {}

ReadierProcess::~ReadierProcess() {
    for (Program& program : m_programs) Stop(program);
}

std::vector<GpuState> ReadierProcess::TakeReady() {
    Read(std::chrono::milliseconds(0));
    return std::exchange(m_ready, {});
}

bool ReadierProcess::WaitFor(const GpuState& state) {
    if (!m_listed.contains(state)) return false;
    constexpr std::chrono::milliseconds kAtATime(100);
    while (!AllHaveWritten() && !m_given.contains(state)) Read(kAtATime);
    return true;
}

// Done once they have ended: what they compiled is then in the cache, not on its way there.
bool ReadierProcess::IsDone() {
    Read(std::chrono::milliseconds(0));
    bool done = true;
    for (Program& program : m_programs) {
        if (program.output >= 0 || HasEnded(program)) {
            done = done && !program.running;
            continue;
        }
        if (std::chrono::steady_clock::now() - program.lastHeard > m_silence) Stop(program);
        done = done && !program.running;
    }
    return done;
}

bool ReadierProcess::AllHaveWritten() const {
    return std::ranges::all_of(m_programs, [](const Program& program) { return program.output < 0; });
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
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Program& program = *whose[i];
        if (ready > 0 && waiting[i].revents != 0) {
            ReadFrom(program);
        } else if (now - program.lastHeard > m_silence) {
            Log::Warning("a readying of the ways of drawing has said nothing for {} ms and is stopped",
                         m_silence.count());
            Stop(program);
        }
    }
}

void ReadierProcess::ReadFrom(Program& program) {
    char bytes[kReadAtOnce];
    while (true) {
        const ssize_t got = read(program.output, bytes, sizeof bytes);
        if (got > 0) {
            program.lastHeard = std::chrono::steady_clock::now();
            program.partLine.append(bytes, std::size_t(got));
            for (std::size_t end = 0; (end = program.partLine.find('\n')) != std::string::npos;) {
                TakeLine(std::string_view(program.partLine).substr(0, end));
                program.partLine.erase(0, end + 1);
            }
            // A line that never ends names no way of drawing.
            if (program.partLine.size() > kLongestLine) program.partLine.clear();
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // The end of its output: it has ended, or is about to.
        close(program.output);
        program.output = -1;
        return;
    }
}

void ReadierProcess::TakeLine(std::string_view line) {
    try {
        GpuState state = GpuState::FromText(line);
        if (!m_listed.contains(state) || !m_given.insert(state).second) return;
        m_ready.push_back(std::move(state));
    } catch (const std::exception& error) {
        Log::Warning("a readying of the ways of drawing wrote \"{}\": {}", line, error.what());
    }
}

void ReadierProcess::Stop(Program& program) {
    if (program.running) {
        kill(program.id, SIGKILL);
        while (waitpid(program.id, nullptr, 0) < 0 && errno == EINTR) continue;
        program.running = false;
    }
    if (program.output >= 0) close(program.output);
    program.output = -1;
}

bool ReadierProcess::HasEnded(Program& program) {
    if (!program.running) return true;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(program.id, &status, WNOHANG)) < 0 && errno == EINTR) continue;
    if (ended == 0) return false;
    program.running = false;
    if (ended < 0) return true;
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
