#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace nv {

class Component;
class Node;

// What the template loader and cloning know of a slot.
class SlotBase {
public:
    enum class Kind { Required, Optional, List };

    SlotBase(const SlotBase&) = delete;

    std::string_view SlotName() const { return m_name; }
    Kind SlotKind() const { return m_kind; }

    virtual std::string_view WantedType() const = 0;
    virtual bool Offer(Object& candidate) = 0;  // takes it if it is of the wanted type
    virtual std::vector<Object*> Held() const = 0;

protected:
    SlotBase(Component* owner, std::string_view name, Kind kind);
    ~SlotBase() = default;

private:
    std::string_view m_name;
    Kind m_kind;
};

// A Ref to a node or component that the owner's template fills in before any hook runs: with the
// element marked slot="name", else by the owner's attribute name="path", else with the descendant
// that has this name or path. A slot left empty is a load error.
template <class T>
class Slot : public Ref<T>, private SlotBase {
public:
    Slot(Component* owner, std::string_view name) : SlotBase(owner, name, Kind::Required) {}

    using Ref<T>::operator=;
    Slot& operator=(const Slot& other) {
        Ref<T>::operator=(other);
        return *this;
    }

protected:
    Slot(Component* owner, std::string_view name, Kind kind) : SlotBase(owner, name, kind) {}

private:
    std::string_view WantedType() const override { return TypeName<T>(); }
    std::vector<Object*> Held() const override { return {this->Id().Find()}; }

    bool Offer(Object& candidate) override {
        T* object = dynamic_cast<T*>(&candidate);
        if (object) Ref<T>::operator=(object);
        return object != nullptr;
    }
};

// A slot that a template may leave empty.
template <class T>
class OptionalSlot : public Slot<T> {
public:
    OptionalSlot(Component* owner, std::string_view name)
        : Slot<T>(owner, name, nv::SlotBase::Kind::Optional) {}
    using Slot<T>::operator=;
};

// Every element marked slot="name", in the template's order; at least one. An index out of range throws.
template <class T>
class Slots : public std::vector<Ref<T>>, private SlotBase {
public:
    Slots(Component* owner, std::string_view name) : SlotBase(owner, name, Kind::List) {}

    Ref<T> operator[](std::size_t index) const { return this->at(index); }
    int Count() const { return static_cast<int>(this->size()); }

private:
    std::string_view WantedType() const override { return TypeName<T>(); }

    std::vector<Object*> Held() const override {
        std::vector<Object*> held;
        for (const Ref<T>& item : *this) held.push_back(item.Id().Find());
        return held;
    }

    bool Offer(Object& candidate) override {
        T* object = dynamic_cast<T*>(&candidate);
        if (object) this->emplace_back(object);
        return object != nullptr;
    }
};

}  // namespace nv
