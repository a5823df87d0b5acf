// The socket channel's address, asked of the server again after connections that failed.

#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OnlineGame.h"

namespace nv {
namespace {

using namespace std::chrono_literals;
using SocketAddress = OnlineGame;

// A port of the loopback on which nothing listens: a connection to it is refused at once.
std::string RefusingAddress() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return "ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

// A server that names another address at each ask, none of which takes the connection: the game asks again
// after a failed connection, each time a while later, and does not go round as fast as the refusals come.
TEST_F(SocketAddress, IsAskedAgainAfterFailedConnectionsEachTimeLater) {
    const std::string addresses[] = {RefusingAddress(), RefusingAddress()};
    const auto say = [&](size_t asked) {
        server.Say("/socket", R"({"url": ")" + addresses[asked % 2] + R"("})");
    };
    say(0);
    PilotOptions options;
    options.game.server = server.Address();
    options.game.dataDirectory = data.Path();
    options.game.devSwitches = {"socket"};
    options.save = PreparedSave::Named("returning");
    pilot.emplace(options);
    size_t asked = 0;
    for (const auto until = std::chrono::steady_clock::now() + 4s;
         std::chrono::steady_clock::now() < until;) {
        Step();
        std::this_thread::sleep_for(2ms);
        if (const size_t now = server.Heard("/socket").size(); now != asked) say(asked = now);
    }
    EXPECT_GE(asked, 2u) << "asked again after a failed connection";
    EXPECT_LE(asked, 8u);
}

}  // namespace
}  // namespace nv
