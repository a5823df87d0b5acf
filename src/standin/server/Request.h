// Reading what a client has sent. Every fault in it throws JsonRecordError.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

inline constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;
inline constexpr size_t kMaxUnpackedBytes = 8 * 1024 * 1024;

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
