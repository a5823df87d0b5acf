#include "engine/io/Digest.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/md5.h>

namespace nv {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string Base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(kAlphabet), packed.size()));
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace nv
