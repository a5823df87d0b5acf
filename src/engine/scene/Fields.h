#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace nv {

// How attribute texts become values; false means the text is no such value. A type of your own
// needs only an overload in its own namespace.
bool FromText(std::string_view text, std::string& value);
bool FromText(std::string_view text, bool& value);  // "true" or "false"
bool FromText(std::string_view text, int& value);
bool FromText(std::string_view text, float& value);
bool FromText(std::string_view text, Vec2& value);   // "x y", or one number for both
bool FromText(std::string_view text, Vec3& value);   // "x y z", "x y" (z is kept), or one for all
bool FromText(std::string_view text, Vec4& value);   // four numbers, or one for all
bool FromText(std::string_view text, Rect& value);   // "x y width height"
bool FromText(std::string_view text, Color& value);  // "#rgb", "#rrggbb" or "#rrggbbaa"
bool FromText(std::string_view text, Layer& value);
bool FromText(std::string_view text, LayerMask& value);  // layer names, or "all"

template <class E>
    requires std::is_enum_v<E>
bool FromText(std::string_view text, E& value) {
    const std::optional<E> named = EnumFromName<E>(text);
    if (named) value = *named;
    return named.has_value();
}

template <class T>
bool FromText(std::string_view text, std::optional<T>& value) {
    return FromText(text, value.emplace());
}

// The items of a list: separated by commas if there is one, else by spaces.
std::vector<std::string_view> ListItems(std::string_view text);

template <class T>
bool FromText(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : ListItems(text)) {
        if (!FromText(item, values.emplace_back())) return false;
    }
    return true;
}

// The members of a component that a template may set and that a clone inherits.
//
//   void Blinker::Describe(Fields& fields) { fields("period", m_period); }
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        bool (*parse)(std::string_view text, void* value);
        void (*copy)(const void* from, void* to);
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        const auto parse = [](std::string_view text, void* to) {
            return FromText(text, *static_cast<T*>(to));
        };
        m_fields.push_back({name, &value, parse, &Copy<T>});
    }

    // A member that a clone inherits though no template sets it.
    template <class T>
    void Cloned(T& value) {
        m_fields.push_back({{}, &value, nullptr, &Copy<T>});
    }

    const std::vector<Field>& All() const { return m_fields; }

private:
    template <class T>
    static void Copy(const void* from, void* to) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

    std::vector<Field> m_fields;
};

}  // namespace nv
