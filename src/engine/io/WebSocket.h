// One WebSocket connection of a client, with a thread of its own for the socket. The calls that wait
// (Connect, Ping) are meant for a thread that may wait; the handlers run on the socket's thread and must only
// record what they are told.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace nv {

class WebSocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(std::string bytes)> onMessage;
        std::function<void(int code)> onClose;
        std::function<void(std::string reason)> onError;
    };

    explicit WebSocket(Handlers handlers);
    ~WebSocket();  // closes, and waits for the socket's thread
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Opens a connection to a ws:// address and waits until the opening handshake has succeeded or failed,
    // the time is up, or Cancel is called. True once open.
    bool Connect(const std::string& url, std::chrono::milliseconds timeLimit);
    // Pings the open connection and waits for its answer. False without one in time.
    bool Ping(std::chrono::milliseconds timeLimit);
    // One binary message. Throws WebSocketError when the connection is not open.
    void Send(const std::string& bytes);
    void Close();
    // Ends a Connect or Ping that is waiting, now and in future: the owner is going.
    void Cancel();

    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace nv
