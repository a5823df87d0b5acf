// The console button, the on-screen log and the local log file of the developer tools.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// A scene's switches for the developer tools: with m_bTestCMD it adds the console button to the boot object.
class PreTest : public Component {
public:
    void Describe(Fields& fields) override;

    bool m_bTestCMD = false;
    bool m_bTestSwitch = true;  // read by nothing
    bool m_bTestAnimate = false;
    bool m_bDayNightCycle = false;

private:
    void OnCreate() override;
};

// "TestLevel" on the home view: the first press makes the console hidden, the second shows it.
class EnableCMD : public Component {
public:
    void ShowUICMD();
    bool IsShown() const { return m_bShowUICMD; }
    Ref<Node> Console() const { return m_objUICMD; }
    void Press();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool m_bShowUICMD = true;
    Ref<Node> m_objUICMD;
    Ref<Node> m_button;
};

// The log on the screen: every message in red, shown while Log is set; "Clear" empties it. A button "Log"
// stands in for the device's Menu key.
class ErrorDisplay : public Component {
public:
    const std::string& Logs() const { return m_logs; }
    void Clear() { m_logs.clear(); }
    void Toggle();
    void Describe(Fields& fields) override { fields("Log", Log); }

    bool Log = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string m_logs;
    int m_listener = -1;
    Ref<Node> m_view;
    size_t m_shownLength = 0;
};

// The local log file of the player folder, stamped with the time of its making. Nothing writes to it after.
class TLocalLog {
public:
    static void Init();
    static inline std::string m_strTextPath;
};

// Carries nothing but its name.
class CatchCrash : public Component {};

}  // namespace nv
