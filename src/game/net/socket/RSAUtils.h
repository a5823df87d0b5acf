#pragma once

#include <optional>
#include <string>

#include "engine/io/Ciphers.h"

namespace nv {

// The ciphers of the socket's packets, keyed as the channel keys them.
class RSAUtils {
public:
    // With the public key of the socket server (EventManagerNet's key text). Nothing on any failure.
    static std::optional<std::string> Encryption(const std::string& raw);
    static std::string DesEncryption(const std::string& input, const std::string& key);
    // Nothing on any failure.
    static std::optional<std::string> DesDecryption(const std::string& input, const std::string& key);
    // The UTF-8 bytes of the key text, cut to 24 bytes or filled up with zero bytes.
    static Ciphers::DesKey desKey(const std::string& keyStr);
    // The Base64 body between the begin and end lines of a PEM block of this type.
    static std::optional<std::string> PEM(const std::string& type, const std::string& data);
};

}  // namespace nv
