// Reading what a client has sent. Every fault in it throws JsonRecordError.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

inline constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;
// What an upload may unpack to: twice what one player's save parts may hold together (256 KB), since each
// part goes within the upload's JSON as a text, its quotes escaped. The game's largest, a late-game player's
// with every tank full, is some 64 KB. Gzip is refused as it unpacks, once it passes this: a small body that
// would unpack to megabytes costs no more than this to refuse.
inline constexpr size_t kMaxUnpackedBytes = 512 * 1024;

inline void Require(bool condition, const std::string& complaint) {
    if (!condition) throw JsonRecordError(complaint);
}

template <class Record>
Record ReadRequest(std::string_view body) {
    const JsonValue json = ParseJson(body);
    Require(json.is_object(), "the request is no JSON object");
    Record record;
    FromJson(json, record);
    return record;
}

}  // namespace nv::standin
