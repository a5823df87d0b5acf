// The real-time socket server, on a loopback port of its own: it takes a session key that the client
// encrypts with the public key shipped in the game, logs devices in under a user id that stays the same for
// each device, tells a client of the files it may download, and looks gift codes up in a table of the
// configuration. Messages before the binding are ignored. Keys and tokens go to no log.
#define ASIO_STANDALONE
#define _WEBSOCKETPP_CPP11_STL_

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Ciphers.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

using WsServer = websocketpp::server<websocketpp::config::asio>;

constexpr char kMessage = '1';
constexpr char kBinding = '2';
constexpr char kEncrypted = '1';
constexpr int64_t kFirstUserId = 10'000'000;
constexpr int kLastPort = 65535;

struct GiftItem {
    std::string id;
    int total = 0;
    JSON_FIELDS(id, total)
};

struct GiftCode {
    std::string code;
    std::string gift;
    int giftid = 0;
    std::vector<GiftItem> itemList;
    JSON_FIELDS(code, gift, giftid, itemList)
};

struct DownloadFile {
    std::string url;
    std::string md5;
    int size = 0;
    JSON_FIELDS(url, md5, size)
};

struct Settings {
    int port = 0;  // 0: any free one
    std::string privateKey = "socket-test-key.pem";
    std::vector<GiftCode> giftCodes;
    std::vector<DownloadFile> downloads;
    JSON_FIELDS(port, privateKey, giftCodes, downloads)
};

// One client's connection: nothing it says counts before its binding.
struct Session {
    bool bound = false;
    Ciphers::DesKey key{};
    std::string deviceId;
    int64_t userId = 0;
    bool told = false;  // of the downloads
};

// The client splits at every "&", so none may stand inside the JSON.
std::string Protect(const JsonValue& json) {
    return Replace(PrintJson(json), "&", "\\u0026");
}

Ciphers::DesKey KeyOf(const std::string& text) {
    Ciphers::DesKey key{};
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    return key;
}

class SocketService : public Service {
public:
    explicit SocketService(ServiceContext& context) {
        const ConfigSection settings = context.config.SettingsOf("socket");
        m_settings = settings.Read<Settings>();
        settings.Int("port", 0, 0, kLastPort);
        const std::filesystem::path keyFile = context.config.folder / m_settings.privateKey;
        m_privateKey = Files::Read(keyFile).value_or("");
        if (m_privateKey.empty()) Log::Warning("socket: no private key at {}", keyFile.string());

        m_server.clear_access_channels(websocketpp::log::alevel::all);
        m_server.clear_error_channels(websocketpp::log::elevel::all);
        m_server.init_asio();
        m_server.set_reuse_addr(true);
        m_server.set_open_handler([this](websocketpp::connection_hdl hdl) {
            if (m_down) return CloseOnThisThread(hdl);
            const std::lock_guard lock(m_mutex);
            m_sessions[hdl];
        });
        m_server.set_close_handler([this](websocketpp::connection_hdl hdl) {
            const std::lock_guard lock(m_mutex);
            m_sessions.erase(hdl);
        });
        m_server.set_message_handler([this](websocketpp::connection_hdl hdl, WsServer::message_ptr message) {
            OnMessage(hdl, message->get_payload());
        });
        m_server.start_perpetual();
        m_thread = std::thread([this] { m_server.run(); });
        Listen();
    }

    ~SocketService() override {
        // The endpoint's own thread is stopped first, so that nothing runs on it while it stops listening.
        m_server.stop_perpetual();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
        StopListening();
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/socket", [this](const Call&) {
            return JsonValue{{"url", fmt::format("ws://127.0.0.1:{}", m_port)}};
        });
    }

    // The endpoint is touched only on its own thread, so a network that drops out is played there: while
    // down, each connection is closed at its next event, and a new one at once.
    void SetReachable(bool reachable) override { m_down = !reachable; }

