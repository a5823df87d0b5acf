/*
 * Turns JSON text into values and back, and reads single values for the record templates. The
 * readers for numbers and booleans go through ScalarText, so a quoted number and a bare one take
 * the same path, and a value that does not fit ends in Refuse. Failures surface as
 * JsonRecordError.
 */
#include "engine/io/JsonRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace nv {
namespace {

// Copying and printing a value recurse, so a hostile text must not nest without end.
constexpr int kMaxDepth = 100;

// A list or an object gives an empty text, and null gives "null".
std::string ScalarText(const JsonValue& json) {
    return json.is_string() ? json.get<std::string>() : json.is_primitive() ? json.dump() : "";
}

}  // namespace

JsonValue ParseJson(std::string_view text) {
    if (Trim(WithoutByteOrderMark(text)).empty()) return nullptr;
    try {
        return JsonValue::parse(text, [](int depth, JsonValue::parse_event_t, JsonValue&) {
            // Passes the catch below untouched, as it is not one of the library's own exceptions.
            if (depth > kMaxDepth) throw JsonRecordError("the text nests too deeply");
            return true;
        });
    } catch (const JsonValue::exception& error) {
        throw JsonRecordError(error.what());
    }
}

std::string PrintJson(const JsonValue& json) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string_view json_detail::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    // "UID, Nick" yields "UID" and leaves "Nick"; after the last name the list is empty.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

bool json_detail::ReadBool(const JsonValue& json) {
    const std::string text = ToLower(ScalarText(json));
    // Any bare whole number passes: 0 is false, the others true.
    if (text != "true" && text != "false" && !json.is_number_integer()) Refuse(json, "true or false");
    return text != "false" && text != "0";
}

int64_t json_detail::ReadInteger(const JsonValue& json) {
    std::string text = ScalarText(json);
    // A real such as 3.0 prints as "3.0", and is read as 3.
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    const std::optional<int64_t> number = ParseLong(text);
    if (!number) Refuse(json, "a whole number");
    return *number;
}

double json_detail::ReadReal(const JsonValue& json) {
    const std::optional<double> number = ParseDouble(ScalarText(json));
    if (!number) Refuse(json, "a number");
    return *number;
}

std::string json_detail::ReadText(const JsonValue& json) {
    if (!json.is_primitive()) Refuse(json, "a text");
    return ScalarText(json);
}

void json_detail::Refuse(const JsonValue& json, std::string_view expected) {
    // The value itself stays out of the message, which is logged: it may be a secret.
    throw JsonRecordError(fmt::format("expected {}, but got this {}", expected, json.type_name()));
}

double json_detail::Widen(float number) {
    return ToDouble(fmt::to_string(number));
}

}  // namespace nv
