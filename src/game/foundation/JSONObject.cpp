/*
 * Holds a JSON tree whose strings and numbers stay as raw text. Strings are escaped on the way in
 * by MakeString and decoded only by str(), so Print can write them out unchanged. An object keeps
 * its keys and children in two parallel vectors, with an extra index once it grows wide. Lookups
 * that find nothing answer with one shared absent node, which lets callers chain them without a
 * check at each step.
 */
#include "game/foundation/JSONObject.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "game/foundation/WexoUtil.h"

namespace nv {
namespace {

// Up to this many keys are searched one by one; the 97th builds the index.
constexpr size_t kMostKeysWithoutIndex = 96;
constexpr size_t kUnitEscapeLength = 6;  // \uXXXX

// Shared by all failed lookups and alive until the program ends, so a reference to it can be
// handed out.
const JSONObject& Absent() {
    static const JSONObject absent;
    return absent;
}

void PrintLine(std::string& builder, bool readable) {
    if (readable) builder += '\n';
}

void PrintTab(std::string& builder, int depth, bool readable) {
    if (readable) builder.append(2 * depth, ' ');
}

// The text must already be escaped, as m_val of a string is.
void PrintQuoted(std::string& builder, std::string_view raw) {
    builder += '"';
    builder += raw;
    builder += '"';
}

bool StartsWithUnitEscape(std::string_view text) {
    // Fewer than six characters do not count, so a cut-off escape is left to TakeShortEscape,
    // which keeps its backslash as text.
    return text.size() >= kUnitEscapeLength && text.starts_with("\\u");
}

// Takes a whole run of \uXXXX escapes, since a character may be written as two of them.
std::string TakeUnitEscapes(std::string_view& text) {
    std::u16string units;
    while (StartsWithUnitEscape(text)) {
        const char* const end = text.data() + kUnitEscapeLength;
        uint16_t unit = 0;
        if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) {
            throw JsonError("a \\u escape needs four hexadecimal digits");
        }
        units += static_cast<char16_t>(unit);
        text.remove_prefix(kUnitEscapeLength);
    }
    return FromUtf16(units);
}

// `text` starts with a backslash. One that begins no known escape stands for itself.
std::string_view TakeShortEscape(std::string_view& text) {
    // A \r decodes to nothing, so carriage returns are dropped.
    static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\\"", "\""}, {"\\/", "/"}, {"\\n", "\n"}, {"\\t", "\t"}, {"\\r", ""}};
    for (const auto& [written, meaning] : kEscapes) {
        if (text.starts_with(written)) {
            text.remove_prefix(written.size());
            return meaning;
        }
    }
    text.remove_prefix(1);
    // A lone backslash at the very end is dropped.
    return text.empty() ? "" : "\\";
}

}  // namespace

// Only borrows the node, which must outlive this value and stay where it is.
Json::Value::Value(const JSONObject& node) : m_json(&node) {}

// Copies share the parsed tree. Members are initialised in the order of their declaration, so
// m_parsed must stay declared before m_json.
Json::Value::Value(std::string_view text)
    : m_parsed(std::make_shared<JSONObject>(text)), m_json(m_parsed.get()) {}

const JSONObject& Json::Value::operator[](std::string_view key) const {
    return m_json->GetItem(key);
}

JSONObject JSONObject::arr() {
    return {Type::ARRAY, ""};
}

JSONObject JSONObject::obj() {
    return {Type::OBJECT, ""};
}

JSONObject JSONObject::MakeString(std::string_view text) {
    return {Type::STRING, EncodeJsonEscape(text)};
}

JSONObject JSONObject::MakeValue(int64_t number) {
    return {Type::VALUE, std::to_string(number)};
}

void JSONObject::UseArray() {
    // Anything of another type is discarded and replaced by an empty array; UseObject does
    // likewise.
    if (m_type != Type::ARRAY) *this = arr();
}

void JSONObject::UseObject() {
    if (m_type != Type::OBJECT) *this = obj();
}

// Taken by value, so adding a node's own child copies it before the vector can move its elements.
void JSONObject::Add(JSONObject node) {
    UseArray();
    m_children.push_back(std::move(node));
}

void JSONObject::Reserve(size_t count) {
    m_children.reserve(count);
    if (m_type == Type::OBJECT) m_keys.reserve(count);
}

void JSONObject::SetField(std::string_view key, JSONObject node) {
    UseObject();
    // A key that is already there keeps its position and gets the new node.
    if (const size_t index = IndexOf(key); index != kNoMember) {
        m_children[index] = std::move(node);
        return;
    }
    m_keys.emplace_back(key);
    m_children.push_back(std::move(node));
    if (m_keys.size() > kMostKeysWithoutIndex) {
        // Starts where the index ends: the 97th key enters all 97, and each later one only itself.
        // IndexOf trusts an index that is not empty, so none may be left out.
        for (size_t index = m_wideIndex.size(); index < m_keys.size(); ++index) {
            m_wideIndex.emplace(m_keys[index], index);
        }
    }
}

void JSONObject::SetField(std::string_view key, std::string_view text) {
    SetField(key, MakeString(text));
}

void JSONObject::SetField(std::string_view key, double number) {
    SetField(key, JSONObject(Type::VALUE, DoubleText(number)));
}

void JSONObject::SetField(std::string_view key, DateTime moment) {
    SetField(key, moment.ToString("yyyy/MM/dd HH:mm:ss"));
}

