// Reading what a client has sent. Every fault in it throws JsonRecordError.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// What a request's body may hold, on every route, as it comes (packed or not): the proxy in front takes the
// same, which it reads from `nuvifin-server --largest-body`, and holds each body whole within its buffer. The
// game's largest is an upload: the largest save that the game's own bounds allow (every list at its cap,
// the 200 delivered orders that it keeps at most among them) is 6 KB packed, and one grown by ten years of a
// heavy player's daily play, 33 KB (Bounds.h); and a copy of a game of before, which kept every order, sends
// 44 KB with 1,500 of them, which this takes (up to some 1,650). (The proxy's buffer is then 64 KB; with one
// of 80 KB, for bodies of 64 KB, 94 of 300 readers of the largest answer at 16 KB a second were cut off in 30
// s.)
inline constexpr size_t kMaxBodyBytes = 48 * 1024;
// What an upload may unpack to: twice what one player's save parts may hold together (kMostSaveBytes), since
// each part goes within the upload's JSON as a text, its quotes escaped (a fifth more for the game's parts).
// The largest save that the game's own bounds allow unpacks to 127 KB, and one that ten years of a heavy
// player's daily play have grown, 806 KB (Bounds.h). Gzip is refused as it unpacks, once it passes this: a
// small body that would unpack to megabytes costs no more than this to refuse.
inline constexpr size_t kMaxUnpackedBytes = 2 * 1024 * 1024;

// A request refused for its size, answered 413 with the text: the same request would be refused again, and
// the game, told so, keeps its save and does not send it again and again.
class TooLarge : public JsonRecordError {
public:
    using JsonRecordError::JsonRecordError;
};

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
