#pragma once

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

}  // namespace nv
