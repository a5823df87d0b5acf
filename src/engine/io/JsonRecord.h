// Small records as JSON, matched by field name. A record lists its fields once:
//
//   struct ResInfo : ResBase {
//       int64_t UID = 0;
//       std::optional<std::string> Nick;  // null until it is set
//       std::vector<Reward> Rewards;
//       JSON_FIELDS_AND_BASE(ResBase, UID, Nick, Rewards)
//   };
//
// A field is a bool, number, enum (written as its number), text, record, JsonValue, or an optional,
// vector or text-keyed map of those. Keys are written in the order listed, a base's last.
// Reading ignores unknown keys and leaves a field alone whose key is missing. Only an optional tells
// null from empty; any other text, list, map or record reads null as empty. A record that has
// `void OnRead()` is told when its fields have been filled.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#define JSON_FIELDS(...) JSON_FIELDS_THEN((void)0, __VA_ARGS__)
#define JSON_FIELDS_AND_BASE(Base, ...) JSON_FIELDS_THEN(Base::VisitFields(visit), __VA_ARGS__)
#define JSON_FIELDS_THEN(last, ...)                                            \
    void VisitFields(auto&& visit) {                                           \
        ::nv::json_detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__), last; \
    }                                                                          \
    void VisitFields(auto&& visit) const {                                     \
        ::nv::json_detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__), last; \
    }

namespace nv {

using JsonValue = nlohmann::ordered_json;

// A text that is not JSON, or a value that does not suit its field.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An empty text is null. Throws JsonRecordError.
JsonValue ParseJson(std::string_view text);
// The compact form.
std::string PrintJson(const JsonValue& json);

namespace json_detail {

template <class T>
concept Record = requires(T& record) { record.VisitFields([](std::string_view, auto&) {}); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires(T& map) { map.begin()->second; };

// Takes the first name off a list such as "UID, Nick".
std::string_view TakeName(std::string_view& names);

void VisitNamed(auto& visit, std::string_view names, auto&... fields) {
    (visit(TakeName(names), fields), ...);
}

// Peers quote numbers and leave ids unquoted, so each of these takes both forms.
bool ReadBool(const JsonValue& json);
int64_t ReadInteger(const JsonValue& json);
double ReadReal(const JsonValue& json);
std::string ReadText(const JsonValue& json);
[[noreturn]] void Refuse(const JsonValue& json, std::string_view expected);

// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widen(float number);

}  // namespace json_detail

template <class T>
JsonValue ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (Record<T>) {
        JsonValue object = JsonValue::object();
        value.VisitFields(
            [&](std::string_view name, const auto& field) { object[std::string(name)] = ToJson(field); });
        return object;
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value) : JsonValue();
    } else if constexpr (std::same_as<T, float>) {
        return Widen(value);
    } else if constexpr (std::same_as<T, JsonValue> || std::is_scalar_v<T> ||
                         std::convertible_to<T, std::string_view>) {
        return value;
    } else if constexpr (Map<T>) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, member] : value) object[key] = ToJson(member);
        return object;
    } else {
        JsonValue array = JsonValue::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    }
}

// Throws JsonRecordError, naming the field.
template <class T>
void FromJson(const JsonValue& json, T& value);

namespace json_detail {

void ReadFields(const JsonValue& json, Record auto& record) {
    if (!json.is_object()) Refuse(json, "an object");
    record.VisitFields([&](std::string_view name, auto& field) {
        try {
            if (const auto member = json.find(std::string(name)); member != json.end())
                FromJson(*member, field);
        } catch (const JsonRecordError& error) {
            throw JsonRecordError(std::string(name) + ": " + error.what());
        }
    });
    if constexpr (requires { record.OnRead(); }) record.OnRead();
}

template <class T>
T ReadScalar(const JsonValue& json) {
    if constexpr (std::same_as<T, bool>) {
        return ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ReadReal(json));
    } else {
        const int64_t number = ReadInteger(json);
        if (!std::in_range<T>(number)) Refuse(json, "a smaller number");
        return static_cast<T>(number);
    }
}

}  // namespace json_detail

template <class T>
void FromJson(const JsonValue& json, T& value) {
    using namespace json_detail;
    if constexpr (std::same_as<T, JsonValue>) {
        value = json;
    } else if constexpr (std::is_scalar_v<T>) {
        value = ReadScalar<T>(json);
    } else if (json.is_null()) {
        value = T{};
    } else if constexpr (Optional<T>) {
        FromJson(json, value.emplace());
    } else if constexpr (Record<T>) {
        ReadFields(json, value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json);
    } else if constexpr (Map<T>) {
        if (!json.is_object()) Refuse(json, "an object");
        value = T{};
        for (const auto& member : json.items()) FromJson(member.value(), value[member.key()]);
    } else {
        if (!json.is_array()) Refuse(json, "an array");
        value.clear();
        for (const JsonValue& item : json) {
            typename T::value_type element{};
            FromJson(item, element);
            value.push_back(std::move(element));
        }
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return PrintJson(ToJson(value));
}

// Nothing for an empty text and for "null". Throws JsonRecordError.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    std::optional<T> value;
    FromJson(ParseJson(text), value);
    return value;
}

}  // namespace nv
