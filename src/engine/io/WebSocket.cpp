// websocketpp with standalone asio. The macros are set here, before its headers, and in no other file of
// the engine, since the precompiled header must not depend on them.
#define ASIO_STANDALONE
#define _WEBSOCKETPP_CPP11_STL_

#include "engine/io/WebSocket.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include "engine/core/Threads.h"

namespace nv {

using Client = websocketpp::client<websocketpp::config::asio_client>;

// The mutex guards state, cancelled, ponged and connection, which the caller's thread and the
// socket's thread share; the handlers are fixed at construction and read without it. Each change
// that a waiting call looks for is made under the mutex and followed by a notify on changed.
struct WebSocket::Impl {
    enum class State { Idle, Connecting, Open, Failed, Closed };

    Handlers handlers;
    Client client;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable changed;
    State state = State::Idle;
    bool cancelled = false;
    bool ponged = false;
    websocketpp::connection_hdl connection;

    explicit Impl(Handlers given) : handlers(std::move(given)) {
        client.clear_access_channels(websocketpp::log::alevel::all);
        client.clear_error_channels(websocketpp::log::elevel::all);
        client.init_asio();
        // Keeps run() from returning while there is no connection to serve, as before the first
        // Connect and between two of them.
        client.start_perpetual();
        client.set_open_handler([this](websocketpp::connection_hdl) {
            // Set has released the mutex before the handler runs, so onOpen may call IsOpen
            // without blocking itself.
            Set(State::Open);
            if (handlers.onOpen) handlers.onOpen();
        });
        client.set_fail_handler([this](websocketpp::connection_hdl hdl) {
            Set(State::Failed);
            std::string reason = "failed";
            if (const auto con = client.get_con_from_hdl(hdl)) reason = con->get_ec().message();
            if (handlers.onError) handlers.onError(reason);
        });
        client.set_close_handler([this](websocketpp::connection_hdl hdl) {
            Set(State::Closed);
            int code = 0;
            if (const auto con = client.get_con_from_hdl(hdl)) code = con->get_remote_close_code();
            if (handlers.onClose) handlers.onClose(code);
        });
        client.set_message_handler([this](websocketpp::connection_hdl, Client::message_ptr message) {
            if (handlers.onMessage) handlers.onMessage(message->get_payload());
        });
        client.set_pong_handler([this](websocketpp::connection_hdl, std::string) {
            const std::lock_guard lock(mutex);
            // The payload is not looked at, so any pong counts as the answer.
            ponged = true;
            changed.notify_all();
            return;
        });
        // Started last, when the handlers it will call are all in place.
        thread = Threads::Start("the socket channel", [this] { client.run(); });
    }

    // The perpetual mode ends and the connection is dropped before the loop is stopped, and the
    // join comes before the members go, since the thread uses client and the handlers until then.
    ~Impl() {
        client.stop_perpetual();
        CloseNow();
        client.stop();
        if (thread.joinable()) thread.join();
    }

    void Set(State next) {
        const std::lock_guard lock(mutex);
        state = next;
        changed.notify_all();
    }

    void CloseNow() {
        websocketpp::connection_hdl hdl;
        {
            const std::lock_guard lock(mutex);
            hdl = connection;
            connection.reset();
        }
        if (hdl.expired()) return;
        websocketpp::lib::error_code ignored;
        // Runs without the mutex, since the handlers set above lock it themselves and a std::mutex
        // cannot be locked twice by one thread.
        if (const auto con = client.get_con_from_hdl(hdl, ignored)) con->terminate(ignored);
    }
};

WebSocket::WebSocket(Handlers handlers) : m_impl(std::make_unique<Impl>(std::move(handlers))) {}

WebSocket::~WebSocket() = default;

bool WebSocket::Connect(const std::string& url, std::chrono::milliseconds timeLimit) {
    Impl& impl = *m_impl;
    impl.CloseNow();
    websocketpp::lib::error_code error;
    const Client::connection_ptr con = impl.client.get_connection(url, error);
    if (error) {
        if (impl.handlers.onError) impl.handlers.onError(error.message());
        return false;
    }
    {
        const std::lock_guard lock(impl.mutex);
        if (impl.cancelled) return false;
        // Set before connect(), because the socket's thread may report the outcome before this one
        // starts to wait; wait_for tests the condition first, so an early answer still counts.
        impl.state = Impl::State::Connecting;
        impl.connection = con->get_handle();
    }
    impl.client.connect(con);
    std::unique_lock lock(impl.mutex);
    const bool settled = impl.changed.wait_for(
        lock, timeLimit, [&] { return impl.cancelled || impl.state != Impl::State::Connecting; });
    const bool open = settled && impl.state == Impl::State::Open && !impl.cancelled;
    // Released because CloseNow locks it again.
    lock.unlock();
    if (!open) impl.CloseNow();
    return open;
}

bool WebSocket::Ping(std::chrono::milliseconds timeLimit) {
    Impl& impl = *m_impl;
    websocketpp::connection_hdl hdl;
    {
        const std::lock_guard lock(impl.mutex);
        if (impl.state != Impl::State::Open) return false;
        // Cleared before the ping goes out, so that an earlier pong is forgotten and a quick
        // answer is not wiped out.
        impl.ponged = false;
        hdl = impl.connection;
    }
    websocketpp::lib::error_code error;
    impl.client.ping(hdl, "", error);
    if (error) return false;
    std::unique_lock lock(impl.mutex);
    // Cancel also ends the wait, with ponged still false, hence the second test.
    return impl.changed.wait_for(lock, timeLimit, [&] { return impl.cancelled || impl.ponged; }) &&
           impl.ponged;
}

void WebSocket::Send(const std::string& bytes) {
    Impl& impl = *m_impl;
    websocketpp::connection_hdl hdl;
    {
        const std::lock_guard lock(impl.mutex);
        if (impl.state != Impl::State::Open) throw WebSocketError("the connection is not open");
        hdl = impl.connection;
    }
    websocketpp::lib::error_code error;
    impl.client.send(hdl, bytes, websocketpp::frame::opcode::binary, error);
    if (error) throw WebSocketError(error.message());
}

void WebSocket::Close() {
    m_impl->CloseNow();
    // Set here without waiting for the close handler, so that IsOpen is false and Send throws as
    // soon as this returns.
    m_impl->Set(Impl::State::Closed);
}

void WebSocket::Cancel() {
    const std::lock_guard lock(m_impl->mutex);
    // Never cleared, so a later Connect gives up before it connects.
    m_impl->cancelled = true;
    m_impl->changed.notify_all();
}

bool WebSocket::IsOpen() const {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->state == Impl::State::Open;
}

}  // namespace nv
