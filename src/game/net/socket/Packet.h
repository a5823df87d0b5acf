#pragma once

#include <cstdint>
#include <string>

namespace nv {

enum class EncryptType : std::uint8_t { EncryptTypeNo = '0', EncryptTypeYes = '1' };

// One binary message of the socket channel: a type byte ('1' a message, '2' the binding), an encryption
// byte, and the body. Messages are Triple-DES under the session key; the binding is RSA under the server's
// public key.
class Packet {
public:
    static constexpr std::uint8_t kMessage = '1';
    static constexpr std::uint8_t kBinding = '2';

    static Packet Build_ClientInfo();
    static Packet Build_CDKFind(const std::string& strValue);
    static Packet Build_CDKUse(const std::string& strCode, int iGiftId);
    static Packet BuildLogin(const std::string& strDeviceId, int iChannelId);
    // Nothing to send (an empty SendData) when the key cannot encrypt it.
    static Packet BuildBinding(const std::string& strDeviceId, const std::string& strDesKey);
    // A message packet of a request code and its record's JSON.
    static Packet jjfjj(const std::string& reqCode, const std::string& json);

    void ReadySend(std::uint8_t pt, EncryptType et, std::string data);
    // SendData becomes the whole packet.
    void ParseSend(const std::string& desKey);
    void ReadyReceive(std::string data) { ReceiveData = std::move(data); }
    // A packet that cannot be read leaves strMessage empty.
    void ParseReceive(const std::string& desKey);

    std::uint8_t packetType = kMessage;
    EncryptType entryptType = EncryptType::EncryptTypeYes;
    std::string SendData;
    std::string ReceiveData;
    std::string strReqCode;  // for the log
    std::string strMessage;
};

}  // namespace nv
