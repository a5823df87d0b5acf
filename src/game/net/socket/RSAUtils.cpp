/*
 * Wraps the engine's ciphers for the socket's packets and reads the body out of a PEM block. A
 * failed RSA encryption or DES decryption yields an empty optional and a warning, so a caller has
 * to test the result before using it.
 */
#include "game/net/socket/RSAUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/net/socket/EventManagerNet.h"

namespace nv {

std::optional<std::string> RSAUtils::Encryption(const std::string& raw) {
    std::optional<std::string> encrypted = Ciphers::RsaEncrypt(raw, EventManagerNet::GetRsaXMLString());
    if (!encrypted) Log::Warning("ex Encryption: the public key cannot encrypt the binding");
    return encrypted;
}

std::string RSAUtils::DesEncryption(const std::string& input, const std::string& key) {
    return Ciphers::DesEncrypt(input, desKey(key));
}

std::optional<std::string> RSAUtils::DesDecryption(const std::string& input, const std::string& key) {
    std::optional<std::string> plain = Ciphers::DesDecrypt(input, desKey(key));
    if (!plain) Log::Warning("ex DesDecryption: a body that the session key does not open");
    return plain;
}

Ciphers::DesKey RSAUtils::desKey(const std::string& keyStr) {
    // The braces zero the key first, so a short text gets a fixed tail: 16 bytes of text leave 8
    // zero bytes. Encryption and decryption both come through here and so agree on the key.
    Ciphers::DesKey key{};
    std::copy_n(keyStr.begin(), std::min(keyStr.size(), key.size()), key.begin());
    return key;
}

std::optional<std::string> RSAUtils::PEM(const std::string& type, const std::string& data) {
    const std::string begin = "-----BEGIN " + type + "-----";
    const std::string end = "-----END " + type + "-----";
    const size_t start = data.find(begin);
    const size_t stop = data.find(end);
    // Both lines are sought from the start of the data, so an end line that stands before the
    // begin line is refused here too.
    if (start == std::string::npos || stop == std::string::npos || stop < start) return std::nullopt;
    return Ciphers::FromBase64(data.substr(start + begin.size(), stop - start - begin.size()));
}

}  // namespace nv
