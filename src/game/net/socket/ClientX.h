#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/PoolTimer.h"
#include "game/net/socket/Packet.h"

namespace nv {

class WebSocket;

enum class ProtocolState {
    ProtocolStateBinding,
    ProtocolStateBinded,
    ProtocolUserLogin,
    ProtocolStateInvalid
};
enum class NetLoopCheckState { Connect, Nil, WaitLogin };

// Keeps one WebSocket connection to the real-time server: a timer connects and reconnects, alternating
// between the main and the secondary address, and pings an open connection; the binding hands the server
// the session key, the login gets the player's user id; packets go through a send and a receive queue that
// the socket manager works on the main thread, one packet each a frame. The timer and the socket's own
// thread only set flags and fill the queues.
class ClientX {
public:
    static constexpr auto kNormalPeriod = std::chrono::minutes(20);
    static constexpr auto kFastPeriod = std::chrono::seconds(3);
    static constexpr auto kConnectTimeLimit = std::chrono::seconds(5);
    static constexpr auto kPingTimeLimit = std::chrono::seconds(5);
    // A connection that fails or closes, before its login or after it, is tried again after the fast period,
    // so many times in a row without a login at most, and so many times after logins whose connection did
    // not hold until a ping. A connection that still fails before its login is then tried again after twice
    // the wait of the last try, up to the longest wait, until one logs in; after logins that did not hold,
    // the ticks keep their period.
    static constexpr int kQuickRetries = 3;
    static constexpr auto kLongestRetry = std::chrono::minutes(2);
    static constexpr int64_t kPlayerIdOffset = 19920606;  // the player id is the server's user id plus this
    static constexpr int kKeyLength = 24;

    ClientX();
    ~ClientX();
    ClientX(const ClientX&) = delete;
    ClientX& operator=(const ClientX&) = delete;

    // The two WebSocket addresses; empty by default, and then no connection is ever made. New ones are
    // tried at once.
    void SetUrls(std::string main, std::string sub);
    // How many connections have failed or closed before their login, on any thread: whoever gave the
    // addresses may ask for them again.
    uint64_t FailedConnects() const { return m_failedConnects; }

    void SendPacket(Packet pak);
    // One step of the send routine: at most one packet leaves.
    void OnSend();
    // One step of the receive routine: at most one packet is handled; after the login its message text
    // goes to actJudge.
    void OnReceive(const std::function<void(const std::string&)>& actJudge);
    void LoopCheck();

    bool IsConnet() const { return isConnet; }
    void SetIsConnet(bool value);
    bool IsLogin() const { return protocolState == ProtocolState::ProtocolUserLogin; }

    void RatioChange(bool isMax);
    void EnhanceDisConnect();
    // Ends the timer and the socket for good, without waiting for a connection under way.
    void DisConnect();
    void TryConnect() { _NextState(NetLoopCheckState::Connect); }

    std::function<void(bool)> ActConnectUpdate = [](bool) {};
    std::atomic<bool> IsPlaying = true;
    std::atomic<bool> bRatioOnMax = false;

    std::string strDeviceId;
    std::atomic<int64_t> m_iPalyerId = -1;
    std::atomic<int64_t> m_iServerId = -1;
    const std::string strDesKey;  // the session key: 24 characters of 0-9 and A-Z, new for each client

    ProtocolState State() const { return protocolState; }
    size_t QueuedToSend() const;

private:
    static std::string _RandomCryptKey(int count);

    void _wsConnect();
    std::shared_ptr<WebSocket> MakeSocket();
    void DoBinding();
    void DoLogin();
    void OnBindingReply(const Packet& pak);
    void OnLoginReply(const Packet& pak);
    void onLoginOk(const std::string& content, const std::string& token);
    void ClearQueues();
    void _NextState(NetLoopCheckState next);
    // On any thread: the next tick comes after the fast period, once for an attempt and within the counts of
    // quick retries; past them, a connection that failed before its login backs off.
    void RetrySoon(bool afterLogin);
    PoolTimer::Duration Period() const;
    void _Connect();
    void _Nil() {}
    void _WaitLogin();

    // The per-frame check of each NetLoopCheckState.
    static constexpr std::array<void (ClientX::*)(), 3> ActLoopCheck{&ClientX::_Connect, &ClientX::_Nil,
                                                                     &ClientX::_WaitLogin};
    std::shared_ptr<WebSocket> Socket() const;

    std::mutex m_urlMutex;
    std::string strUrlMain;  // under m_urlMutex
    std::string strUrlSub;   // under m_urlMutex

    mutable std::mutex m_queueMutex;
    std::deque<Packet> queueReq;
    bool m_bindingSent = false;  // this connection's binding has gone out; under m_queueMutex
    std::deque<Packet> queueRes;

    mutable std::mutex m_socketMutex;
    std::shared_ptr<WebSocket> webSocket;
    std::string m_strUrl;    // of the present socket object
    std::mutex m_tickMutex;  // ticks never overlap

    std::atomic<bool> isConnet = false;
    std::atomic<ProtocolState> protocolState = ProtocolState::ProtocolStateInvalid;
    int _iConnectCount = 0;
    bool bUrlMain = false;
    // The socket's thread moves the check state in fast mode.
    std::atomic<NetLoopCheckState> eLoopCheck = NetLoopCheckState::Connect;
    std::atomic<float> fffTime = 0;
    int iConnectCount = -1;
    std::string strToken;

    std::mutex m_timerMutex;  // the socket's thread reschedules the timer as DisConnect ends it
    std::unique_ptr<PoolTimer> timerConnect;
    int m_quickRetries = 0;   // in a row since the last login; under m_timerMutex
    int m_droppedLogins = 0;  // retried since a logged-in connection last passed its ping; under m_timerMutex
    PoolTimer::Duration m_backOff{};  // the wait before the last try past the quick ones; under m_timerMutex
    std::atomic<uint64_t> m_failedConnects = 0;
    // Whether the present attempt has asked for its retry: both the tick and the handlers see its failure.
    bool m_isRetried = false;
};

}  // namespace nv