size_t JSONObject::IndexOf(std::string_view key) const {
    if (!m_wideIndex.empty()) {
        const auto found = m_wideIndex.find(key);
        return found == m_wideIndex.end() ? kNoMember : found->second;
    }
    const auto found = std::ranges::find(m_keys, key);
    return found == m_keys.end() ? kNoMember : found - m_keys.begin();
}

const JSONObject& JSONObject::GetItem(std::string_view key) const {
    const size_t index = IndexOf(key);
    return index == kNoMember ? Absent() : m_children[index];
}

const JSONObject& JSONObject::operator[](int position) const {
    // Only a negative position throws; one past the end, or a node that is no array, gives the
    // absent node.
    if (position < 0) throw std::out_of_range("negative position in a JSON array");
    return m_type == Type::ARRAY && position < std::ssize(m_children) ? m_children[position] : Absent();
}

const JSONObject* JSONObject::GetField(std::string_view key) const {
    // Null means that this is no object. A missing key gives the address of the absent node, not
    // null.
    return m_type == Type::OBJECT ? &GetItem(key) : nullptr;
}

std::vector<Json::Value> JSONObject::GetList(std::string_view key) const {
    const std::vector<JSONObject>& rows = GetItem(key).list();
    // The values point into this tree, so they hold only while it lives and the list is not
    // changed.
    return {rows.begin(), rows.end()};
}

std::string JSONObject::LogAllKeys() const {
    if (m_type != Type::OBJECT) return "nokeys";
    std::string text = "[";
    // Every key is followed by a comma: a and b give "[a,b,]".
    for (const std::string& key : m_keys) text += key + ",";
    return text + "]";
}

bool JSONObject::b() const {
    if (m_val.empty() || EqualsIgnoreCase(m_val, "false")) return false;
    // Text that is no number gives an empty optional, which differs from 0, so "true" counts as
    // true and "0" as false.
    return ParseInt(m_val) != 0;
}

int JSONObject::i() const {
    if (const std::optional<int> whole = ParseInt(m_val)) return *whole;
    // 2.7 becomes 2. The clamp holds 1e12 at INT_MAX, since converting a value outside the range
    // of int is undefined.
    return static_cast<int>(std::clamp<double>(f(), INT_MIN, INT_MAX));
}

int64_t JSONObject::l() const {
    return ToLong(m_val);
}

float JSONObject::f() const {
    return ToFloat(m_val);
}

double JSONObject::n() const {
    return ToDouble(m_val);
}

std::string JSONObject::str() const {
    if (m_type == Type::STRING) return DecodeJsonEscape(m_val);
    // An unquoted null reads as empty text, while a quoted "null" stays as it is.
    return m_val == "null" ? "" : m_val;
}

DateTime JSONObject::safeDate() const {
    return WexoUtil::SafeDateParse(str());
}

std::string JSONObject::safeDate8() const {
    return WexoUtil::SafeDate8(safeDate());
}

std::string JSONObject::ToString() const {
    std::string builder;
    Print(builder, 0, false);
    return builder;
}

std::string JSONObject::ToStringFormat() const {
    std::string builder;
    Print(builder, 0, true);
    return builder;
}

void JSONObject::Print(std::string& builder, int depth, bool readable) const {
    if (m_type == Type::STRING) return PrintQuoted(builder, m_val);
    if (m_type == Type::VALUE || m_type == Type::EMPTY) {
        builder += m_val;
        return;
    }
    const bool isObject = m_type == Type::OBJECT;
    builder += isObject ? '{' : '[';
    PrintLine(builder, readable);
    for (size_t index = 0; index < m_children.size(); ++index) {
        // At depth 0, the members of an object are indented by two spaces and the items of an
        // array by four; the closing bracket gets two.
        PrintTab(builder, depth + (isObject ? 1 : 2), readable);
        if (isObject) {
            PrintQuoted(builder, m_keys[index]);
            builder += readable ? ": " : ":";
        }
        m_children[index].Print(builder, depth + 1, readable);
        if (index + 1 < m_children.size()) builder += ',';
        PrintLine(builder, readable);
    }
    PrintTab(builder, depth + 1, readable);
    builder += isObject ? '}' : ']';
}

std::string JSONObject::EncodeJsonEscape(std::string_view text) {
    std::string raw;
    for (const char16_t unit : ToUtf16(text)) {
        // What passes is plain ASCII, so the cast below loses nothing. A character beyond U+FFFF
        // arrives as two units and is written as two escapes.
        if (unit < ' ' || unit >= 0x80 || unit == '"' || unit == '\\') {
            raw += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        } else {
            raw += static_cast<char>(unit);
        }
    }
    return raw;
}

std::string JSONObject::DecodeJsonEscape(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // Without a backslash, find gives npos and the minimum takes all that is left. Otherwise
        // an escape is consumed after the plain part, so each round shortens the text and the loop
        // ends.
        const size_t plainLength = std::min(text.find('\\'), text.size());
        decoded += text.substr(0, plainLength);
        text.remove_prefix(plainLength);
        if (StartsWithUnitEscape(text)) {
            decoded += TakeUnitEscapes(text);
        } else if (!text.empty()) {
            decoded += TakeShortEscape(text);
        }
    }
    return decoded;
}

}  // namespace nv
