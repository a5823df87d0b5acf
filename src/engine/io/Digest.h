// Digests and text encodings of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv {

// The 16 bytes of the digest, and the same as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// The standard alphabet with "=" padding. Decoding skips white space, and gives nothing for any other text.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace nv
