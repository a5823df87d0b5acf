// The shortcuts that network code uses around its requests: waiting for a reply on the event bus,
// and turning records into JSON and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/foundation/EventManager.h"

namespace nv::U {

// Listens for good.
void L(std::string_view strEvtKey, EventHandler actJudge);
// Both listen until the handler has once run to its end.
void OL(std::string_view strResKey, EventHandler actJudge);
void ListenerAtOnce(std::string_view strCode, EventHandler actJudge);
// Drops every listener of the name, as when its request has failed.
void D(std::string_view strEvtKey);

// Records declare their fields as engine/io/JsonRecord.h describes.
std::string convert(const auto& record) {
    return ToJsonText(record);
}

// Nothing for an empty text and for "null". Throws JsonRecordError.
template <class T>
std::optional<T> parse(std::string_view s) {
    return FromJsonText<T>(s);
}

// 0 for a text that is no 32-bit integer.
int i2s(std::string_view s);

}  // namespace nv::U
