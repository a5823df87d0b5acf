#include "engine/host/ReadierProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <numeric>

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
                                                      const std::vector<GpuState>& list,
                                                      std::chrono::milliseconds silence) {
    std::vector<Program> programs;
    for (std::size_t part = 0; part < commands.size(); ++part) {
        if (commands[part].empty()) continue;
        if (const auto started = Spawn(commands[part])) {
            const std::vector<GpuState> share =
                ShareOf(list, static_cast<int>(part), static_cast<int>(commands.size()));
            programs.push_back({.id = started->first,
                                .output = started->second,
                                .share = {share.begin(), share.end()},
                                .lastGave = std::chrono::steady_clock::now()});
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

// While the program whose share it is still writes, and for a frame's longest wait at most.
bool ReadierProcess::WaitFor(const GpuState& state) {
    if (!m_listed.contains(state)) return false;
    constexpr std::chrono::milliseconds kAtATime(50);
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    const auto owner =
        std::ranges::find_if(m_programs, [&](const Program& p) { return p.share.contains(state); });
    while (owner != m_programs.end() && owner->output >= 0 && !m_given.contains(state) &&
           std::chrono::steady_clock::now() < giveUp)
        Read(kAtATime);
    return true;
}

// Done once they have ended: what they compiled is then in the cache, not on its way there.
bool ReadierProcess::IsDone() {
    Read(std::chrono::milliseconds(0));
    bool done = true;
    for (Program& program : m_programs) {
        if (program.output < 0 && !HasEnded(program) &&
            std::chrono::steady_clock::now() - program.lastGave > m_silence) {
            Log::Warning(
                "a readying of the ways of drawing has not ended {} ms after its last word and is stopped",
                m_silence.count());
            Stop(program);
        }
        done = done && !program.running;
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
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Program& program = *whose[i];
        if (ready > 0 && waiting[i].revents != 0) {
            ReadFrom(program);
        }
        if (program.output >= 0 && now - program.lastGave > m_silence) {
            Log::Warning("a readying of the ways of drawing has given no way for {} ms and is stopped",
                         m_silence.count());
            Stop(program);
        }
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
        if (!program.skippingLine && TakeLine(program.partLine))
            program.lastGave = std::chrono::steady_clock::now();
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
