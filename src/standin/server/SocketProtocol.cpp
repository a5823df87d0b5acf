/*
 * Turns one packet from a socket client into the packets to send back. Take checks the two type
 * bytes, then either has Bind set up the session's key or decrypts a message and passes its code
 * and content to Answer, which picks the request. Answers travel back through Reply and Packet,
 * encrypted under the same key. What changes from packet to packet is kept in the caller's
 * Session, which must be bound first and then logged in before downloads or gift codes are
 * answered. Malformed packets throw SocketProtocolError, while unreadable JSON, unknown codes and
 * requests before login get an ERROR reply.
 */
#include "standin/server/SocketProtocol.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "standin/server/CrowdWarning.h"

namespace nv::standin {
namespace {

// The type bytes are the characters, not the numbers. The first gives the kind and the second the
// encryption, so "11" opens an encrypted message and "20" a binding in the clear.
constexpr char kMessage = '1';
constexpr char kBinding = '2';
constexpr char kClear = '0';
constexpr char kEncrypted = '1';
constexpr int64_t kFirstUserId = 10'000'000;
constexpr int kTokenDigits = 16;

// The client splits at every "&", so none may stand inside the JSON.
std::string Protect(const JsonValue& json) {
    // JSON can hold an "&" only inside a string, where this escape means the same character, so
    // the client's parser restores it.
    return Replace(PrintJson(json), "&", "\\u0026");
}

// Takes as many leading bytes as the key holds; a shorter text leaves the rest of the key zero,
// and a longer one is cut off.
Ciphers::DesKey KeyOf(const std::string& text) {
    Ciphers::DesKey key{};
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    return key;
}

// A text of the request, "" when it has none.
std::string TextOf(const JsonValue& request, const char* key) {
    const auto found = request.find(key);
    if (found == request.end()) return "";
    // Only a missing field counts as empty; one of another type, null included, is an error.
    if (!found->is_string()) throw SocketProtocolError(std::string(key) + " is no text");
    return found->get<std::string>();
}

}  // namespace

SocketProtocol::SocketProtocol(const SocketSettings& settings, std::string privateKey, SocketGiftUses uses)
    : m_settings(settings), m_privateKey(std::move(privateKey)), m_uses(std::move(uses)) {}

std::vector<std::string> SocketProtocol::Take(Session& session, const std::string& packet) const {
    if (packet.size() < 2) throw SocketProtocolError("a packet shorter than its two type bytes");
    const char type = packet[0];
    const char encryption = packet[1];
    if (encryption != kClear && encryption != kEncrypted) throw SocketProtocolError("an unknown encryption");
    const std::string body = packet.substr(2);
    if (type == kBinding) return Bind(session, encryption == kEncrypted, body);
    if (type != kMessage) throw SocketProtocolError("an unknown packet type");
    // An early message is dropped without an error, and the static warning is shared by all
    // sessions.
    if (!session.bound) {
        static CrowdWarning ignored("socket: a message before the binding is ignored", Log::Level::Info);
        ignored.Say();
        return {};
    }
    // The game encrypts every message under the key of its binding.
    if (encryption != kEncrypted) throw SocketProtocolError("a message in the clear");
    const std::optional<std::string> text = Ciphers::DesDecrypt(body, session.key);
    if (!text) throw SocketProtocolError("a message that does not decrypt under the session's key");
    const std::vector<std::string> parts = Split(*text, '&');
    // The game's own client sends an "&" of a player's text unescaped: such a request splits apart, and is
    // answered with nothing.
    if (parts.size() != 3) return {};
    // A message is code, a middle field and content, divided by "&"; the middle field is not read.
    std::string answer = Answer(session, parts[0], parts[2]);
    // An empty answer means silence, as for a repeated PS0002, so no packet is made.
    if (answer.empty()) return {};
    return {std::move(answer)};
}

// Only a session key that came encrypted under the server's public key is taken: the game sends no other.
std::vector<std::string> SocketProtocol::Bind(Session& session, bool encrypted,
                                              const std::string& body) const {
    if (!encrypted) throw SocketProtocolError("a binding in the clear");
    // The plain text is the device id, "~" and the key: "abc~k1~k2" gives device "abc" and key
    // text "k1~k2", as only the first tilde divides.
    const std::optional<std::string> plain = Ciphers::RsaDecrypt(body, m_privateKey);
    const size_t tilde = plain ? plain->find('~') : std::string::npos;
    // Sent in the clear, because no new key was agreed on; the session is left as it was.
    if (tilde == std::string::npos) return {Packet(kBinding, session, "Refused", false)};
    session.deviceId = plain->substr(0, tilde);
    session.key = KeyOf(plain->substr(tilde + 1));
    session.bound = true;
    // The key must be stored before this line, since the "Ok" is already encrypted under it.
    return {Packet(kBinding, session, "Ok", true)};
}

std::string SocketProtocol::Answer(Session& session, const std::string& code,
                                   const std::string& content) const {
    JsonValue request;
    try {
        request = ParseJson(content);
    } catch (const JsonRecordError&) {
        return Reply(session, "ERROR", {{"state", 0}, {"transcode", code}, {"message", "unreadable"}});
    }
    if (!request.is_object()) throw SocketProtocolError("the content of " + Shown(code) + " is no object");
    // Login stands before the check of userId because it is what sets it; 0 means not logged in.
    if (code == "PU0001") return Login(session, request);
    if (session.userId == 0)
        return Reply(session, "ERROR", {{"state", 0}, {"transcode", code}, {"message", "log in first"}});
    if (code == "PS0002") {
        // Marks the session as told and returns the earlier value in one step: the first request
        // gets the files, and later ones in the same session get nothing.
        if (std::exchange(session.told, true)) return {};
        JsonValue files = JsonValue::array();
        for (const SocketDownload& file : m_settings.downloads) files.push_back(ToJson(file));
        return Reply(session, "PS0002", {{"files", files}});
    }
    if (code == "PEC0001") return FindGift(session, TextOf(request, "exchangeCode"));
    if (code == "PEC0002") return UseGift(session, TextOf(request, "exchangeCode"));
    return Reply(session, "ERROR", {{"state", 0}, {"transcode", code}, {"message", "unknown request"}});
}

// The same device always gets the same user id, also from a server started again.
std::string SocketProtocol::Login(Session& session, const JsonValue& request) const {
    const std::string imei = TextOf(request, "imei");
    if (imei.empty()) return Reply(session, "PU0001", {{"state", 0}, {"userId", 0}, {"userName", ""}});
    // The first seven hex digits of the digest are added to the base: "0000010" is 16 and gives
    // 10000016. The largest sum is 278435455, and the result is never 0, so it cannot be mistaken
    // for a session without login.
    session.userId = kFirstUserId + static_cast<int64_t>(std::stoull(Md5Hex(imei).substr(0, 7), nullptr, 16));
    session.device = imei;
    // Drawn anew at each login and sent in the reply's middle field; the session does not keep it.
    const std::string token = Ciphers::RandomText(kTokenDigits, "0123456789abcdef");
    return Reply(
        session, "PU0001",
        {{"state", 1}, {"userId", session.userId}, {"userName", fmt::format("angler{}", session.userId)}},
        token);
}

// Compares without regard to case and returns the first match, or null for an unknown code. The
// pointer leads into m_settings, so the caller does not own it.
const SocketGiftCode* SocketProtocol::Gift(const std::string& code) const {
    for (const SocketGiftCode& gift : m_settings.giftCodes) {
        if (ToUpper(gift.code) == ToUpper(code)) return &gift;
    }
    return nullptr;
}

// Only looks the code up and spends nothing. The state is 1 for a gift still to be had, 2 for one
// this user has spent and 0 for an unknown code.
std::string SocketProtocol::FindGift(const Session& session, const std::string& code) const {
    const SocketGiftCode* gift = Gift(code);
    const bool used = gift && m_uses.isSpent(session.userId, ToUpper(gift->code));
    if (!gift || used) {
        return Reply(
            session, "CEP0001",
            {{"state", used ? 2 : 0}, {"gift", ""}, {"giftid", 0}, {"itemList", JsonValue::array()}});
    }
    JsonValue answer = ToJson(*gift);
    // What remains describes the gift alone; the configured code itself is not sent back.
    answer.erase("code");
    answer["state"] = 1;
    return Reply(session, "CEP0001", answer);
}

std::string SocketProtocol::UseGift(const Session& session, const std::string& code) const {
    const SocketGiftCode* gift = Gift(code);
    // Uses are recorded under the upper-case form of the configured code, the same form FindGift
    // asks about, so "abc" and "ABC" count as one code. An unknown code stops at the null check
    // and spends nothing.
    const bool given =
        gift && m_uses.spend(session.userId, ToUpper(gift->code), session.place, session.device);
    return Reply(session, "CEP0002", {{"state", given ? 1 : 0}});
}

std::string SocketProtocol::Reply(const Session& session, const std::string& code, const JsonValue& content,
                                  const std::string& token) {
    // Both separators are written even when the token is empty, so the content stays the third
    // part.
    return Packet(kMessage, session, code + "&" + token + "&" + Protect(content), true);
}

std::string SocketProtocol::Packet(char type, const Session& session, const std::string& text,
                                   bool encrypted) {
    // The braces make a string of these two characters; with parentheses the first would be taken
    // as a count, and '2' would give fifty copies of the second.
    std::string packet{type, encrypted ? kEncrypted : kClear};
    packet += encrypted ? Ciphers::DesEncrypt(text, session.key) : text;
    return packet;
}

}  // namespace nv::standin
