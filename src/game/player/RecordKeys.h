// A record's JSON form as a table, from which its readers and its writer all follow:
//
//   constexpr std::array kKeys{Stored<&Pet::m_strName>("t1", "m1"), Stored<&Pet::m_nAge>("t2")};
//   void Pet::DataSetFromJson(const JSONObject& json) { ReadKeys(*this, json, kKeys); }
//   void Pet::DataToJson(JSONObject& json) const { WriteKeys(*this, json, kKeys); }
//   void Pet::CompatibleHistoryJson(const JSONObject& json) { ReadOlderKeys(*this, json, kKeys); }
//
// A member is a bool, number, enum, text or record, or a list of records or of shared pointers to them.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "game/foundation/JSONObject.h"
#include "game/player/StandardDataBase.h"

namespace nv {

enum class KeySet { Current, Older };

template <class Record>
struct RecordKey {
    const char* key;
    const char* olderKey;  // null when older saves did not have it
    void (*read)(Record& record, const JSONObject& value, KeySet keys);
    void (*write)(const Record& record, JSONObject& json, const char* key);
};

// What a pointer to a data member points into, and at.
template <class Pointer>
struct MemberTraits;
template <class R, class V>
struct MemberTraits<V R::*> {
    using Record = R;
    using Value = V;
};
template <auto Member>
using RecordOf = typename MemberTraits<decltype(Member)>::Record;

template <class T>
concept SharedRecord = std::same_as<T, std::shared_ptr<typename T::element_type>>;

// The older reader appends to a list; the current one replaces it.
template <class T>
void ReadValue(const JSONObject& json, T& value, KeySet keys = KeySet::Current) {
    if constexpr (std::same_as<T, bool>) {
        value = json.b();
    } else if constexpr (std::same_as<T, int64_t>) {
        value = json.l();
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json.i());
    } else if constexpr (std::same_as<T, float>) {
        value = json.f();
    } else if constexpr (std::same_as<T, double>) {
        value = json.n();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.str();
    } else if constexpr (std::derived_from<T, StandardDataBase>) {
        keys == KeySet::Current ? value.DataSetFromJson(json) : value.CompatibleHistoryJson(json);
    } else if constexpr (SharedRecord<T>) {
        value = std::make_shared<typename T::element_type>();
        ReadValue(json, *value, keys);
    } else {
        if (keys == KeySet::Current) value.clear();
        if (json.type() != JSONObject::Type::ARRAY) return;
        for (const JSONObject& item : json.list()) ReadValue(item, value.emplace_back(), keys);
    }
}

// A record as an object, or a list of records as an array.
template <class T>
JSONObject RecordToJson(const T& value) {
    if constexpr (std::derived_from<T, StandardDataBase>) {
        JSONObject object = JSONObject::obj();
        value.DataToJson(object);
        return object;
    } else if constexpr (SharedRecord<T>) {
        return RecordToJson(*value);
    } else {
        JSONObject array = JSONObject::arr();
        array.Reserve(std::size(value));
        for (const auto& item : value) array.Add(RecordToJson(item));
        return array;
    }
}

template <class T>
void WriteValue(JSONObject& json, const char* key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        json.SetField(key, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        json.SetField(key, value);
    } else if constexpr (std::same_as<T, std::string>) {
        json.SetField(key, std::string_view(value));
    } else {
        json.SetField(key, RecordToJson(value));
    }
}

// The row for a member that is stored as it is.
template <auto Member>
constexpr RecordKey<RecordOf<Member>> Stored(const char* key, const char* olderKey = nullptr) {
    using Record = RecordOf<Member>;
    return {
        key, olderKey,
        [](Record& record, const JSONObject& value, KeySet keys) { ReadValue(value, record.*Member, keys); },
        [](const Record& record, JSONObject& json, const char* name) {
            WriteValue(json, name, record.*Member);
        }};
}

void ReadKeys(auto& record, const JSONObject& json, const std::ranges::range auto& table) {
    for (const auto& row : table) row.read(record, json[row.key], KeySet::Current);
}

void ReadOlderKeys(auto& record, const JSONObject& json, const std::ranges::range auto& table) {
    for (const auto& row : table) {
        if (row.olderKey) row.read(record, json[row.olderKey], KeySet::Older);
    }
}

void WriteKeys(const auto& record, JSONObject& json, const std::ranges::range auto& table) {
    json.UseObject();
    json.Reserve(json.keys().size() + std::ranges::size(table));
    for (const auto& row : table) row.write(record, json, row.key);
}

}  // namespace nv
