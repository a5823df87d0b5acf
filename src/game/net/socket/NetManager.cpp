#include "game/net/socket/NetManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/WebSocket.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/U.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/net/NetSwitches.h"
#include "game/net/NoticeRecords.h"
#include "game/net/URL.h"
#include "game/net/socket/ClientX.h"
#include "game/net/socket/ProtocolMessage.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

constexpr float kClientInfoDelay = 0.2f;
constexpr const char* kStandInSocket = "{server}/socket";
// A stand-in that gives no address is asked again after this, then after twice as long each time, up to the
// longest: it may be starting, or down a while.
constexpr float kFirstAskAgain = 3;
constexpr float kLongestAskAgain = 120;

struct StandInSocket {
    std::string url;
    JSON_FIELDS(url)
};

}  // namespace

NV_COMPONENT(NetManager);
NV_COMPONENT(NetSave);

NetManager::NetManager() = default;
NetManager::~NetManager() = default;

void NetManager::OnCreate() {
    s_instance = this;
    connectState = Connection_States::NotConnect;
    client = std::make_unique<ClientX>();
    client->ActConnectUpdate = [this](bool isConnect) { _ConnectUpdate(isConnect); };
}

void NetManager::OnStart() {
    connectState = Connection_States::Connecting;
    StartRoutine(FirstLogin());
    if (kSocketSwitch.IsOn()) StartRoutine(AskTheStandInForItsSocket());
}

// Once a run: a later reconnection sends the client's information no more.
Routine NetManager::FirstLogin() {
    co_await NextFrame();
    co_await Until([this] { return client && client->IsLogin(); });
    co_await Seconds(kClientInfoDelay);
    NetSender::Instance().Send_ClientInfo();
    co_await Until([] { return UserInfo::LoadEnd; });
}

// The developer switch's way to an address: the stand-in says where its socket service listens. It is asked
// again whenever a connection to that address fails, since a stand-in that started again may listen on
// another port; one that does not answer is asked again after a while, as it may be down or not yet up.
// After a login, at once; while no address that it gives logs in, each time twice as late, up to the longest,
// so that a server naming other addresses that fail at once is not asked, nor are they tried, as fast as
// the refusals come.
Routine NetManager::AskTheStandInForItsSocket() {
    const std::string url = URL::Resolve(kStandInSocket);
    if (url.empty()) co_return;
    float askAgain = kFirstAskAgain;
    float afterFailure = 0;
    bool saidNone = false;
    while (client) {
        const HttpRequest request = PostJson(url, "{}");
        co_await AwaitWithin(request, 5);
        std::optional<std::string> address;
        if (request.IsDone() && !request.Failed()) {
            try {
                address = ReadReply<StandInSocket>(request.Text()).url;
            } catch (const JsonRecordError& error) {
                Log::Warning("the stand-in's socket address cannot be read: {}", error.what());
            }
        } else if (!std::exchange(saidNone, true)) {
            Log::Warning("the stand-in has no socket service; it is asked again");
        }
        if (!address || !client) {
            co_await RealSeconds(askAgain);
            askAgain = std::min(askAgain * 2, kLongestAskAgain);
            continue;
        }
        askAgain = kFirstAskAgain;
        saidNone = false;
        const uint64_t failed = client->FailedConnects();
        client->SetUrls(*address, *address);
        bool loggedIn = false;
        co_await Until([this, failed, &loggedIn] {
            if (client && client->IsLogin()) loggedIn = true;
            return !client || client->FailedConnects() != failed;
        });
        afterFailure = loggedIn ? 0 : std::min(std::max(afterFailure * 2, kFirstAskAgain), kLongestAskAgain);
        if (afterFailure > 0) co_await RealSeconds(afterFailure);
    }
}

