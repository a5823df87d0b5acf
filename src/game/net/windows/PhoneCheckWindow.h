#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The count-down before a code may be asked for again. Each window class keeps one for the whole run, so
// that closing and opening the window again shows the time that is left.
struct CodeCountDown {
    static constexpr float kSeconds = 30;

    double m_Dt = 0;  // when the last code was asked for, on the monotonic clock
    float timer = kSeconds;
    bool StartTimer = false;

    void Start();
    // Whole seconds left, never below 0, counted from the real time that has passed.
    void Tick();
};

// What the phone-binding and the phone-sync windows share: a number and a code typed, the request of a code
// and its count-down, and the service's check of the code. The number that goes on is the one the service
// verified, never the text that the number field holds when the answer comes.
class PhoneCheckWindow : public IView_Tiny {
public:
    static constexpr int kNumberLength = 11;
    static constexpr int kCodeLength = 4;

    void Show();

    // The verified number out of the service's answer {"Phone":"...","country":"86"}: the first member's
    // quoted value. Empty for an answer of another form or a number of another length.
    static std::string ParsingJson(const std::string& text);

protected:
    PhoneCheckWindow(CodeCountDown& countDown, const char* failure);

    void OnCreate() override;
    void OnUpdate() override;

    // The request button, and the button that checks the code.
    void _GetCode();
    virtual void OnCheckPressed() = 0;
    // The code was accepted: this number is verified.
    virtual void OnVerified(const std::string& number) = 0;

    // The checks before a code goes to the service; each refusal tells the player.
    bool CanCheck();
    bool HasCodeTyped();
    void CommitCode();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnGetCode{this, "m_btnGetCode"};
    Slot<Label> lbl_GetCode{this, "lbl_GetCode"};
    Slot<OnclickEnhance> m_btnVarifyCode{this, "m_btnVarifyCode"};
    Slot<TextInput> m_InputPhoneNum{this, "m_InputPhoneNum"};
    Slot<TextInput> m_InputCode{this, "m_InputCode"};

    std::string phone;
    std::string zone = "86";
    std::string code;
    std::string result;  // the service's last answer

private:
    void onComplete(int action, const std::string& res);
    void onError(int action, const std::string& res);
    void ShowCountDown();

    CodeCountDown& m_countDown;
    const char* m_failure;
    bool m_bChecking = false;  // a code is with the service; a second press waits for its answer
};

}  // namespace nv
