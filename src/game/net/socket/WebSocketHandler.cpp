/*
 * Two pool timers drive the connection: one calls realConnect, the other sends a ping. The
 * socket's callbacks report back through the connection state and the error count, which are
 * atomics, and through url, which m_mutex guards together with the socket pointer. Methods that
 * use the socket copy its shared pointer under the lock and work on the copy after releasing it,
 * so a slow network call does not hold the mutex and the socket outlives a concurrent Close.
 */
#include "game/net/socket/WebSocketHandler.h"

#include "engine/core/Log.h"
#include "engine/io/WebSocket.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

using Ms = PoolTimer::Duration;
// A due time and period of a year (8760 hours) stand for "stopped": the timer object stays and can
// be started again with Change.
constexpr Ms kStopped = Ms(std::chrono::hours(24 * 365));
constexpr auto kConnectTimeLimit = std::chrono::seconds(5);

}  // namespace

NV_COMPONENT(WebSocketHandler);

void WebSocketHandler::OnCreate() {
    // The first instance stays; a later one destroys itself and leaves s_instance alone.
    if (s_instance && s_instance.Get() != this) return Destroy();
    s_instance = this;
}

void WebSocketHandler::OnStart() {
    _heartBeatTimer = std::make_unique<PoolTimer>([this] { sendHeartBeatMessage(); }, kStopped, kStopped);
    _reconnectTimer = std::make_unique<PoolTimer>([this] { realConnect(); }, kStopped, kStopped);
    _consecutiveErrors = 0;
    SetShouldAutoConnect(true);
}

void WebSocketHandler::SetShouldAutoConnect(bool v) {
    _shouldAutoConnect = v;
    // Before OnStart there is no timer, so only the flag is kept.
    if (!_reconnectTimer) return;
    m_reconnectPeriod = static_cast<int>(_radio * static_cast<float>(kMaxInterval));
    // Switching on fires at once and then every m_reconnectPeriod; with _radio at 1 that is 120000
    // ms.
    _reconnectTimer->Change(v ? Ms(0) : kStopped, v ? Ms(m_reconnectPeriod) : kStopped);
}

void WebSocketHandler::SetShouldHeartBeat(bool v) {
    if (_heartBeatTimer) {
        m_heartBeatPeriod = static_cast<int>(_radio * 2 * static_cast<float>(kMaxInterval));
        _heartBeatTimer->Change(v ? Ms(0) : kStopped, v ? Ms(m_heartBeatPeriod) : kStopped);
    }
    _shouldHeartBeat = v;
}

void WebSocketHandler::SetConsecutiveError(int v) {
    _consecutiveErrors = v;
    const std::lock_guard lock(m_mutex);
    // 10 errors still give the main address, 11 the second one.
    url = v < kErrorsBeforeSub ? urlMain : urlSub;
}

// Single-precision arithmetic, each conversion to an integer cut toward zero.
void WebSocketHandler::SetRadio(float v) {
    // The input is inverted, and one outside 0..1 counts as 0.5. An input of 0.25 gives _radio
    // 0.75, a period of 90000 ms and a heartbeat of 900000 ms. An input of 0.75 gives 0.25, which
    // first cuts the base to a tenth: 12000 * 0.25 = 3000 ms, heartbeat 30000 ms.
    _radio = (v > 1 || v < 0) ? 0.5f : 1 - v;
    int period = _radio >= 0.5f ? kMaxInterval : static_cast<int>(static_cast<float>(kMaxInterval) * 0.1f);
    period = static_cast<int>(static_cast<float>(period) * _radio);
    m_reconnectPeriod = period;
    m_heartBeatPeriod = 10 * period;
    // An input of 1 makes the period 0; the timers then get at least 1 ms.
    if (_reconnectTimer) _reconnectTimer->Change(Ms(0), Ms(std::max(period, 1)));
    if (_heartBeatTimer) _heartBeatTimer->Change(Ms(0), Ms(std::max(10 * period, 1)));
    if (DebugSwitch::GameLog)
        Log::Info("==========reconnect.interval={},heartbeat.interval={}", period, 10 * period);
}

std::string WebSocketHandler::Url() const {
    const std::lock_guard lock(m_mutex);
    return url;
}

void WebSocketHandler::realConnect() {
    if (!_shouldConnect) return;
    _connectionStates = Connection_States::Connecting;
    auto socket = std::make_shared<WebSocket>(WebSocket::Handlers{
        .onOpen =
            [this] {
                _connectionStates = Connection_States::Connected;
                // Only errors in a row count: one successful opening clears them and brings the
                // main address back for the next attempt.
                _consecutiveErrors = 0;
                const std::lock_guard lock(m_mutex);
                url = urlMain;
            },
        .onMessage = {},
        .onClose = {},
        .onError =
            [this](const std::string& reason) {
                if (DebugSwitch::GameLog) Log::Info("onError:{}", reason);
                OnError();
            },
    });
    {
        const std::lock_guard lock(m_mutex);
        _websocket = socket;
    }
    // Runs after the lock is released: Url takes m_mutex itself, as do the open and error
    // handlers, and a std::mutex must not be locked twice by one thread.
    socket->Connect(Url(), kConnectTimeLimit);
}

void WebSocketHandler::OnError() {
    const int errors = ++_consecutiveErrors;
    const std::lock_guard lock(m_mutex);
    url = errors < kErrorsBeforeSub ? urlMain : urlSub;
}

void WebSocketHandler::sendHeartBeatMessage() {
    std::shared_ptr<WebSocket> socket;
    {
        const std::lock_guard lock(m_mutex);
        socket = _websocket;
    }
    // A failed ping is only logged; it does not add to the error count.
    if ((!socket || !socket->Ping(kConnectTimeLimit)) && DebugSwitch::PayLog) Log::Info("ping fail:");
}

void WebSocketHandler::sendMessage(const std::string& data) {
    std::shared_ptr<WebSocket> socket;
    {
        const std::lock_guard lock(m_mutex);
        socket = _websocket;
    }
    try {
        // Without a socket the data is dropped, and a failed send is not repeated.
        if (socket) socket->Send(data);
    } catch (const WebSocketError& error) {
        if (DebugSwitch::GameLog) Log::Info("sendMessage: {}", error.what());
    }
}

void WebSocketHandler::Close() {
    if (DebugSwitch::GameLog) Log::Info("=========Only heart beat and application context.");
    std::shared_ptr<WebSocket> socket;
    {
        const std::lock_guard lock(m_mutex);
        // The swap empties the member under the lock, so later senders find no socket and a second
        // Close does nothing.
        socket.swap(_websocket);
    }
    if (socket) {
        socket->Cancel();
        socket->Close();
    }
}

void WebSocketHandler::OnAppQuit() {
    if (DebugSwitch::PayLog) Log::Info("quit websocket connet closed.");
    // The reconnect timer is stopped first, so that it does not open a new socket after the close.
    SetShouldAutoConnect(false);
    Close();
}

void WebSocketHandler::OnDestroy() {
    Close();
    _reconnectTimer.reset();
    _heartBeatTimer.reset();
}

}  // namespace nv
