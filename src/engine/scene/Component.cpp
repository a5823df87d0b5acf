/*
 * Turns a component's flags into hook calls, and stores the factories that make components by
 * class name. SetEnabled and Retire set a flag and leave it to Refresh, which compares the state
 * wanted with m_live and calls OnEnable or OnDisable only when the two differ. Create has to come
 * before a Refresh that is to bring the component live, since Refresh asks for m_created.
 */
#include "engine/scene/Component.h"

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/scene/Frame.h"

namespace nv {
namespace {

// A local static, since NV_COMPONENT registers during static initialisation, which has no fixed
// order between source files.
std::unordered_map<std::string_view, ComponentTypes::Factory>& Factories() {
    static std::unordered_map<std::string_view, ComponentTypes::Factory> factories;
    return factories;
}

std::string PlainName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled;
    std::free(demangled);
    // "nv::Bag" gives "Bag". Without a colon rfind returns npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

Routine CallLater(Ref<Component> owner, float seconds, Action action) {
    co_await Seconds(seconds);
    if (owner) Guard(owner.Get(), action);
}

}  // namespace

SlotBase::SlotBase(Component* owner, std::string_view name, Kind kind) : m_name(name), m_kind(kind) {
    owner->m_slots.push_back(this);
}

bool ComponentTypes::Register(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_retired || !m_node->IsActiveInTree()) return {};
    return StartHostedRoutine(std::move(routine), *this, m_routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_routines) routine.Stop();
    m_routines.clear();
}

RoutineHandle Component::After(float seconds, Action action) {
    // Not listed in m_routines, so StopAllRoutines leaves it running; the Ref in CallLater covers
    // destruction.
    return StartFreeRoutine(CallLater(this, seconds, std::move(action)));
}

std::string_view Component::ClassName() const {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*this)];
    if (name.empty()) name = PlainName(typeid(*this));
    return name;
}

std::string Component::Path() const {
    return m_node->Path() + " (" + std::string(ClassName()) + ")";
}

void Component::DestroyNow() {
    if (m_retired) return;
    Retire();
    // The hook may have destroyed the whole node, and this component with it.
    if (!IsAlive()) return;
    std::erase(m_node->m_components, this);
    Node::NoteTreeChange();
    Bury();
}

void Component::Create() {
    if (m_created || m_retired || !m_node->IsActiveInTree()) return;
    // Set before the hook, so that a call back into Create from OnCreate does nothing.
    m_created = true;
    Guard(this, [this] { OnCreate(); });
}

// Brings the enable hooks into line with the flags. Hooks may change those flags and so come back here.
void Component::Refresh() {
    const bool hosting = !m_retired && m_node && m_node->IsActiveInTree();
    // Clearing m_enabled alone does not stop routines.
    if (!hosting) StopAllRoutines();
    const bool live = hosting && m_created && m_enabled;
    if (live == m_live) return;
    // Set before the hook, so that a nested Refresh compares against the new state.
    m_live = live;
    if (live) Frame::Enlist(*this);
    Guard(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (m_retired) return;
    // Set first, so that Refresh finds the component no longer hosted and runs OnDisable before
    // OnDestroy.
    m_retired = true;
    Refresh();
    if (m_created) Guard(this, [this] { OnDestroy(); });
}

}  // namespace nv
