/*
 * Builds outgoing requests and converts packets to and from their wire form: one type byte, one
 * encryption byte, then the body. The builders leave the body in SendData, and ParseSend later
 * seals and frames it with the session key. ParseReceive reverses this into strMessage.
 */
#include "game/net/socket/Packet.h"

#include "engine/core/Log.h"
#include "game/foundation/U.h"
#include "game/net/socket/NetManager.h"
#include "game/net/socket/ProtocolMessage.h"
#include "game/net/socket/RSAUtils.h"
#include "game/net/socket/SocketRecords.h"
#include "game/shell/resources/CheckVersion.h"

namespace nv {

Packet Packet::jjfjj(const std::string& reqCode, const std::string& json) {
    ProtocolMessage message(reqCode, json, "");
    Packet packet;
    packet.ReadySend(kMessage, NetManager::IsEncrypt, message.Message());
    packet.strReqCode = reqCode;
    return packet;
}

Packet Packet::Build_ClientInfo() {
    return jjfjj("PS0002", U::convert(CheckVer{CheckVersion::ApkVersion()}));
}

Packet Packet::Build_CDKFind(const std::string& strValue) {
    return jjfjj("PEC0001", U::convert(exchangeRequest{strValue}));
}

Packet Packet::Build_CDKUse(const std::string& strCode, int iGiftId) {
    return jjfjj("PEC0002", U::convert(ConfirmRequest{strCode, iGiftId}));
}

Packet Packet::BuildLogin(const std::string& strDeviceId, int iChannelId) {
    return jjfjj("PU0001", U::convert(PU0001Request{strDeviceId, iChannelId}));
}

Packet Packet::BuildBinding(const std::string& strDeviceId, const std::string& strDesKey) {
    std::string body = strDeviceId + "~" + strDesKey;
    // The binding carries the session key itself, so it is sealed with RSA here rather than with
    // that key in ParseSend.
    if (NetManager::IsEncrypt == EncryptType::EncryptTypeYes) body = RSAUtils::Encryption(body).value_or("");
    Packet packet;
    packet.ReadySend(kBinding, NetManager::IsEncrypt, std::move(body));
    packet.strReqCode = "bind";
    return packet;
}

void Packet::ReadySend(std::uint8_t pt, EncryptType et, std::string data) {
    packetType = pt;
    entryptType = et;
    SendData = std::move(data);
}

// Call once per packet, after ReadySend: it rewrites SendData in place, so a second call would
// frame the framed bytes again. A 16-byte body, once any sealing is done, leaves as 18 bytes.
void Packet::ParseSend(const std::string& desKey) {
    std::string body = std::move(SendData);
    if (entryptType == EncryptType::EncryptTypeYes && packetType != kBinding)
        body = RSAUtils::DesEncryption(body, desKey);
    SendData.clear();
    SendData += static_cast<char>(packetType);
    SendData += static_cast<char>(entryptType);
    SendData += body;
}

void Packet::ParseReceive(const std::string& desKey) {
    // Cleared first, so a packet that is too short or cannot be decrypted leaves no earlier text
    // behind.
    strMessage.clear();
    if (ReceiveData.size() < 2)
        return Log::Warning("ParseReceive error: a packet of {} bytes", ReceiveData.size());
    packetType = static_cast<std::uint8_t>(ReceiveData[0]);
    entryptType = static_cast<EncryptType>(ReceiveData[1]);
    // Exactly two bytes pass the check above and give an empty body.
    std::string body = ReceiveData.substr(2);
    // The received flag decides whether to decrypt, not the local NetManager::IsEncrypt setting.
    if (entryptType == EncryptType::EncryptTypeYes) {
        std::optional<std::string> plain = RSAUtils::DesDecryption(body, desKey);
        if (!plain) return Log::Warning("ParseReceive error: undecryptable");
        body = std::move(*plain);
    }
    strMessage = std::move(body);
}

}  // namespace nv
