// What the socket service makes of one connection's packets, apart from the network: the binding, the login,
// the download notice and the gift codes. A packet that cannot be read throws SocketProtocolError, and the
// service closes that connection, and no other.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Ciphers.h"
#include "engine/io/JsonRecord.h"

namespace nv::standin {

class SocketProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SocketGiftItem {
    std::string id;
    int total = 0;
    JSON_FIELDS(id, total)
};

struct SocketGiftCode {
    std::string code;
    std::string gift;
    int giftid = 0;
    std::vector<SocketGiftItem> itemList;
    JSON_FIELDS(code, gift, giftid, itemList)
};

struct SocketDownload {
    std::string url;
    std::string md5;
    int size = 0;
    JSON_FIELDS(url, md5, size)
};

struct SocketSettings {
    int port = 0;  // 0: any free one
    std::string privateKey = "socket-test-key.pem";
    std::vector<SocketGiftCode> giftCodes;
    std::vector<SocketDownload> downloads;
    JSON_FIELDS(port, privateKey, giftCodes, downloads)
};

// The uses of the gift codes, by user id and code, each with the place it came from and the device that
// logged in. Spend is true for the first use only, and false for one that the bounds of its place refuse.
struct SocketGiftUses {
    std::function<bool(int64_t user, const std::string& code)> isSpent;
    std::function<bool(int64_t user, const std::string& code, const std::string& place,
                       const std::string& device)>
        spend;
};

class SocketProtocol {
public:
    // One connection: nothing it says counts before its binding.
    struct Session {
        bool bound = false;
        Ciphers::DesKey key{};
        std::string deviceId;
        int64_t userId = 0;
        std::string device;  // the imei of the login
        bool told = false;   // of the downloads
        std::string place;   // where the connection comes from
    };

    SocketProtocol(const SocketSettings& settings, std::string privateKey, SocketGiftUses uses);

    // The packets to send back for one received.
    std::vector<std::string> Take(Session& session, const std::string& packet) const;

private:
    std::vector<std::string> Bind(Session& session, bool encrypted, const std::string& body) const;
    std::string Answer(Session& session, const std::string& code, const std::string& content) const;
    std::string Login(Session& session, const JsonValue& request) const;
    std::string FindGift(const Session& session, const std::string& code) const;
    std::string UseGift(const Session& session, const std::string& code) const;
    const SocketGiftCode* Gift(const std::string& code) const;
    static std::string Reply(const Session& session, const std::string& code, const JsonValue& content,
                             const std::string& token = "");
    static std::string Packet(char type, const Session& session, const std::string& text, bool encrypted);

    const SocketSettings& m_settings;
    std::string m_privateKey;
    SocketGiftUses m_uses;
};

}  // namespace nv::standin
