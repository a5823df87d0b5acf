/*
 * Runs web requests on one libcurl multi handle that moves only when it is polled, so nothing here
 * waits for the network except WaitForAll. Get and Post go to Client::Start, which sets up a
 * Transfer, shares it between the client's running list and the returned handle, and leaves the
 * traffic to later polls. Client::Finish is where a transfer ends, whether by completion, by Abort
 * or at exit: it records the outcome and frees the easy handle, whose absence is what IsDone
 * reports. There are no locks, so all calls belong on one thread.
 */
#include "engine/io/Http.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Text.h"

namespace nv {

// libcurl holds plain pointers into this while the transfer runs (the body, the header list, and
// the struct itself as the target of OnAnswerBytes), so it must stay at one address until Finish.
struct HttpRequest::Transfer {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::optional<std::string> requestBody;
    // Declared after the headers and the body so that it is destroyed before them: libcurl copies
    // neither.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};  // until done

    int status = 0;
    bool sent = false;
    std::string error;
    std::string answer;
};

namespace {

using Transfer = HttpRequest::Transfer;

constexpr size_t kMaxAnswerBytes = 64 * 1024 * 1024;
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

size_t OnAnswerBytes(char* bytes, size_t, size_t count, void* transfer) {
    std::string& answer = static_cast<Transfer*>(transfer)->answer;
    // A chunk that would pass the limit is refused whole, while an answer of exactly 64 MiB still
    // fits. Finish then drops what had been gathered.
    if (answer.size() + count > kMaxAnswerBytes) return 0;  // which fails the transfer
    answer.append(bytes, count);
    return count;
}

void AddHeader(Transfer& transfer, const std::string& line) {
    // Released first, because appending to a list that is not empty returns the same head, which
    // reset would otherwise free as the old value.
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
}

constexpr std::string_view kUnixScheme = "http+unix://";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The socket's path and the address to ask for through it, of an address of UnixAddress; nothing for any
// other address, or for one whose path does not read.
std::optional<std::pair<std::string, std::string>> ThroughUnixSocket(std::string_view url) {
    if (!url.starts_with(kUnixScheme)) return std::nullopt;
    url.remove_prefix(kUnixScheme.size());
    const size_t end = std::min(url.find('/'), url.size());
    std::string socket;
    for (size_t i = 0; i < end; ++i) {
        if (url[i] != '%') {
            socket += url[i];
            continue;
        }
        // Both digits must lie before the end of the path, so "%2" right before the slash is
        // refused and not completed from the request's path.
        const int high = i + 2 < end ? HexDigit(url[i + 1]) : -1;
        const int low = i + 2 < end ? HexDigit(url[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        socket += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // A zero byte would end the path early at c_str() in Configure, and so name another socket.
    if (socket.empty() || socket.find('\0') != std::string::npos) return std::nullopt;
    return std::pair{socket, "http://localhost" + std::string(url.substr(end))};
}

void Configure(Transfer& transfer, const std::string& url, std::chrono::milliseconds timeLimit) {
    CURL* easy = transfer.easy.get();
    const auto throughSocket = ThroughUnixSocket(url);
    if (throughSocket) {
        // A socket of the machine's file system: no proxy, and no redirect, which would go through it too.
        curl_easy_setopt(easy, CURLOPT_UNIX_SOCKET_PATH, throughSocket->first.c_str());
        curl_easy_setopt(easy, CURLOPT_URL, throughSocket->second.c_str());
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    } else {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    // An http+unix address whose path did not read arrives here unchanged, and fails as a scheme
    // that is not opened.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Covers the whole transfer, redirects included. libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnAnswerBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    // An empty body still makes a POST, since the test is whether there is a body, not its size.
    // The size is given explicitly so that a zero byte does not end the body.
    if (transfer.requestBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.requestBody->size()));
    }
    // The user's proxy could not reach a server on this machine.
    if (url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost")) {
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
}

// Owns the transfers that are under way.
class Client {
public:
    static Client& Instance() {
        static Client client;
        return client;
    }

    HttpRequest Start(const std::string& url, std::optional<std::string> body, const HttpHeaders& headers,
                      std::chrono::milliseconds timeLimit) {
        const auto transfer = std::make_shared<Transfer>();
        transfer->requestBody = std::move(body);
        for (const auto& [name, value] : headers) AddHeader(*transfer, name + ": " + value);
        AddHeader(*transfer, "Expect:");  // or a large body would first wait for the server's leave
        transfer->easy.reset(curl_easy_init());
        // Comes after the last AddHeader, because it hands libcurl the list's head as it is now.
        Configure(*transfer, url, timeLimit);
        curl_multi_add_handle(m_multi, transfer->easy.get());
        m_running.push_back(transfer);
        return HttpRequest(transfer);
    }

    void Poll() {
        int unused = 0;
        curl_multi_perform(m_multi, &unused);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &unused)) {
            // The message does not outlive the handle's removal in Finish, which therefore gets
            // copies of both values.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

    void WaitForActivity(std::chrono::milliseconds atMost) {
        curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
    }

    // The handle must belong to a running transfer, as the search result is used unchecked. Abort
    // ensures that by asking IsDone first.
    void Finish(CURL* easy, CURLcode result) {
        const auto running =
            std::ranges::find(m_running, easy, [](const auto& each) { return each->easy.get(); });
        // Keeps the transfer alive past the erase, when every HttpRequest for it may already be
        // gone.
        const std::shared_ptr<Transfer> transfer = *running;
        m_running.erase(running);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->status = static_cast<int>(status);
        long requestBytes = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes);
        transfer->sent = requestBytes > 0;
        // A transfer that breaks off midway can have status 200 and still an error, and its
        // partial answer is dropped. An answer with an error status, such as 404, keeps its body
        // for the caller to read.
        if (result != CURLE_OK) {
            transfer->error = curl_easy_strerror(result);
            transfer->answer.clear();
        } else if (status >= kFirstErrorStatus) {
            transfer->error = fmt::format("HTTP status {}", status);
        }
        // Must precede the freeing. It also discards a completion message not yet read, so an
        // aborted transfer does not turn up again in Poll.
        curl_multi_remove_handle(m_multi, easy);
        transfer->easy.reset();
    }

    int Count() const { return static_cast<int>(m_running.size()); }

private:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    // Finishing the rest first lets handles that outlive the client read as done and failed, and
    // leaves the multi handle empty for its cleanup.
    ~Client() {
        while (!m_running.empty()) Finish(m_running.back()->easy.get(), CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(m_multi);
    }

    CURLM* m_multi;
    std::vector<std::shared_ptr<Transfer>> m_running;
};

// Spares a run that never uses the network the library's start-up.
bool g_everStarted = false;

}  // namespace

bool HttpRequest::IsDone() const {
    return !m_transfer->easy;
}

const std::string& HttpRequest::Error() const {
    return m_transfer->error;
}

int HttpRequest::Status() const {
    return m_transfer->status;
}

bool HttpRequest::Sent() const {
    return m_transfer->sent;
}

const std::string& HttpRequest::Bytes() const {
    return m_transfer->answer;
}

std::string HttpRequest::Text() const {
    return std::string(WithoutByteOrderMark(Bytes()));
}

void HttpRequest::Abort() const {
    if (!IsDone()) Client::Instance().Finish(m_transfer->easy.get(), CURLE_ABORTED_BY_CALLBACK);
}

HttpRequest Http::Get(const std::string& url, std::chrono::milliseconds timeLimit) {
    g_everStarted = true;
    return Client::Instance().Start(url, std::nullopt, {}, timeLimit);
}

HttpRequest Http::Post(const std::string& url, std::string body, const HttpHeaders& headers,
                       std::chrono::milliseconds timeLimit) {
    g_everStarted = true;
    return Client::Instance().Start(url, std::move(body), headers, timeLimit);
}

std::string Http::UnixAddress(const std::filesystem::path& socket) {
    std::string address(kUnixScheme);
    for (const char c : socket.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        // Slashes are escaped too, since ThroughUnixSocket ends the path at the first bare one:
        // "/tmp/a b" becomes "%2Ftmp%2Fa%20b". The cast keeps bytes above 7F from being formatted
        // as negative numbers.
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return address;
}

void Http::Poll() {
    if (InFlight() > 0) Client::Instance().Poll();
}

int Http::InFlight() {
    return g_everStarted ? Client::Instance().Count() : 0;
}

bool Http::WaitForAll(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    for (Poll(); InFlight() > 0; Poll()) {
        // Rounded up, so that with 0.4 ms left it waits 1 ms and does not give up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        Client::Instance().WaitForActivity(left);
    }
    return true;
}

}  // namespace nv
