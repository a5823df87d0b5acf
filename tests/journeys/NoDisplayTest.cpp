// The game started where no window can open: in a terminal without a desktop, or with a display that is gone.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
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
#include "support/ChildGame.h"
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

// A display at the name given that accepts every connection, and then hangs up on it, holds it without a
// word, answers the client's setup (as a display of one screen does) and then nothing, or goes on to answer
// every request (with an empty reply where one is due) until the client asks for OpenGL as its window opens.
class FakeDisplay {
public:
    enum class Manner { HangsUp, SaysNothing, AnswersTheSetupOnly, GoesQuietAtTheWindow };

    // At a display number of its own that no other display of this machine has, a test run beside this one
    // too: the first from 4100 on whose name is free.
    explicit FakeDisplay(Manner manner) : m_manner(manner) {
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_GE(m_listener, 0);
        for (int number = kFirstNumber; number < kFirstNumber + kNumbers && m_number.empty(); ++number) {
            if (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number))) continue;
            sockaddr_un address{.sun_family = AF_UNIX};
            const std::string name = fmt::format("{:c}/tmp/.X11-unix/X{}", '\0', number);
            std::ranges::copy(name, address.sun_path);
            if (bind(m_listener, reinterpret_cast<const sockaddr*>(&address),
                     offsetof(sockaddr_un, sun_path) + name.size()) == 0)
                m_number = std::to_string(number);
        }
        EXPECT_FALSE(m_number.empty()) << "no display number is free";
        EXPECT_EQ(listen(m_listener, 64), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeDisplay() {
        m_done = true;
        m_thread.join();
        for (const Client& client : m_clients) close(client.connection);
        close(m_listener);
    }
    FakeDisplay(const FakeDisplay&) = delete;

    // As DISPLAY names it.
    std::string Name() const { return ":" + m_number; }
    int Connections() const { return m_connections; }
    // Connections that asked something once their setup was answered.
    int AskedOn() const { return m_askedOn; }
    // Connections that asked for OpenGL, and were answered no more.
    int AskedForOpenGl() const { return m_askedForOpenGl; }

private:
    struct Client {
        int connection = -1;
        std::string asked;  // what has come and is not answered yet
        bool isSetUp = false;
        bool isQuiet = false;
        bool isLittle = true;
        std::uint16_t sequence = 0;
    };

    // The core requests that have a reply.
    static bool HasReply(std::uint8_t request) {
        static constexpr std::uint8_t kWithReply[] = {
            3,  14, 15, 16, 17, 20, 21, 23, 26, 31, 38, 39,  40,  43,  44,  47,  48,  49,  50,  52,
            73, 83, 84, 85, 86, 87, 91, 92, 97, 98, 99, 101, 103, 106, 108, 110, 116, 117, 118, 119};
        return std::ranges::find(kWithReply, request) != std::end(kWithReply);
    }

    void Serve() {
        while (!m_done) {
            std::vector<pollfd> ready{{.fd = m_listener, .events = POLLIN}};
            for (const Client& client : m_clients)
                ready.push_back({.fd = client.isQuiet ? -1 : client.connection, .events = POLLIN});
            if (poll(ready.data(), ready.size(), 20) <= 0) continue;
            for (std::size_t at = 1; at < ready.size(); ++at) {
                if (!(ready[at].revents & (POLLIN | POLLHUP))) continue;
                Client& client = m_clients[at - 1];
                char chunk[4096];
                const ssize_t got = recv(client.connection, chunk, sizeof chunk, 0);
                if (got <= 0) {
                    client.isQuiet = true;  // hung up: held until the end
                    continue;
                }
                client.asked.append(chunk, std::size_t(got));
                Answer(client);
            }
            if (!(ready[0].revents & POLLIN)) continue;
            const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++m_connections;
            if (m_manner == Manner::HangsUp) {
                close(connection);
                continue;
            }
            m_clients.push_back({.connection = connection, .isQuiet = m_manner == Manner::SaysNothing});
        }
    }

    std::uint32_t Number(const Client& client, std::size_t at, int bytes) const {
        std::uint32_t value = 0;
        for (int byte = 0; byte < bytes; ++byte) {
            const int shift = 8 * (client.isLittle ? byte : bytes - 1 - byte);
            value |= std::uint32_t(std::uint8_t(client.asked[at + std::size_t(byte)])) << shift;
        }
        return value;
    }

    // Answers what has come in whole: the setup first (its byte order, the protocol's version and what it
    // authorises with, accepted whatever that is), then each request.
    void Answer(Client& client) {
        std::string reply;
        const auto put = [&](std::uint32_t value, int bytes) {
            for (int byte = 0; byte < bytes; ++byte) {
                const int shift = 8 * (client.isLittle ? byte : bytes - 1 - byte);
                reply.push_back(char(value >> shift & 0xff));
            }
        };
        const auto padded = [](std::size_t bytes) { return (bytes + 3) / 4 * 4; };
        if (!client.isSetUp) {
            if (client.asked.size() < 12) return;
            client.isLittle = client.asked[0] == 'l';
            const std::size_t length = 12 + padded(Number(client, 6, 2)) + padded(Number(client, 8, 2));
            if (client.asked.size() < length) return;
            client.asked.erase(0, length);
            client.isSetUp = true;
            constexpr std::uint32_t kRoot = 0x100, kColormap = 0x20, kVisual = 0x21;
            put(1, 1), put(0, 1), put(11, 2), put(0, 2), put(29, 2);         // accepted: 29 words follow
            put(1, 4), put(0x00200000, 4), put(0x001fffff, 4), put(256, 4);  // release, ids, motion buffer
            put(4, 2), put(65535, 2), put(1, 1), put(1, 1);  // the vendor's name, longest request, screens
            put(0, 1), put(0, 1), put(32, 1), put(32, 1), put(8, 1), put(255, 1), put(0, 4);  // bitmaps, keys
            reply += "fake";
            put(24, 1), put(32, 1), put(32, 1), put(0, 4), put(0, 1);  // a format: 24 bits in 32
            put(kRoot, 4), put(kColormap, 4), put(0xffffff, 4), put(0, 4), put(0, 4);  // the screen
            put(1080, 2), put(1920, 2), put(286, 2), put(508, 2), put(1, 2), put(1, 2);
            put(kVisual, 4), put(0, 1), put(0, 1), put(24, 1), put(1, 1);
            put(24, 1), put(0, 1), put(1, 2), put(0, 4);  // its depth, of one visual
            put(kVisual, 4), put(4, 1), put(8, 1), put(256, 2), put(0xff0000, 4), put(0xff00, 4),
                put(0xff, 4), put(0, 4);  // true colour
        }
        if (m_manner == Manner::AnswersTheSetupOnly && client.isSetUp && !client.asked.empty()) {
            ++m_askedOn;
            client.isQuiet = true;
        }
        while (!client.isQuiet && client.asked.size() >= 4) {
            const std::size_t length = 4 * std::size_t(Number(client, 2, 2));
            if (length < 4 || client.asked.size() < length) break;  // no big requests: none were offered
            const auto request = std::uint8_t(client.asked[0]);
            const std::string_view body = std::string_view(client.asked).substr(4, length - 4);
            ++client.sequence;
            if (client.sequence == 1) ++m_askedOn;
            constexpr std::uint8_t kQueryExtension = 98, kInternAtom = 16;
            if (request == kQueryExtension && body.substr(4, Number(client, 4, 2)) == "GLX") {
                ++m_askedForOpenGl;
                client.isQuiet = true;
                break;
            }
            if (HasReply(request)) {
                // Empty: no extension, no property, no mapping. A name asked for is given an atom of its own.
                const std::size_t at = reply.size();
                put(1, 1), put(0, 1), put(client.sequence, 2), put(0, 4);
                put(request == kInternAtom ? 0x1000u + client.sequence : 0u, 4);
                reply.resize(at + 32);
            }
            client.asked.erase(0, length);
        }
        if (!reply.empty()) send(client.connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    static constexpr int kFirstNumber = 4100;
    static constexpr int kNumbers = 200;

    Manner m_manner;
    std::string m_number;
    int m_listener = -1;
    std::atomic<int> m_connections = 0;
    std::atomic<int> m_askedOn = 0;
    std::atomic<int> m_askedForOpenGl = 0;
    std::atomic<bool> m_done = false;
    std::vector<Client> m_clients;  // the serving thread's until it has ended
    std::thread m_thread;
};

// The game on the display named, with its output in the folder's "output", still running.
pid_t StartTheGame(const std::string& display, const TemporaryFolder& folder) {
    return StartTheChildGame(
        folder,
        {.server = "off", .given = {"DISPLAY=" + display}, .left = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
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
    if (id <= 0) return ending;  // none started, which has failed the test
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
    const FakeDisplay display(FakeDisplay::Manner::HangsUp);
    const std::string refusing = display.Name();
    const TemporaryFolder folder;
    const auto started = std::chrono::steady_clock::now();
    const Ending ending = AwaitTheEnd(StartTheGame(refusing, folder), started, std::chrono::seconds(30));

    ASSERT_TRUE(ending.inTime);
    ASSERT_TRUE(WIFEXITED(ending.status));
    EXPECT_EQ(WEXITSTATUS(ending.status), 1);
    EXPECT_THAT(
        Files::Read(folder.Path() / "output").value_or(""),
        testing::MatchesRegex(fmt::format(
            "error: cannot open a window: no display answers at DISPLAY={} \\([^\n]+\\)\n", refusing)));
    EXPECT_GE(display.Connections(), 10) << "asked once";
    EXPECT_GE(ending.took, std::chrono::seconds(1));
    EXPECT_LT(ending.took, std::chrono::seconds(10));
}

// A display that takes the connection and never answers, answers the setup and then nothing, or stops
// answering as the window opens, holds the start for a few seconds at most, and then the game says so in its
// one line; SIGTERM and Ctrl-C end it at once meanwhile, as they would any program that has nothing to save
// yet.
TEST(NoDisplay, ADisplayThatNeverAnswersIsGivenUpAndTheSignalsEndTheGameMeanwhile) {
    // The line, of the display's name.
    const struct {
        FakeDisplay::Manner manner;
        const char* line;
    } kCases[] = {
        {FakeDisplay::Manner::SaysNothing,
         "error: cannot open a window: no display answers at DISPLAY={} \\(it took the connection and said "
         "nothing for 5 s\\)\n"},
        {FakeDisplay::Manner::AnswersTheSetupOnly,
         "error: cannot open a window: no display answers at DISPLAY={} \\(it took the connection and said "
         "nothing for 5 s\\)\n"},
        // The display's own library names the extensions that this one lacks.
        {FakeDisplay::Manner::GoesQuietAtTheWindow,
         "(Xlib: [^\n]+\n)*error: cannot open a window: the display at DISPLAY={} stopped answering as the "
         "window opened \\(it said nothing for 5 s\\)\n"},
    };
    for (const auto& [manner, line] : kCases) {
        const FakeDisplay display(manner);
        const std::string silent = display.Name();
        {
            const TemporaryFolder folder;
            const auto started = std::chrono::steady_clock::now();
            const Ending ending =
                AwaitTheEnd(StartTheGame(silent, folder), started, std::chrono::seconds(30));
            ASSERT_TRUE(ending.inTime) << silent << ": held for good";
            ASSERT_TRUE(WIFEXITED(ending.status)) << silent;
            EXPECT_EQ(WEXITSTATUS(ending.status), 1) << silent;
            EXPECT_THAT(Files::Read(folder.Path() / "output").value_or(""),
                        testing::MatchesRegex(fmt::format(fmt::runtime(line), silent)));
            EXPECT_GE(ending.took, std::chrono::seconds(4)) << silent;
            EXPECT_LT(ending.took, std::chrono::seconds(10)) << silent;
            EXPECT_FALSE(
                std::filesystem::exists(folder.Path() / "data" / std::to_string(UserInfo::PlayerUID)))
                << silent;
            if (manner != FakeDisplay::Manner::SaysNothing)
                EXPECT_GE(display.AskedOn(), 1) << silent << ": the setup was not taken";
            if (manner == FakeDisplay::Manner::GoesQuietAtTheWindow)
                EXPECT_GE(display.AskedForOpenGl(), 1) << silent << ": the open did not end";
        }
        // Once the display has gone quiet: as the open waits, or as the window does.
        const bool isAtTheWindow = manner == FakeDisplay::Manner::GoesQuietAtTheWindow;
        const auto quietSoFar = [&] {
            return isAtTheWindow ? display.AskedForOpenGl() : display.Connections();
        };
        for (const int signal : {SIGTERM, SIGINT}) {
            const TemporaryFolder folder;
            const int before = quietSoFar();
            const pid_t game = StartTheGame(silent, folder);
            ASSERT_GT(game, 0);
            const auto started = std::chrono::steady_clock::now();
            while (quietSoFar() == before &&
                   std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_GT(quietSoFar(), before) << silent << ": never got there";
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well into the wait
            const auto sent = std::chrono::steady_clock::now();
            kill(game, signal);
            const Ending ending = AwaitTheEnd(game, sent, std::chrono::seconds(30));
            ASSERT_TRUE(ending.inTime) << silent << ", " << strsignal(signal) << ": deaf to it";
            EXPECT_LT(ending.took, std::chrono::milliseconds(1000)) << silent << ", " << strsignal(signal);
            EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal)
                << silent << ", " << strsignal(signal);
            EXPECT_THAT(Files::Read(folder.Path() / "output").value_or(""),
                        testing::MatchesRegex(isAtTheWindow ? "(Xlib: [^\n]+\n)*" : ""))
                << silent << ", " << strsignal(signal);
        }
    }
}

}  // namespace
}  // namespace nv
