/*
 * Runs an HTTP server on a free loopback port in a thread of its own and answers POST requests
 * from what the test has scripted by topic. A handler records the body first, waits while the
 * manner is Silent, and then picks its answer by the manner in force after the wait. The scripts,
 * the manner and the record share one mutex, since handlers run on the server's threads while the
 * test calls in from its own. The constructor returns once the server runs.
 */
#include "ScriptedServer.h"

#include <httplib.h>

namespace nv {

ScriptedServer::ScriptedServer() : m_http(std::make_unique<httplib::Server>()) {
    m_http->set_keep_alive_max_count(1);
    m_http->set_tcp_nodelay(true);
    m_http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        std::string body;
        reader([&](const char* bytes, size_t count) { return !body.append(bytes, count).empty(); });
        // A body "login=abc" sent to /game is kept under "login"; one without '=' is its own topic
        // whole, as find then gives npos.
        const std::string topic = request.path == "/game" ? body.substr(0, body.find('=')) : request.path;
        {
            const std::scoped_lock lock(m_mutex);
            m_heard[topic].push_back(body);
        }
        while (CurrentManner() == Manner::Silent) std::this_thread::sleep_for(std::chrono::milliseconds(2));

        const std::scoped_lock lock(m_mutex);
        if (m_manner == Manner::Garbage) {
            response.set_content("<html>\xff Please log in", "text/html");
        } else if (m_manner == Manner::CutOff) {
            // The header promises 100 bytes but the provider gives up after 11, so the client sees
            // a body that breaks off.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("{\"State\":1}", 11);
                return false;
            });
        } else if (m_manner == Manner::Answering && m_refusals.contains(topic)) {
            response.status = m_refusals[topic].first;
            response.set_content(m_refusals[topic].second, "text/plain");
        } else if (m_manner == Manner::Answering && m_replies.contains(topic)) {
            response.set_content(m_replies[topic], "text/plain");
        } else {
            response.status = 503;
        }
    });
    m_port = m_http->bind_to_any_port("127.0.0.1");
    m_listener = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // A handler still waiting in Silent would hold up the stop and the join, so the manner changes
    // first.
    SetManner(Manner::Refusing);
    m_http->stop();
    m_listener.join();
}

std::string ScriptedServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void ScriptedServer::Say(const std::string& topic, std::string reply) {
    const std::scoped_lock lock(m_mutex);
    m_replies[topic] = std::move(reply);
}

void ScriptedServer::Refuse(const std::string& topic, int status, std::string text) {
    const std::scoped_lock lock(m_mutex);
    m_refusals[topic] = {status, std::move(text)};
}

void ScriptedServer::SetManner(Manner manner) {
    const std::scoped_lock lock(m_mutex);
    m_manner = manner;
}

ScriptedServer::Manner ScriptedServer::CurrentManner() {
    const std::scoped_lock lock(m_mutex);
    return m_manner;
}

std::vector<std::string> ScriptedServer::Heard(const std::string& topic) {
    const std::scoped_lock lock(m_mutex);
    return m_heard[topic];
}

}  // namespace nv