private:
    void CloseOnThisThread(websocketpp::connection_hdl hdl) {
        websocketpp::lib::error_code ignored;
        {
            const std::lock_guard lock(m_mutex);
            m_sessions.erase(hdl);
        }
        m_server.close(hdl, websocketpp::close::status::going_away, "", ignored);
    }

    void Listen() {
        websocketpp::lib::error_code error;
        m_server.listen(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                    static_cast<unsigned short>(m_port ? m_port : m_settings.port)),
            error);
        if (!error) m_server.start_accept(error);
        if (error) throw std::runtime_error("socket: cannot listen: " + error.message());
        m_port = m_server.get_local_endpoint(error).port();
    }

    void StopListening() {
        websocketpp::lib::error_code ignored;
        m_server.stop_listening(ignored);
        std::vector<websocketpp::connection_hdl> open;
        {
            const std::lock_guard lock(m_mutex);
            for (const auto& [hdl, session] : m_sessions) open.push_back(hdl);
            m_sessions.clear();
        }
        for (const auto& hdl : open) m_server.close(hdl, websocketpp::close::status::going_away, "", ignored);
    }

    void OnMessage(websocketpp::connection_hdl hdl, const std::string& bytes) {
        if (m_down) return CloseOnThisThread(hdl);
        if (bytes.size() < 2) return;
        const std::lock_guard lock(m_mutex);
        const auto found = m_sessions.find(hdl);
        if (found == m_sessions.end()) return;
        Session& session = found->second;
        const std::string body = bytes.substr(2);
        if (bytes[0] == kBinding) return Bind(hdl, session, bytes[1] == kEncrypted, body);
        if (bytes[0] != kMessage) return;
        if (!session.bound) return Log::Info("socket: a message before the binding is ignored");
        std::string text = body;
        if (bytes[1] == kEncrypted) {
            std::optional<std::string> plain = Ciphers::DesDecrypt(body, session.key);
            if (!plain) return;
            text = std::move(*plain);
        }
        const std::vector<std::string> parts = Split(text, '&');
        if (parts.size() != 3) return;
        Answer(hdl, session, parts[0], parts[2]);
    }

    void Bind(websocketpp::connection_hdl hdl, Session& session, bool encrypted, const std::string& body) {
        const std::optional<std::string> plain =
            encrypted ? Ciphers::RsaDecrypt(body, m_privateKey) : std::optional<std::string>(body);
        const size_t tilde = plain ? plain->find('~') : std::string::npos;
        if (tilde == std::string::npos) return Send(hdl, kBinding, session, "Refused", false);
        session.deviceId = plain->substr(0, tilde);
        session.key = KeyOf(plain->substr(tilde + 1));
        session.bound = true;
        Send(hdl, kBinding, session, "Ok", true);
    }

    void Answer(websocketpp::connection_hdl hdl, Session& session, const std::string& code,
                const std::string& content) {
        JsonValue request;
        try {
            request = ParseJson(content);
        } catch (const JsonRecordError&) {
            return Reply(hdl, session, "ERROR",
                         {{"state", 0}, {"transcode", code}, {"message", "unreadable"}});
        }
        if (code == "PU0001") return Login(hdl, session, request);
        if (session.userId == 0) {
            return Reply(hdl, session, "ERROR",
                         {{"state", 0}, {"transcode", code}, {"message", "log in first"}});
        }
        if (code == "PS0002") return TellDownloads(hdl, session);
        if (code == "PEC0001") return FindGift(hdl, session, request.value("exchangeCode", ""));
        if (code == "PEC0002") return UseGift(hdl, session, request.value("exchangeCode", ""));
        Reply(hdl, session, "ERROR", {{"state", 0}, {"transcode", code}, {"message", "unknown request"}});
    }

    // The same device always gets the same user id, also from a server started again.
    void Login(websocketpp::connection_hdl hdl, Session& session, const JsonValue& request) {
        const std::string imei = request.value("imei", "");
        if (imei.empty())
            return Reply(hdl, session, "PU0001", {{"state", 0}, {"userId", 0}, {"userName", ""}});
        session.userId =
            kFirstUserId + static_cast<int64_t>(std::stoull(Md5Hex(imei).substr(0, 7), nullptr, 16));
        const std::string token = Ciphers::RandomText(16, "0123456789abcdef");
        Reply(
            hdl, session, "PU0001",
            {{"state", 1}, {"userId", session.userId}, {"userName", fmt::format("angler{}", session.userId)}},
            token);
    }

    void TellDownloads(websocketpp::connection_hdl hdl, Session& session) {
        if (std::exchange(session.told, true)) return;
        JsonValue files = JsonValue::array();
        for (const DownloadFile& file : m_settings.downloads) files.push_back(ToJson(file));
        Reply(hdl, session, "PS0002", {{"files", files}});
    }

    const GiftCode* Gift(const std::string& code) const {
        for (const GiftCode& gift : m_settings.giftCodes) {
            if (ToUpper(gift.code) == ToUpper(code)) return &gift;
        }
        return nullptr;
    }

    void FindGift(websocketpp::connection_hdl hdl, Session& session, const std::string& code) {
        const GiftCode* gift = Gift(code);
        const bool used = gift && m_used.contains({session.userId, gift->code});
        if (!gift || used) {
            return Reply(
                hdl, session, "CEP0001",
                {{"state", used ? 2 : 0}, {"gift", ""}, {"giftid", 0}, {"itemList", JsonValue::array()}});
        }
        JsonValue answer = ToJson(*gift);
        answer.erase("code");
        answer["state"] = 1;
        Reply(hdl, session, "CEP0001", answer);
    }

    void UseGift(websocketpp::connection_hdl hdl, Session& session, const std::string& code) {
        const GiftCode* gift = Gift(code);
        const bool taken = gift && !m_used.insert({session.userId, gift->code}).second;
        Reply(hdl, session, "CEP0002", {{"state", gift && !taken ? 1 : 0}});
    }

    void Reply(websocketpp::connection_hdl hdl, Session& session, const std::string& code,
               const JsonValue& content, const std::string& token = "") {
        Send(hdl, kMessage, session, code + "&" + token + "&" + Protect(content), true);
    }

    void Send(websocketpp::connection_hdl hdl, char type, const Session& session, const std::string& text,
              bool encrypted) {
        std::string packet{type, encrypted ? kEncrypted : '0'};
        packet += encrypted ? Ciphers::DesEncrypt(text, session.key) : text;
        websocketpp::lib::error_code ignored;
        m_server.send(hdl, packet, websocketpp::frame::opcode::binary, ignored);
    }

    Settings m_settings;
    std::string m_privateKey;
    WsServer m_server;
    std::thread m_thread;
    int m_port = 0;

    std::atomic<bool> m_down = false;
    std::mutex m_mutex;
    std::map<websocketpp::connection_hdl, Session, std::owner_less<websocketpp::connection_hdl>> m_sessions;
    std::set<std::pair<int64_t, std::string>> m_used;
};

const ServiceRegistration kRegistration{"socket",
                                        [](ServiceContext& c) { return std::make_unique<SocketService>(c); }};

}  // namespace
}  // namespace nv::standin
