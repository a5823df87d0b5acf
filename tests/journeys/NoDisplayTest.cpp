// The game started where no window can open: in a terminal without a desktop, or with a display that is gone.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// It says so in one line naming the display, and ends at once: it plays on unseen nowhere, and leaves the
// player's folder as it was, for the next start.
TEST(NoDisplay, EndsTheGameAtOnceWithOneLineNamingTheDisplay) {
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    const std::filesystem::path data = folder.Path() / "data";
    constexpr const char* kNoServerThere = ":4093";
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X4093"));
    const struct {
        std::string environment;
        std::string line;
        bool isAtOnce = false;  // where no display is named, none is asked, nor asked again
    } kCases[] = {
        {"-u DISPLAY", "error: cannot open a window: there is no display here \\(DISPLAY is not set\\)\n",
         true},
        {"-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0",
         "error: cannot open a window: no display answers at WAYLAND_DISPLAY=wayland-0, which "
         "XDG_RUNTIME_DIR "
         "does not lead to \\(DISPLAY is not set\\)\n",
         true},
        // With SDL's own reason.
        {fmt::format("DISPLAY={}", kNoServerThere),
         fmt::format(
             "error: cannot open a window: no display answers at DISPLAY={} \\(x11 not available\\)\n",
             kNoServerThere)},
        // A Wayland display that the session's runtime folder does not lead to is not asked, so its library
        // says nothing of its own.
        {fmt::format("-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0 DISPLAY={}", kNoServerThere),
         fmt::format("error: cannot open a window: no display answers at DISPLAY={} nor at "
                     "WAYLAND_DISPLAY=wayland-0, which XDG_RUNTIME_DIR does not lead to \\([^\n]+\\)\n",
                     kNoServerThere)},
    };
    for (const auto& [environment, line, isAtOnce] : kCases) {
        // What would have drawn it unseen is not named, as a player's terminal does not name it. Without
        // --size too, which asks the desktop's size first.
        const std::string command = fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 30 '{}' --data-dir '{}' "
            "--server off >'{}' 2>&1",
            environment, (Files::ProgramDirectory() / "nuvifin").string(), data.string(), output.string());
        const auto started = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        if (isAtOnce)
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000))
                << environment;
        ASSERT_TRUE(WIFEXITED(status)) << environment;
        EXPECT_EQ(WEXITSTATUS(status), 1) << environment << ": " << Files::Read(output).value_or("");
        EXPECT_THAT(Files::Read(output).value_or(""), testing::MatchesRegex(line)) << environment;
        EXPECT_FALSE(std::filesystem::exists(data / std::to_string(UserInfo::PlayerUID))) << environment;
    }
}

// A display at the name given that accepts every connection, and then hangs up on it or holds it without a
// word.
class FakeDisplay {
public:
    enum class Manner { HangsUp, SaysNothing };

    FakeDisplay(std::string_view number, Manner manner) : m_manner(manner) {
        EXPECT_FALSE(std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)));
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_GE(m_listener, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        const std::string name = fmt::format("{:c}/tmp/.X11-unix/X{}", '\0', number);
        std::ranges::copy(name, address.sun_path);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<const sockaddr*>(&address),
                       offsetof(sockaddr_un, sun_path) + name.size()),
                  0)
            << std::strerror(errno);
        EXPECT_EQ(listen(m_listener, 64), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeDisplay() {
        m_done = true;
        m_thread.join();
        for (const int connection : m_held) close(connection);
        close(m_listener);
    }
    FakeDisplay(const FakeDisplay&) = delete;

    int Connections() const { return m_connections; }

private:
    void Serve() {
        while (!m_done) {
            pollfd ready{.fd = m_listener, .events = POLLIN};
            if (poll(&ready, 1, 20) <= 0) continue;
            const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++m_connections;
            if (m_manner == Manner::HangsUp)
                close(connection);
            else
                m_held.push_back(connection);
        }
    }

    Manner m_manner;
    int m_listener = -1;
    std::atomic<int> m_connections = 0;
    std::atomic<bool> m_done = false;
    std::vector<int> m_held;  // the serving thread's until it has ended
    std::thread m_thread;
};

