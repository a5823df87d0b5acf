#pragma once

#include "game/net/windows/PhoneCheckWindow.h"

namespace nv {

// Fetches the cloud save that is bound to a phone number, once an SMS code has verified the number. Its
// buttons are the request (m_btnSendCode) and the sync (m_btnSync).
class ViewTiny_SyncPhone : public PhoneCheckWindow {
public:
    ViewTiny_SyncPhone();

    static Ref<ViewTiny_SyncPhone> Instance() { return s_instance; }

    // Syncs the number that the check verified.
    static void SyncAccount(const std::string& number);
    void Close() { Out(); }

private:
    void OnCreate() override;
    void OnCheckPressed() override { _SyncAccount(); }
    void _SyncAccount();
    void OnVerified(const std::string& number) override { SyncAccount(number); }

    static inline CodeCountDown s_countDown;
    static inline Ref<ViewTiny_SyncPhone> s_instance;
};

}  // namespace nv
