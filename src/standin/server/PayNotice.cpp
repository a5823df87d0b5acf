/*
 * Signs a payment notice with a keyed digest of its fields, and checks a received one by computing
 * that signature again.
 */
#include "standin/server/PayNotice.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/io/Digest.h"

namespace nv::standin {

std::string PayNotice::Signature(std::string_view key) const {
    JsonValue signed_ = JsonValue::array({order, product, fen, player, paid});
    // Without approved the array keeps five elements, with no null in sixth place, which would
    // change the signed text.
    if (approved) signed_.push_back(*approved);
    const std::string text = PrintJson(signed_);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

bool PayNotice::IsSignedWith(std::string_view key) const {
    if (key.empty()) return false;
    const std::string expected = Signature(key);
    // CRYPTO_memcmp reads sign.size() bytes of both texts, so the lengths must match first: 32
    // digest bytes make 64 digits.
    return sign.size() == expected.size() && CRYPTO_memcmp(sign.data(), expected.data(), sign.size()) == 0;
}

}  // namespace nv::standin
