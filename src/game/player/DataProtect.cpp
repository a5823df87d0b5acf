/*
 * Turns save text into a checked, scrambled form and back. Encrypting takes the MD5 of the plain
 * text, XORs the bytes with a running key, and joins digest, offset and Base64 in that order.
 * Decrypting cuts these apart by fixed lengths, undoes the XOR and compares digests.
 */
#include "game/player/DataProtect.h"

#include <array>
#include <cstdint>

#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "game/devtools/DebugSwitch.h"
#include "game/player/AOA.h"

namespace nv::DataProtect {
namespace {

constexpr size_t kDigestLength = 32;
constexpr size_t kOffsetLength = 2;
// Must stay a two-digit number, because the reader cuts out exactly kOffsetLength characters for
// it. Texts written with another two-digit offset still read, as the reader takes the offset from
// the text.
constexpr int kKeyOffset = 37;

// Every save in existence depends on these values.
constexpr std::array<uint8_t, 100> EncryptTable{
    0xcd, 0x41, 0x54, 0x33, 0x3e, 0x32, 0xd3, 0xf1, 0x1e, 0x4b, 0x7a, 0xf4, 0x8f, 0x9d, 0x3d, 0x26, 0xf3,
    0xa2, 0xaa, 0x81, 0x01, 0xda, 0x48, 0x08, 0xd6, 0x80, 0x2d, 0xcb, 0xd1, 0x31, 0x82, 0xe7, 0x64, 0x2f,
    0x55, 0x53, 0x1f, 0x17, 0x8e, 0xc8, 0x43, 0x89, 0x79, 0x35, 0x3a, 0xfa, 0x13, 0x15, 0x34, 0xb3, 0x90,
    0x71, 0x99, 0xb5, 0x8a, 0x14, 0x1a, 0xb6, 0xbe, 0x37, 0xbf, 0xdd, 0xea, 0x19, 0x94, 0x77, 0xd0, 0xc9,
    0x1c, 0x46, 0x72, 0xa1, 0xd9, 0x20, 0x5a, 0x88, 0x0f, 0x68, 0x96, 0x9c, 0xb4, 0x40, 0x39, 0x93, 0xd5,
    0xb2, 0x24, 0x63, 0x04, 0x09, 0x0e, 0x7f, 0xee, 0x0b, 0x5c, 0x6f, 0xdb, 0x42, 0xe1, 0x91};

// Its own inverse. Byte i takes the key (key before + i + offset) mod the table's size, kept here without a
// division for each byte.
void Scramble(std::string& bytes, int offset) {
    // Key and step both stay below 100, so their sum is below 200 and one subtraction is enough.
    // With offset 37 the first three bytes take entries 37, 75 and 14, the last from 75 + 39 -
    // 100.
    constexpr size_t kSize = EncryptTable.size();
    size_t key = 0;
    size_t step = static_cast<size_t>(offset) % kSize;  // (i + offset) mod the size
    for (char& byte : bytes) {
        key += step;
        if (key >= kSize) key -= kSize;
        byte = static_cast<char>(byte ^ EncryptTable[key]);
        if (++step == kSize) step = 0;
    }
}

std::nullopt_t Refuse(const std::string& reason) {
    if (Log::GO) Log::Info("{}", reason);
    return std::nullopt;
}

}  // namespace

std::string EncryptTextStr(std::string_view text) {
    std::string bytes(text);
    if (!AOA::DataProtect()) return bytes;
    Scramble(bytes, kKeyOffset);
    return Md5Hex(text) + std::to_string(kKeyOffset) + Base64Encode(bytes);
}

std::optional<std::string> DecryptTextStr(std::string_view text) {
    // A hex digest cannot begin with a brace, so this one character tells the two forms apart.
    if (text.starts_with('{')) return std::string(text);
    // Keeps the substr calls below within the text; one that starts past the end would throw.
    if (text.size() < kDigestLength + kOffsetLength) {
        return Refuse(fmt::format("DecryptFail:short,text.Length{}", text.size()));
    }
    // Digits that do not parse become -1 and are refused along with negative numbers, since
    // Scramble needs an offset of 0 or more.
    const int offset = ParseInt(text.substr(kDigestLength, kOffsetLength)).value_or(-1);
    if (offset < 0) return Refuse("DecryptFail:dec fail");
    std::optional<std::string> bytes = Base64Decode(text.substr(kDigestLength + kOffsetLength));
    if (!bytes) return Refuse("DecryptFail:base64 fail");

    Scramble(*bytes, offset);
    const std::string_view stored = text.substr(0, kDigestLength);
    const std::string made = Md5Hex(*bytes);
    // Wrong but readable offset digits, or changed Base64 that still decodes, get this far and
    // show up only here.
    if (made != stored) return Refuse(fmt::format("DecryptTextFail:md5 fail:recv={} make={}", stored, made));
    return bytes;
}

}  // namespace nv::DataProtect
