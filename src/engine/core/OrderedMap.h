// A dictionary that iterates in the order in which its keys were first inserted.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nv {

// Look-up, insertion and removal take constant time. A reference to a value stays good until its
// key is removed. Iterate with `for (auto& [key, value] : map)`.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    // Text keys are looked up without being copied.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    // Throws std::invalid_argument when the key is held already.
    Value& Add(KeyView key, Value value) {
        if (Contains(key)) {
            throw std::invalid_argument("repeated key " + Describe(key));
        }
        return Append(key, std::move(value));
    }

    // A key that is held already keeps its place.
    Value& Set(KeyView key, Value value) {
        Value* held = Find(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }

    // Inserts a default value for a new key.
    Value& operator[](KeyView key) {
        Value* held = Find(key);
        return held ? *held : Append(key, Value{});
    }

    // nullptr when the key is not held.
    Value* Find(KeyView key) { return Locate(key); }
    const Value* Find(KeyView key) const { return Locate(key); }
    bool Contains(KeyView key) const { return m_index.contains(key); }

    // Throws std::out_of_range when the key is not held.
    Value& At(KeyView key) { return Require(key); }
    const Value& At(KeyView key) const { return Require(key); }

    bool Remove(KeyView key) {
        const auto indexed = m_index.extract(key);
        if (indexed) {
            m_entries.erase(indexed.mapped());
        }
        return !indexed.empty();
    }

    void Clear() {
        m_index.clear();
        m_entries.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : m_entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static std::string Describe(KeyView key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return '"' + std::string(key) + '"';
        } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return "in a map";
        }
    }

    void SetAll(const auto& entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    Value& Append(KeyView key, Value value) {
        const auto entry = m_entries.emplace(m_entries.end(), Key(key), std::move(value));
        m_index.emplace(entry->first, entry);
        return entry->second;
    }

    Value* Locate(KeyView key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    Value& Require(KeyView key) const {
        Value* held = Locate(key);
        if (!held) {
            throw std::out_of_range("missing key " + Describe(key));
        }
        return *held;
    }

    std::list<Entry> m_entries;
    // A text key in here views the key of its entry, which never moves.
    std::unordered_map<KeyView, typename std::list<Entry>::iterator> m_index;
};

}  // namespace nv
