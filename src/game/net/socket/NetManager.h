#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/net/socket/Packet.h"

namespace nv {

class ClientX;
struct ErrorBeans;

enum class Connection_States { NotConnect, Connecting, Connected };

// Owns the socket client for the whole run and brings its work onto the main thread: each frame at most one
// packet leaves and one arrives. The channel connects only when a socket address is set, and none is by
// default; the socket developer switch points it at the stand-in server's.
class NetManager : public Component {
public:
    static inline EncryptType IsEncrypt = EncryptType::EncryptTypeYes;

    static Ref<NetManager> Instance() { return s_instance; }

    static void Send(Packet pak);
    static bool IsUserLoginend();
    static bool IsWebSocketConnect();
    static std::string GetDeviceId();
    static int GetChannelId();
    static int64_t GetUserId();  // -1 without a client
    static int64_t GetServerUId();

    void WaitConnect() { connectState = Connection_States::Connecting; }
    void NetConnectRatio(bool isMax);
    void EnhanceDisConnect();

    Connection_States ConnectState() const { return connectState; }
    ClientX* Client() const { return client.get(); }
    // Reads one message that arrived after the login.
    static void OnPacket(const std::string& message);

    NetManager();
    ~NetManager() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { EndClient(); }
    void OnDestroy() override { EndClient(); }

    Routine FirstLogin();
    Routine AskTheStandInForItsSocket();
    void _ConnectUpdate(bool isConnect) { bCurrConnect = isConnect; }
    void EndClient();

    static inline Ref<NetManager> s_instance;

    Connection_States connectState = Connection_States::NotConnect;
    std::unique_ptr<ClientX> client;
    bool bCacheConnect = false;
    std::atomic<bool> bCurrConnect = false;
};

// Empty start and per-frame steps; nothing adds it to an object.
class NetSave : public Component {};

// Builds the client's requests and sends them, once the client has logged in.
class NetSender {
public:
    static NetSender& Instance();

    bool _CheckNetError(const std::string& strCode, bool bPrompt);
    void Send_ClientInfo();
    void Send_CDKFind(const std::string& strCode);
    void Send_CDKUse(const std::string& strCode, int iGiftId);

    bool bNetError = false;
};

}  // namespace nv
