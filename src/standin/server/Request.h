// Reading what a client has sent. Every fault in it throws JsonRecordError.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// What a request's body may hold, on every route, as it comes (packed or not): the proxy in front takes the
// same, which it reads from `nuvifin-server --largest-body`, and holds each body whole within its buffer. The
// game's largest is an upload: a late game's whole save, every tank full, is 4.5 KB packed; with its 200
// delivered orders at most, 10 KB; and a copy of a game of before, which kept every order, sends 44 KB with
// 1,500 of them, which this takes (up to some 1,650). (The proxy's buffer is then 64 KB; with one of 80 KB,
// for bodies of 64 KB, 94 of 300 readers of the largest answer at 16 KB a second were cut off in 30 s.)
inline constexpr size_t kMaxBodyBytes = 48 * 1024;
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
