#include "game/net/socket/ClientX.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Ciphers.h"
#include "engine/io/WebSocket.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/U.h"
#include "game/net/NoticeRecords.h"
#include "game/net/socket/ProtocolMessage.h"
#include "game/net/socket/SocketRecords.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

constexpr std::string_view kKeyAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kLoginWait = 3;
constexpr const char* kBindingOk = "Ok";

// The address as the log may show it: its path may hold a key that only this game is given.
std::string WithoutPath(const std::string& url) {
    const size_t host = url.find("://");
    return url.substr(0, url.find('/', host == std::string::npos ? 0 : host + 3));
}

}  // namespace

ClientX::ClientX() : strDeviceId(Device::UniqueId()), strDesKey(_RandomCryptKey(kKeyLength)) {
    timerConnect = std::make_unique<PoolTimer>([this] { _wsConnect(); }, PoolTimer::Duration(0),
                                               std::chrono::duration_cast<PoolTimer::Duration>(kNormalPeriod),
                                               "the socket channel's connecting");
}

ClientX::~ClientX() {
    DisConnect();
}

// From the system's randomness: a key drawn from the clock can be guessed from the time of the connection.
std::string ClientX::_RandomCryptKey(int count) {
    return Ciphers::RandomText(count, kKeyAlphabet);
}

void ClientX::SetUrls(std::string main, std::string sub) {
    {
        // Not the tick's own lock: a tick may be waiting for a connection that hangs.
        const std::lock_guard lock(m_urlMutex);
        if (strUrlMain == main && strUrlSub == sub) return;  // the retries keep their pace
        strUrlMain = std::move(main);
        strUrlSub = std::move(sub);
    }
    const std::lock_guard lock(m_timerMutex);
    if (timerConnect)
        timerConnect->Change(PoolTimer::Duration(0), Period());  // tries the new address at once
}

PoolTimer::Duration ClientX::Period() const {
    return bRatioOnMax ? PoolTimer::Duration(kFastPeriod) : PoolTimer::Duration(kNormalPeriod);
}

// The connection that the server closed, before the login or after it, or a crowd of strangers pushed out, is
// made again within seconds, not at the next tick of the normal period; a server that is down is not asked
// more than a few times more for it, nor one that takes each login and drops it at once.
//
// A server that is down, or that moved, is asked again within a minute or two: past the quick retries each
// wait doubles, up to the longest, so that a server back after a while is found again long before the next
// tick of the normal period.
void ClientX::RetrySoon(bool afterLogin) {
    const std::lock_guard lock(m_timerMutex);
    if (!timerConnect || !IsPlaying || m_isRetried) return;
    if (!afterLogin) ++m_failedConnects;
    PoolTimer::Duration wait = PoolTimer::Duration(kFastPeriod);
    if (m_quickRetries >= kQuickRetries) {
        if (afterLogin) return;
        m_backOff = std::min(std::max(m_backOff, wait) * 2,
                             std::chrono::duration_cast<PoolTimer::Duration>(kLongestRetry));
        wait = m_backOff;
    }
    if (afterLogin && m_droppedLogins >= kQuickRetries) return;
    m_isRetried = true;
    ++m_quickRetries;
    if (afterLogin) ++m_droppedLogins;
    timerConnect->Change(wait, Period());
}

void ClientX::SetIsConnet(bool value) {
    isConnet = value;
    ActConnectUpdate(value);
}

std::shared_ptr<WebSocket> ClientX::Socket() const {
    const std::lock_guard lock(m_socketMutex);
    return webSocket;
}

size_t ClientX::QueuedToSend() const {
    const std::lock_guard lock(m_queueMutex);
    return queueReq.size();
}

// ---- The timer's thread

