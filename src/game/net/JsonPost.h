// What the game's JSON services have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/scene/Routine.h"
#include "game/foundation/U.h"

namespace nv {

// With the two headers that say so.
HttpRequest PostJson(const std::string& url, std::string body);

// A reply as its record. Throws JsonRecordError, also for an empty reply and for "null".
template <class Record>
Record ReadReply(std::string_view reply) {
    std::optional<Record> record = U::parse<Record>(Trim(reply));
    if (!record) throw JsonRecordError("the reply is empty");
    return std::move(*record);
}

// A part of a reply that its reader cannot do without. Throws JsonRecordError if it is absent.
template <class T>
const T& Required(const std::optional<T>& part, std::string_view name) {
    if (!part) throw JsonRecordError(std::string(name) + " is missing");
    return *part;
}

// Waits for a request, but no longer than this much real time.
Routine AwaitWithin(HttpRequest request, float seconds);

// The build's channel number, as the feeds want it.
std::string ChannelIdText();

}  // namespace nv
