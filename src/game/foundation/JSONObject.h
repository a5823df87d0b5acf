// The JSON tree of the game tables, the text table and the save files.
//
// The reader is lenient: it stops quietly at a character it does not expect and keeps what it has
// read. Scalars stay as the raw text of the source until a getter converts them, and a look-up that
// finds nothing gives an EMPTY node whose getters answer zero, so `row["t1"].i()` is always safe.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace nv {

class JSONObject;

// A text that ends too early or nests too deeply, or a \u escape without its four digits.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Json {

// A row of a table. Made from a node, it is a view and must not outlive that node's tree.
class Value {
public:
    Value(const JSONObject& node);
    explicit Value(std::string_view text);

    const JSONObject& operator[](std::string_view key) const;

private:
    std::shared_ptr<const JSONObject> m_parsed;
    const JSONObject* m_json;
};

}  // namespace Json

// A node owns its children and copies them with itself. A reference to a child is good until its
// parent changes.
class JSONObject {
public:
    enum class Type { ARRAY, OBJECT, STRING, VALUE, EMPTY };

    JSONObject() = default;
    // These parse one value and ignore what follows it. They throw JsonError.
    explicit JSONObject(std::string_view text);
    JSONObject(std::string_view text, size_t& pos);
    void Parsing(std::string_view text, size_t& pos);

    static JSONObject arr();
    static JSONObject obj();
    static JSONObject MakeString(std::string_view text);
    static JSONObject MakeValue(int64_t number);

    // Building. A node of another kind is emptied and becomes an array or an object first.
    void UseArray();
    void UseObject();
    void Add(JSONObject node);
    // Room for this many items or members in all, so that a node filled one by one is not moved as it grows.
    void Reserve(size_t count);
    void SetField(std::string_view key, JSONObject node);
    void AddField(std::string_view key, JSONObject node) { SetField(key, std::move(node)); }
    void SetField(std::string_view key, std::string_view text);
    void SetField(std::string_view key, double number);
    void SetField(std::string_view key, DateTime moment);
    template <std::integral Number>
    void SetField(std::string_view key, Number number) {
        if constexpr (std::same_as<Number, bool>) {
            SetField(key, JSONObject(Type::VALUE, number ? "true" : "false"));
        } else {
            SetField(key, MakeValue(static_cast<int64_t>(number)));
        }
    }

    Type type() const { return m_type; }
    bool IsExists(std::string_view key) const { return IndexOf(key) != kNoMember; }
    const JSONObject& GetItem(std::string_view key) const;
    const JSONObject& operator[](std::string_view key) const { return GetItem(key); }
    // Throws std::out_of_range for a negative position.
    const JSONObject& operator[](int position) const;
    // As GetItem, but nullptr when this node is not an object.
    const JSONObject* GetField(std::string_view key) const;

    // The items of an array, or the members of an object in the order of keys().
    const std::vector<JSONObject>& list() const { return m_children; }
    const std::vector<std::string>& keys() const { return m_keys; }
    std::vector<Json::Value> GetList(std::string_view key) const;
    std::string LogAllKeys() const;

    // The scalar as a bool, int, long, float, double or text. Quoted numbers convert too.
    bool b() const;
    int i() const;
    int64_t l() const;
    float f() const;
    double n() const;
    std::string str() const;
    DateTime safeDate() const;
    std::string safeDate8() const;

    // The same getters, under the names that the tables and the save records use.
    bool asBool() const { return b(); }
    int asInt() const { return i(); }
    float asFloat() const { return f(); }
    std::string asString() const { return str(); }
    bool safeBool() const { return b(); }
    int safeInt() const { return i(); }
    int64_t safeLong() const { return l(); }
    float safeFloat() const { return f(); }
    double safeDouble() const { return n(); }
    std::string safeStr() const { return str(); }

    std::string ToString() const;
    std::string ToStringFormat() const;

    // Every escape is written as \uXXXX, the one form that always reads back unchanged.
    static std::string EncodeJsonEscape(std::string_view text);
    static std::string DecodeJsonEscape(std::string_view text);

private:
    class Parser;

    static constexpr size_t kNoMember = SIZE_MAX;

    JSONObject(Type type, std::string_view raw) : m_type(type), m_val(raw) {}

    size_t IndexOf(std::string_view key) const;
    void Print(std::string& builder, int depth, bool readable) const;

    Type m_type = Type::EMPTY;
    std::string m_val;
    std::vector<JSONObject> m_children;
    std::vector<std::string> m_keys;
    // Filled only for an object too wide to be searched key by key.
    std::map<std::string, size_t, std::less<>> m_wideIndex;
};

}  // namespace nv
