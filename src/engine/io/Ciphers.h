// The ciphers of the socket channel: RSA with PKCS #1 v1.5 padding for the one packet that hands over a
// session key, Triple-DES in ECB mode with PKCS #7 padding under that key for everything after it, and
// Base64. The peer's protocol fixes these choices. Bytes travel as std::string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv::Ciphers {

using DesKey = std::array<std::uint8_t, 24>;

// Nothing for text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);
std::string ToBase64(std::string_view bytes);

// The public key as XML: <RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>.
// Nothing when the key cannot be read or the text is too long for it.
std::optional<std::string> RsaEncrypt(std::string_view raw, std::string_view xmlPublicKey);
// With a private key in PEM form, as the other end holds it. Nothing on any failure.
std::optional<std::string> RsaDecrypt(std::string_view encrypted, std::string_view pemPrivateKey);

std::string DesEncrypt(std::string_view input, const DesKey& key);
// Nothing for a body that is not whole blocks or whose padding is wrong.
std::optional<std::string> DesDecrypt(std::string_view input, const DesKey& key);

// Characters drawn from the alphabet with the system's randomness, without bias.
std::string RandomText(int count, std::string_view alphabet);

}  // namespace nv::Ciphers
