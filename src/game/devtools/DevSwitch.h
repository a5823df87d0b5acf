// A developer switch: it opens, at the desktop, what the shipped game leaves dormant (another platform's
// path, a feature its own constant keeps off, a button it hides). Every switch is off in every build; `--dev
// NAME` turns one on for a run of the game or the pilot, and the pilot's `dev NAME on|off` flips it in a
// script. Declare one where its feature lives, at namespace scope:
//   inline const DevSwitch kFriendsSwitch{"friends", "Friends and rankings"};
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

class DevSwitch {
public:
    DevSwitch(std::string_view name, std::string_view purpose);
    DevSwitch(const DevSwitch&) = delete;
    DevSwitch& operator=(const DevSwitch&) = delete;

    bool IsOn() const { return m_on; }
    const std::string& Name() const { return m_name; }
    const std::string& Purpose() const { return m_purpose; }

    // Throws std::invalid_argument for a name that no switch has.
    static void Set(std::string_view name, bool on);
    static void TurnAllOff();
    static std::vector<const DevSwitch*> All();  // by name

private:
    std::string m_name;
    std::string m_purpose;
    mutable bool m_on = false;
};

}  // namespace nv
