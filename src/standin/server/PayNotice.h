// A payment channel's notice that an order was paid, or that its payment failed, as the sandbox payment sheet
// sends it to the server. Only the channel holds the key that signs it, so only the channel can make one.
#pragma once

#include <cstdint>
#include <optional>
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
    // When the channel took the money, in seconds since 1970 in UTC: a paid notice may reach the server long
    // after, from a phone that kept it while the server could not be told. Absent from a failed notice, and
    // from the notices that phones kept before they told it, which are judged as of their arrival.
    std::optional<int64_t> approved;
    // The channel's own name for the payment of a paid notice, drawn for each approval, so that the server
    // tells the notice that paid an order, sent again, from the notice of a second approval of it (two copies
    // of one player's folder may offer one order), whose money is not to be taken. It is not signed, so that
    // servers and phones of either age read each other's notices: it decides only whether a notice of an
    // order already paid is refused, which changes nothing either way. Absent from the notices of older
    // phones.
    std::optional<std::string> charge;
    // The phone's clock as it posts the notice, in the same form as `approved`: the two tell how long the
    // notice waited on the phone, whose clock may be wrong by any amount, so that the server places the
    // approval on its own clock. Not signed, for the reason that `charge` is not: it moves the approval
    // only between its order's issue and its arrival. Absent from the notices of older phones.
    std::optional<int64_t> sent;
    std::string sign;  // Signature() under the channel's key
    JSON_FIELDS(order, product, fen, player, paid, approved, charge, sent, sign)

    // HMAC-SHA256 under the key of the compact JSON array [order, product, fen, player, paid], with approved
    // after paid when the notice holds it, in lower-case hexadecimal.
    std::string Signature(std::string_view key) const;
    // Compared in constant time. Never with an empty key.
    bool IsSignedWith(std::string_view key) const;
};

}  // namespace nv::standin