void ClientX::_wsConnect() {
    if (!IsPlaying) {
        Log::Info("pause wsConnect.");
        return;
    }
    const std::lock_guard tick(m_tickMutex);
    if (!IsPlaying) return;  // ended meanwhile
    std::shared_ptr<WebSocket> socket = Socket();
    if (!isConnet) {
        ++_iConnectCount;
        if (!socket || _iConnectCount >= 2) {
            _iConnectCount = 0;
            std::string url;
            {
                const std::lock_guard lock(m_urlMutex);
                url = bUrlMain ? strUrlSub : strUrlMain;
            }
            bUrlMain = !bUrlMain;
            if (url.empty()) return;  // no socket object can be made without an address
            socket = MakeSocket();
            const std::lock_guard lock(m_socketMutex);
            webSocket = socket;
            m_strUrl = std::move(url);
        }
        std::string url;
        {
            const std::lock_guard lock(m_socketMutex);
            url = m_strUrl;
        }
        ++iConnectCount;
        {
            const std::lock_guard lock(m_timerMutex);
            m_isRetried = false;
        }
        if (!socket->Connect(url, kConnectTimeLimit)) RetrySoon(false);
    } else if (!socket || !socket->Ping(kPingTimeLimit)) {
        if (Log::NetLog) Log::Info("ping fail . reconnecting->");
        SetIsConnet(false);
    } else if (IsLogin()) {
        const std::lock_guard lock(m_timerMutex);
        m_droppedLogins = 0;  // this one has held
    }
}

std::shared_ptr<WebSocket> ClientX::MakeSocket() {
    return std::make_shared<WebSocket>(WebSocket::Handlers{
        .onOpen =
            [this] {
                SetIsConnet(true);
                DoBinding();
            },
        .onMessage =
            [this](std::string bytes) {
                Packet packet;
                packet.ReadyReceive(std::move(bytes));
                const std::lock_guard lock(m_queueMutex);
                queueRes.push_back(std::move(packet));
            },
        .onClose =
            [this](int code) {
                RetrySoon(IsLogin());
                SetIsConnet(false);
                protocolState = ProtocolState::ProtocolStateInvalid;
                ClearQueues();
                if (Log::NetLog) Log::Info("ws.close.{}", code);
            },
        .onError =
            [this](const std::string&) {
                RetrySoon(IsLogin());
                SetIsConnet(false);
                protocolState = ProtocolState::ProtocolStateInvalid;
                ClearQueues();
            },
    });
}

// What a connection left behind belongs to it: the next one begins with its own binding.
void ClientX::ClearQueues() {
    const std::lock_guard lock(m_queueMutex);
    m_bindingSent = false;
    queueReq.clear();
    queueRes.clear();
}

void ClientX::DoBinding() {
    if (Log::NetLog) Log::Info("[A]ws.Open-url:{}", WithoutPath(m_strUrl));
    protocolState = ProtocolState::ProtocolStateBinding;
    Packet binding = Packet::BuildBinding(strDeviceId, strDesKey);
    if (binding.SendData.empty()) {
        // Without the key no binding can be formed: the attempt counts as a failed connection.
        SetIsConnet(false);
        protocolState = ProtocolState::ProtocolStateInvalid;
        return;
    }
    {
        const std::lock_guard lock(m_queueMutex);
        m_bindingSent = false;
        queueReq.clear();
        queueReq.push_front(std::move(binding));
    }
    if (bRatioOnMax) _NextState(NetLoopCheckState::WaitLogin);
}

// ---- The main thread

void ClientX::SendPacket(Packet pak) {
    const std::lock_guard lock(m_queueMutex);
    queueReq.push_back(std::move(pak));
}

// Until the binding has gone out, nothing else does: a connection opens on the socket's thread a moment
// before it queues its binding, and a packet left from before it would otherwise slip out first (the binding
// empties the queue of such packets when it is queued).
void ClientX::OnSend() {
    Packet packet;
    {
        const std::lock_guard lock(m_queueMutex);
        if (queueReq.empty() || protocolState == ProtocolState::ProtocolStateInvalid) return;
        if (!m_bindingSent && queueReq.front().packetType != Packet::kBinding) return;
        packet = std::move(queueReq.front());
        queueReq.pop_front();
        if (packet.packetType == Packet::kBinding) m_bindingSent = true;
    }
    packet.ParseSend(strDesKey);
    if (Log::NetLog) Log::Info("ws.Send    .ReqCode:{}", packet.strReqCode);
    if (const auto socket = Socket()) socket->Send(packet.SendData);
}

void ClientX::OnReceive(const std::function<void(const std::string&)>& actJudge) {
    if (!Socket()) return;
    Packet packet;
    {
        const std::lock_guard lock(m_queueMutex);
        if (queueRes.empty()) return;
        packet = std::move(queueRes.front());
        queueRes.pop_front();
    }
    packet.ParseReceive(strDesKey);
    switch (protocolState.load()) {
        case ProtocolState::ProtocolStateBinding: return OnBindingReply(packet);
        case ProtocolState::ProtocolStateBinded:
            if (packet.packetType == Packet::kMessage) OnLoginReply(packet);
            return;
        case ProtocolState::ProtocolUserLogin:
            if (packet.packetType == Packet::kMessage) actJudge(packet.strMessage);
            return;
        case ProtocolState::ProtocolStateInvalid: return;
    }
}

