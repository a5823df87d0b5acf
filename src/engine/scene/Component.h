#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"

namespace nv {

// A behaviour on a node. Override the hooks you need; put NV_COMPONENT(Class) in the .cpp file so
// that templates can name the class and clones can copy it. A constructor has no node yet.
class Component : public Object {
public:
    // Safe to call also after destruction.
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_live; }

    // On the same node.
    template <class T>
    Ref<T> GetComponent() const {
        return m_node->GetComponent<T>();
    }

    // Runs a routine up to its first wait. It ends when this component's node is deactivated or the
    // component is destroyed, and does not start at all if that is so already.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // A call after a delay in game time. Unlike a routine it outlasts deactivation, though not destruction.
    RoutineHandle After(float seconds, Action action);

    std::string_view ClassName() const;
    std::string Path() const override;
    void DestroyNow() override;

    // Lists the members that templates set and clones inherit. Call the base's too.
    virtual void Describe(Fields&) {}
    // Notes the pictures it is to draw as asked for (see Texture::NoteAskedFor), for a window that a loading
    // screen brings up: a window kept from an earlier visit builds nothing as it comes back, and its
    // pictures, let go since, would each be read in the frame that first shows it.
    virtual void AskForPictures() const {}
    const std::vector<SlotBase*>& AllSlots() const { return m_slots; }

protected:
    Component() = default;

    // Once, the first time the node is active; for a whole template before any OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update, but after the code that made the component has returned.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only if OnCreate ran. Refs to the objects that die with this one still hold.
    virtual void OnDestroy() {}

    // The application's life cycle, for every component on an active node.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Frame;
    friend class Node;
    friend class SlotBase;

    void Create();
    void Refresh();
    void Retire();

    Node* m_node = nullptr;
    std::optional<Pin> m_nodePin;
    std::vector<SlotBase*> m_slots;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_listed = false;
    bool m_retired = false;
};

// The component classes that templates can name.
class ComponentTypes {
public:
    using Factory = Component* (*)();

    static bool Register(std::string_view name, Factory factory);
    static Factory Find(std::string_view name);  // null for an unknown name
};

#define NV_COMPONENT(Class)                                 \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::nv::ComponentTypes::Register(#Class, []() -> ::nv::Component* { return new Class; })

template <class T>
Ref<T> Node::GetComponent() const {
    for (Component* component : m_components) {
        if (T* wanted = dynamic_cast<T*>(component)) return wanted;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
    std::vector<Ref<T>> found;
    for (Component* component : m_components) {
        if (T* wanted = dynamic_cast<T*>(component)) found.emplace_back(wanted);
    }
    return found;
}

}  // namespace nv
