#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The game's version and the customer-service telephone. Each opening makes a new window, which goes
// shortly after it closes.
class View_About : public IView_Tiny {
public:
    static Ref<View_About> Instance();

    void In() override;
    void Out() override;

    // The number on a telephone button, without the caption before it.
    static std::string GetText(const ClickDad& button);
    static void CopyText(const std::string& /*text*/) {}  // there is no clipboard to put it on

private:
    void OnCreate() override;

    Slot<Label> m_lblVersion{this, "m_lblVersion"};
    Slot<OnclickEnhance> m_btnSign{this, "m_btnSign"};
    Slot<OnclickEnhance> m_Btn1{this, "m_Btn1"};
};

}  // namespace nv
