#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, read from the compiler. Enumerators must belong to an
// `enum class` and lie within -4..123.
namespace nv {
namespace detail {

inline constexpr int kFirstEnumerator = -4;
inline constexpr int kEnumeratorCount = 128;

// From "... [T = nv::Outer::Name]" takes "Name".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(": ") + 1);
}

template <auto kValue>
constexpr std::string_view EnumeratorName() {
    // A value without a name is printed as a cast.
    const std::string_view name = LastName(__PRETTY_FUNCTION__);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <class E>
inline constexpr auto kEnumeratorNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumeratorName<static_cast<E>(kFirstEnumerator + kIndex)>()...};
}(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace detail

// A class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kFirstEnumerator;
    return index >= 0 && index < detail::kEnumeratorCount ? detail::kEnumeratorNames<E>[index] : "";
}

// By exact name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumeratorCount && !name.empty(); ++index) {
        if (detail::kEnumeratorNames<E>[index] == name)
            return static_cast<E>(detail::kFirstEnumerator + index);
    }
    return std::nullopt;
}

}  // namespace nv
