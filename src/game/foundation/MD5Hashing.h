#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/io/Digest.h"

// The digest with which requests to the payment channels are signed.
namespace nv::MD5Hashing {

// Of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
inline std::string HashString(std::string_view sourceString) {
    return Md5Hex(sourceString);
}

// Of the bytes that `encode` makes of the text.
std::string HashString(std::invocable<std::string_view> auto encode, std::string_view sourceString) {
    return Md5Hex(encode(sourceString));
}

}  // namespace nv::MD5Hashing