// The game on the display named, with its output in the folder's "output", still running. All that the
// child does between its fork and the game is a system call: the test's other threads may hold a lock.
pid_t StartTheGame(const std::string& display, const TemporaryFolder& folder) {
    const std::string game = (Files::ProgramDirectory() / "nuvifin").string();
    const std::string data = (folder.Path() / "data").string();
    std::vector<std::string> variables{"DISPLAY=" + display};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
            !text.starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(text);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::vector<const char*> arguments{game.c_str(), "--data-dir", data.c_str(), "--size",
                                             "540x960",    "--server",   "off",        nullptr};
    const int output =
        open((folder.Path() / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(output, 0);
    const pid_t id = fork();
    if (id == 0) {
        if (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) _exit(125);
        execve(game.c_str(), const_cast<char* const*>(arguments.data()), environment.data());
        _exit(127);
    }
    close(output);
    return id;
}

// How the game ended, waiting up to `longest` for it (and then killing it), and how long it took from
// `since`.
struct Ending {
    int status = 0;
    bool inTime = false;
    std::chrono::steady_clock::duration took{};
};

Ending AwaitTheEnd(pid_t id, std::chrono::steady_clock::time_point since, std::chrono::seconds longest) {
    Ending ending;
    while (waitpid(id, &ending.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - since > longest) {
            kill(id, SIGKILL);
            waitpid(id, &ending.status, 0);
            return ending;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ending.inTime = true;
    ending.took = std::chrono::steady_clock::now() - since;
    return ending;
}

// An X server refuses a connection now and then by itself: a display that does so is asked again, tens of
// milliseconds apart, for a second or two before the game gives up. This one hangs up on every connection.
TEST(NoDisplay, ADisplayThatRefusesIsAskedAgainForAWhile) {
    constexpr const char* kRefusing = ":4094";
    const FakeDisplay display("4094", FakeDisplay::Manner::HangsUp);
    const TemporaryFolder folder;
    const auto started = std::chrono::steady_clock::now();
    const Ending ending = AwaitTheEnd(StartTheGame(kRefusing, folder), started, std::chrono::seconds(30));

    ASSERT_TRUE(ending.inTime);
    ASSERT_TRUE(WIFEXITED(ending.status));
    EXPECT_EQ(WEXITSTATUS(ending.status), 1);
    EXPECT_THAT(
        Files::Read(folder.Path() / "output").value_or(""),
        testing::MatchesRegex(fmt::format(
            "error: cannot open a window: no display answers at DISPLAY={} \\([^\n]+\\)\n", kRefusing)));
    EXPECT_GE(display.Connections(), 10) << "asked once";
    EXPECT_GE(ending.took, std::chrono::seconds(1));
    EXPECT_LT(ending.took, std::chrono::seconds(10));
}

// A display that takes the connection and never answers holds the open for a few seconds at most, and then
// the game says so in its one line; SIGTERM and Ctrl-C end it at once meanwhile, as they would any program
// that has nothing to save yet.
TEST(NoDisplay, ADisplayThatNeverAnswersIsGivenUpAndTheSignalsEndTheGameMeanwhile) {
    constexpr const char* kSilent = ":4095";
    const FakeDisplay display("4095", FakeDisplay::Manner::SaysNothing);
    {
        const TemporaryFolder folder;
        const auto started = std::chrono::steady_clock::now();
        const Ending ending = AwaitTheEnd(StartTheGame(kSilent, folder), started, std::chrono::seconds(30));
        ASSERT_TRUE(ending.inTime) << "held for good";
        ASSERT_TRUE(WIFEXITED(ending.status));
        EXPECT_EQ(WEXITSTATUS(ending.status), 1);
        EXPECT_EQ(Files::Read(folder.Path() / "output").value_or(""),
                  fmt::format("error: cannot open a window: no display answers at DISPLAY={} (it took the "
                              "connection and said nothing for 5 s)\n",
                              kSilent));
        EXPECT_GE(ending.took, std::chrono::seconds(4));
        EXPECT_LT(ending.took, std::chrono::seconds(10));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / std::to_string(UserInfo::PlayerUID)));
    }
    for (const int signal : {SIGTERM, SIGINT}) {
        const TemporaryFolder folder;
        const int before = display.Connections();
        const pid_t game = StartTheGame(kSilent, folder);
        const auto started = std::chrono::steady_clock::now();
        while (display.Connections() == before &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(display.Connections(), before) << "never opened";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well into the open's wait
        const auto sent = std::chrono::steady_clock::now();
        kill(game, signal);
        const Ending ending = AwaitTheEnd(game, sent, std::chrono::seconds(30));
        ASSERT_TRUE(ending.inTime) << strsignal(signal) << ": deaf to it";
        EXPECT_LT(ending.took, std::chrono::milliseconds(1000)) << strsignal(signal);
        EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal) << strsignal(signal);
        EXPECT_EQ(Files::Read(folder.Path() / "output").value_or(""), "") << strsignal(signal);
    }
}

}  // namespace
}  // namespace nv