void NetManager::OnUpdate() {
    if (bCurrConnect != bCacheConnect) {
        bCacheConnect = bCurrConnect;
        connectState = bCacheConnect ? Connection_States::Connected : Connection_States::NotConnect;
    }
    if (!client) return;
    client->LoopCheck();
    if (connectState != Connection_States::Connected) return;
    if (!client->IsConnet()) return;
    try {
        client->OnSend();
        client->OnReceive(&NetManager::OnPacket);
    } catch (const WebSocketError& error) {
        Log::Warning("NetManager RunError:{}", error.what());
    }
}

void NetManager::OnAppPause(bool paused) {
    if (client) client->IsPlaying = !paused;
}

// Quitting does not wait for a connection under way.
void NetManager::EndClient() {
    if (!client) return;
    client->DisConnect();
    client.reset();
}

void NetManager::NetConnectRatio(bool isMax) {
    if (client) client->RatioChange(isMax);
}

void NetManager::EnhanceDisConnect() {
    if (client) client->EnhanceDisConnect();
}

void NetManager::Send(Packet pak) {
    const auto manager = Instance();
    if (manager && manager->client && manager->client->IsConnet())
        return manager->client->SendPacket(std::move(pak));
    if (Log::NetLog) Log::Info("SendFail. connect.close. {}", pak.strReqCode);
}

bool NetManager::IsUserLoginend() {
    const auto manager = Instance();
    return manager && manager->client && manager->client->IsLogin();
}

bool NetManager::IsWebSocketConnect() {
    const auto manager = Instance();
    return manager && manager->client && manager->client->IsConnet();
}

std::string NetManager::GetDeviceId() {
    const auto manager = Instance();
    return manager && manager->client ? manager->client->strDeviceId : std::string();
}

int NetManager::GetChannelId() {
    return BuildManager::GetChannelId();
}

int64_t NetManager::GetUserId() {
    const auto manager = Instance();
    return manager && manager->client ? manager->client->m_iPalyerId.load() : -1;
}

int64_t NetManager::GetServerUId() {
    const auto manager = Instance();
    return manager && manager->client ? manager->client->m_iServerId.load() : -1;
}

void NetManager::OnPacket(const std::string& message) {
    const ProtocolMessage protocol(message);
    if (!protocol.content) {
        if (Log::NetLog) Log::Info("...OnPacket Error. protocolNull. msg:{}", message);
        return;
    }
    std::string code = protocol.transcode.value_or("");
    std::optional<ErrorBeans> error;
    if (code == "ERROR") {
        try {
            error = U::parse<ErrorBeans>(*protocol.content);
        } catch (const JsonRecordError&) {
        }
        if (error) code = error->transcode;
    }
    if (Log::NetLog) Log::Info("ws.Receive.ResCode:{}", code);
    if (code != "CEP0001") return;
    JsonValue response;
    try {
        response = error ? JsonValue() : ParseJson(*protocol.content);
    } catch (const JsonRecordError& unreadable) {
        return Log::Warning("a gift-code answer that cannot be read: {}", unreadable.what());
    }
    NetReceiver::DogReceive_CDKFind("CEP0001", response, error ? &*error : nullptr);
}

NetSender& NetSender::Instance() {
    static NetSender sender;
    return sender;
}

bool NetSender::_CheckNetError(const std::string& strCode, bool bPrompt) {
    bNetError = !NetManager::IsUserLoginend();
    if (bNetError) {
        if (Log::NetLog) Log::Info("NetSender.{0} ->:{1}", strCode, "Fail!");
        if (bPrompt) CommonUIReminder::ShowCommonMark("网络连接异常");
    }
    return bNetError;
}

void NetSender::Send_ClientInfo() {
    if (!_CheckNetError("PS0002", false)) NetManager::Send(Packet::Build_ClientInfo());
}

void NetSender::Send_CDKFind(const std::string& strCode) {
    if (!_CheckNetError("Send_CDKFind", false)) NetManager::Send(Packet::Build_CDKFind(strCode));
}

void NetSender::Send_CDKUse(const std::string& strCode, int iGiftId) {
    if (!_CheckNetError("Send_CDKUse", false)) NetManager::Send(Packet::Build_CDKUse(strCode, iGiftId));
}

}  // namespace nv
