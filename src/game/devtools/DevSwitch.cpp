/*
 * Keeps pointers to the switches, added by their constructors, and finds a switch by name through
 * them.
 */
#include "game/devtools/DevSwitch.h"

#include <algorithm>
#include <stdexcept>

namespace nv {
namespace {

// A local static is made on first use, so switches at namespace scope can register whatever order
// their files initialise in.
std::vector<const DevSwitch*>& Registered() {
    static std::vector<const DevSwitch*> switches;
    return switches;
}

}  // namespace

DevSwitch::DevSwitch(std::string_view name, std::string_view purpose) : m_name(name), m_purpose(purpose) {
    Registered().push_back(this);
}

void DevSwitch::Set(std::string_view name, bool on) {
    const auto found = std::ranges::find(Registered(), name, &DevSwitch::Name);
    if (found == Registered().end())
        throw std::invalid_argument(std::string(name) + " is no developer switch");
    (*found)->m_on = on;
}

void DevSwitch::TurnAllOff() {
    for (const DevSwitch* each : Registered()) each->m_on = false;
}

std::vector<const DevSwitch*> DevSwitch::All() {
    // Sorting a copy leaves the registration order alone.
    std::vector<const DevSwitch*> switches = Registered();
    std::ranges::sort(switches, {}, &DevSwitch::Name);
    return switches;
}

}  // namespace nv
