#pragma once

#include "game/net/windows/PhoneCheckWindow.h"

namespace nv {

// Binds the cloud save to a phone number that an SMS code has verified, and pays the binding's reward.
class ViewTiny_BindPhone : public PhoneCheckWindow {
public:
    static constexpr int kBindReward = 10;  // jewels

    ViewTiny_BindPhone();

    static void BindPhoneWithUIDToServer(const std::string& phoneNum);
    // Grants the jewels, which fly in once `over` (the message that the phone is bound) has closed, or at
    // once without one: over the message, they would hide it. The caller saves.
    static void GiveBindPhoneReward(int jewelcount, Ref<class ViewTiny_Common> over = {});
    void Close() { Out(); }

private:
    void OnCreate() override;
    void OnCheckPressed() override { _VarifyCode(); }
    void _VarifyCode();
    void OnVerified(const std::string& number) override;

    static inline CodeCountDown s_countDown;

    bool b_isTestBindPhone = false;
    // The service's answer in the form it has on the phone, for the test switch.
    static constexpr const char* m_t = R"({"Phone":"13800000000","country":"86"})";
};

}  // namespace nv
