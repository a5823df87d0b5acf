#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The popup in which the player changes their nickname. The first change is free, later ones cost jewels.
class ViewTiny_ModifyInfo : public IView_Tiny {
public:
    void Show();
    void Out() override;

    static std::string RandomName();
    static int CheckLength(std::string_view name);  // a Chinese character counts two

    // The key of the message that refuses this name; empty for a good one.
    static std::string_view Refusal(std::string_view name);

    void Describe(Fields& fields) override { fields("m_iModifyCost", m_iModifyCost); }

private:
    void OnCreate() override;
    Routine _Show();
    void _ClickDice();
    void _ClickOK();
    void ModifyName();

    Slot<OnclickEnhance> m_btnOK{this, "m_btnOK"};
    Slot<OnclickEnhance> m_btnDice{this, "m_btnDice"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<TextInput> m_strInput{this, "m_strInput"};
    Slot<Node> m_tmCost{this, "m_tmCost"};
    Slot<Label> m_lblCostNum{this, "m_lblCostNum"};
    int m_iModifyCost = 0;
};

}  // namespace nv