// A packet of an earlier connection or any other message is no answer to the binding, and leaves it waiting.
void ClientX::OnBindingReply(const Packet& pak) {
    if (pak.packetType != Packet::kBinding) return;
    if (pak.strMessage == kBindingOk) return DoLogin();
    protocolState = ProtocolState::ProtocolStateInvalid;
    Log::Warning("Binding Failed,Can't process further.");
}

void ClientX::DoLogin() {
    protocolState = ProtocolState::ProtocolStateBinded;
    SendPacket(Packet::BuildLogin(strDeviceId, BuildManager::GetChannelId()));
    if (bRatioOnMax) _NextState(NetLoopCheckState::WaitLogin);
}

void ClientX::OnLoginReply(const Packet& pak) {
    ProtocolMessage message(pak.strMessage);
    try {
        if (message.transcode == "ERROR" && message.content && U::parse<ErrorBeans>(*message.content)) return;
    } catch (const JsonRecordError&) {
    }
    onLoginOk(message.content.value_or(""), message.token.value_or(""));
}

void ClientX::onLoginOk(const std::string& content, const std::string& token) {
    std::optional<PU0001Response> response;
    try {
        response = U::parse<PU0001Response>(content);
    } catch (const JsonRecordError& error) {
        SetIsConnet(false);
        Log::Warning("[A]ws.Login ex:{}", error.what());
        return;
    }
    if (!response) {
        SetIsConnet(false);
        Log::Warning("[A]ws.Login ex: no content");
        return;
    }
    if (response->state != 1) {
        strToken = "Invalid";
        return;
    }
    strToken = token;
    protocolState = ProtocolState::ProtocolUserLogin;
    {
        const std::lock_guard lock(m_timerMutex);
        m_quickRetries = 0;
        m_backOff = {};
    }
    m_iServerId = response->userId;
    m_iPalyerId = response->userId + kPlayerIdOffset;
    EventManager::Notify("loginOk", EventArgs(true));
}

void ClientX::LoopCheck() {
    (this->*ActLoopCheck[static_cast<size_t>(eLoopCheck.load())])();
}

// The first frame reports "not connected" to the socket manager.
void ClientX::_Connect() {
    SetIsConnet(false);
    _NextState(NetLoopCheckState::Nil);
}

void ClientX::_WaitLogin() {
    fffTime = fffTime + Time::Delta();
    if (IsLogin() || fffTime > kLoginWait) {
        _NextState(!IsLogin() && bRatioOnMax ? NetLoopCheckState::Connect : NetLoopCheckState::Nil);
    }
}

void ClientX::_NextState(NetLoopCheckState next) {
    eLoopCheck = next;
    fffTime = 0;
}

void ClientX::RatioChange(bool isMax) {
    bRatioOnMax = isMax;
    if (!IsLogin()) SetIsConnet(false);
    const std::lock_guard lock(m_timerMutex);
    if (timerConnect) timerConnect->Change(PoolTimer::Duration(0), Period());
}

void ClientX::EnhanceDisConnect() {
    if (Log::NetLog) Log::Info("捕捉到请求订单返回错误数据,强制断开连接进行重连.");
    SetIsConnet(false);
    const std::lock_guard lock(m_timerMutex);
    if (timerConnect) timerConnect->Change(PoolTimer::Duration(0), PoolTimer::Duration(kFastPeriod));
}

void ClientX::DisConnect() {
    IsPlaying = false;
    std::shared_ptr<WebSocket> socket = Socket();
    if (socket) socket->Cancel();  // a connection under way gives up at once
    std::unique_ptr<PoolTimer> timer;
    {
        const std::lock_guard lock(m_timerMutex);
        timer = std::move(timerConnect);
    }
    if (timer) {
        timer->Stop();
        timer.reset();  // waits for a tick that was running, which may itself reschedule what is gone
    }
    {
        const std::lock_guard lock(m_socketMutex);
        webSocket.reset();
    }
    socket.reset();
}

}  // namespace nv
