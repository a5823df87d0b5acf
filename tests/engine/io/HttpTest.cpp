/*
 * Runs the HTTP client against a small server on the loopback address, which answers on a thread
 * of its own or not at all. A request starts with Get or Post and ends during WaitForAll or by
 * Abort; its handle then tells status, text and failure. Requests in flight are counted for the
 * whole process, so each test finishes or aborts its own.
 */
#include <future>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Http.h"

namespace nv {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A loopback port that takes connections, and stays silent unless told to answer.
class Listener {
public:
    Listener() {
        // The port is left at zero, so the system picks a free one and getsockname reads it back
        // for the URL. Once listening, the system completes connections even if nobody accepts
        // them, which makes a silent server.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_socket, 4);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
    }
    ~Listener() { close(m_socket); }

    // Answers one request once it has been read up to `ending`, and gives its text.
    std::future<std::string> Answer(std::string ending, int status, std::string body) {
        // The task uses this listener's socket, so the listener must outlive the future. A future
        // from std::async waits in its destructor, and the tests declare it after the listener.
        return std::async(std::launch::async, [=, this] {
            const int connection = accept(m_socket, nullptr, nullptr);
            std::string request;
            for (char c; !request.ends_with(ending) && read(connection, &c, 1) == 1;) request += c;
            // No length is sent: the body ends where the connection closes.
            const std::string reply = fmt::format("HTTP/1.0 {} X\r\n\r\n{}", status, body);
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
            return request;
        });
    }

    std::string url;

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(Http, PostsBytesAndHeadersEvenWhenTheHandleIsDropped) {
    Listener server;
    auto seen = server.Answer("end", 200, "");
    // The explicit length keeps the zero byte and what follows it.
    const std::string body("a\0end", 5);
    Http::Post(server.url, body, {{"Accept", "application/json"}});
    EXPECT_EQ(Http::InFlight(), 1);
    ASSERT_TRUE(Http::WaitForAll());
    EXPECT_THAT(seen.get(), testing::AllOf(HasSubstr("POST /path"), HasSubstr("Accept: application/json"),
                                           testing::EndsWith(body)));
}

TEST(Http, AnErrorStatusIsAFailure) {
    Listener server;
    for (const int status : {200, 503}) {
        // The three bytes before "hello" are a UTF-8 byte order mark, which Text leaves out. The
        // body stays readable for 503 as well.
        const auto seen = server.Answer("\r\n\r\n", status, "\xEF\xBB\xBFhello");
        const HttpRequest request = Http::Get(server.url);
        ASSERT_TRUE(Http::WaitForAll());
        EXPECT_EQ(request.Status(), status);
        EXPECT_EQ(request.Failed(), status == 503);
        EXPECT_EQ(request.Text(), "hello");
    }
}

TEST(Http, FailsLaterThanTheCallThatStartedIt) {
    const Listener silent;
    // Even an empty or refused URL must not be finished right after Get; its failure shows only
    // after waiting.
    for (const std::string& url : {std::string(), std::string("file:///etc/passwd"), silent.url}) {
        const HttpRequest request = Http::Get(url, 30ms);
        EXPECT_FALSE(request.IsDone()) << url;
        ASSERT_TRUE(Http::WaitForAll());
        EXPECT_TRUE(request.IsDone() && request.Failed()) << url;
    }
}

TEST(Http, ARequestCanBeGivenUp) {
    const Listener silent;
    const HttpRequest request = Http::Get(silent.url);
    EXPECT_FALSE(Http::WaitForAll(10ms));
    // Takes effect at once, with no further wait needed.
    request.Abort();
    EXPECT_TRUE(request.IsDone() && request.Failed());
    EXPECT_EQ(Http::InFlight(), 0);
}

}  // namespace
}  // namespace nv
