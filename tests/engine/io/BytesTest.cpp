/*
 * Checks digests and Base64 against fixed pairs and gzip by round trip, then feeds each decoder
 * bad input: Base64Decode answers with no value, Gunzip throws.
 */
#include <gtest/gtest.h>

#include "engine/io/Compression.h"
#include "engine/io/Digest.h"

namespace nv {
namespace {

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::pair<std::string, std::string> kBase64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : kBase64) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text + "\r\n"), bytes);
    }
    // In turn: a length that is no multiple of four, too much padding, data after padding, and a
    // character outside the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Z*=="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Gzip, RefusesDamagedAndOversizedData) {
    const std::string bytes(100'000, 'x');
    const std::string packed = Gzip(bytes);
    EXPECT_EQ(Gunzip(packed, bytes.size()), bytes);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // The limit is on unpacked bytes and inclusive: 100,000 passes, 99,999 throws.
    EXPECT_THROW(Gunzip(packed, bytes.size() - 1), CompressionError);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), CompressionError);
    EXPECT_THROW(Gunzip("not gzip"), CompressionError);
    EXPECT_THROW(Gunzip(""), CompressionError);
}

}  // namespace
}  // namespace nv
