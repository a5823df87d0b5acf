#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/PoolTimer.h"
#include "engine/scene/Component.h"
#include "game/net/socket/NetManager.h"

namespace nv {

class WebSocket;

// Keeps one WebSocket connection alive with a reconnect timer and a heartbeat timer, and turns to a second
// address after repeated errors. Nothing creates it, and even where it stands it opens nothing: its connect
// permission is never given.
class WebSocketHandler : public Component {
public:
    static constexpr int kMaxInterval = 120'000;  // ms
    static constexpr int kErrorsBeforeSub = 11;

    static Ref<WebSocketHandler> Instance() { return s_instance; }

    Connection_States ConnectionStates() const { return _connectionStates; }
    void SetConnectionStates(Connection_States state) { _connectionStates = state; }
    void SetShouldAutoConnect(bool v);
    void SetShouldHeartBeat(bool v);
    void SetConsecutiveError(int v);
    void SetRadio(float v);

    void sendMessage(const std::string& data);
    void Close();
    void postNotification(const std::string& /*evt_type*/, const std::string& /*param*/) {}

    std::string Url() const;
    int ReconnectPeriod() const { return m_reconnectPeriod; }
    int HeartBeatPeriod() const { return m_heartBeatPeriod; }

    std::string urlMain;
    std::string urlSub;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppQuit() override;
    void OnDestroy() override;

    void realConnect();
    void sendHeartBeatMessage();
    void OnError();

    static inline Ref<WebSocketHandler> s_instance;

    mutable std::mutex m_mutex;
    std::shared_ptr<WebSocket> _websocket;
    std::string url;
    float _radio = 1;
    bool _shouldAutoConnect = false;
    bool _shouldConnect = false;
    bool _shouldHeartBeat = false;
    std::unique_ptr<PoolTimer> _reconnectTimer;
    std::unique_ptr<PoolTimer> _heartBeatTimer;
    std::atomic<Connection_States> _connectionStates = Connection_States::NotConnect;
    std::atomic<int> _consecutiveErrors = 0;
    int m_reconnectPeriod = kMaxInterval;
    int m_heartBeatPeriod = 2 * kMaxInterval;
};

}  // namespace nv
