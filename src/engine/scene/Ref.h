#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/Object.h"

namespace nv {

// Thrown by the use of a Ref that is empty, or whose object has been destroyed.
class EmptyRef : public std::logic_error {
public:
    explicit EmptyRef(std::string_view typeName);
};

// A weak hold on a node or a component: the only kind that may be stored. It tests false once the
// object is destroyed. T may be merely declared wherever the Ref is not followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : m_id(object ? object->Id() : ObjectId()) {}

    template <std::derived_from<T> U>
    Ref(U& object) : m_id(object.Id()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : m_id(other.Id()) {}

    explicit operator bool() const { return m_id.Find() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object) throw EmptyRef(TypeName<T>());
        return *object;
    }

    // Null when empty. Good until the end of the frame.
    T* Get() const { return static_cast<T*>(m_id.Find()); }

    // The same object as a U, or empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_id.Find());
    }

    ObjectId Id() const { return m_id; }

    // All empty Refs are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_id.Find() == other.Id().Find();
    }
    bool operator==(const Object* object) const { return m_id.Find() == object; }

private:
    ObjectId m_id;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace nv
