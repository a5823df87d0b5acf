// A payment channel's notice that an order was paid, or that its payment failed, as the sandbox payment sheet
// sends it to the server. Only the channel holds the key that signs it, so only the channel can make one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

struct PayNotice {
    std::string order;
    std::string product;
    int fen = 0;
    int64_t player = 0;
    bool paid = false;
    std::string sign;  // Signature() under the channel's key
    JSON_FIELDS(order, product, fen, player, paid, sign)

    // HMAC-SHA256 under the key of the compact JSON array [order, product, fen, player, paid], in lower-case
    // hexadecimal.
    std::string Signature(std::string_view key) const;
    // Compared in constant time. Never with an empty key.
    bool IsSignedWith(std::string_view key) const;
};

}  // namespace nv::standin
