// Rows for the tables of RecordKeys.h that read more leniently than Stored does.
#pragma once

#include <cmath>
#include <cstdint>

#include "game/player/RecordKeys.h"

namespace nv {

// The row for a list of records that skips the items of the array that are not objects.
template <auto Member>
constexpr RecordKey<RecordOf<Member>> StoredObjects(const char* key, const char* olderKey = nullptr) {
    auto row = Stored<Member>(key, olderKey);
    row.read = [](RecordOf<Member>& record, const JSONObject& value, KeySet keys) {
        auto& list = record.*Member;
        if (keys == KeySet::Current) list.clear();
        if (value.type() != JSONObject::Type::ARRAY) return;
        for (const JSONObject& item : value.list()) {
            if (item.type() == JSONObject::Type::OBJECT) ReadValue(item, list.emplace_back(), keys);
        }
    };
    return row;
}

// The row for a unique id that may have been written as a fraction. One out of range reads as 0.
template <auto Member>
constexpr RecordKey<RecordOf<Member>> StoredId(const char* key, const char* olderKey = nullptr) {
    auto row = Stored<Member>(key, olderKey);
    row.read = [](RecordOf<Member>& record, const JSONObject& value, KeySet) {
        const double number = value.n();
        record.*Member = std::abs(number) < 0x1p63 ? static_cast<int64_t>(number) : 0;
    };
    return row;
}

}  // namespace nv
