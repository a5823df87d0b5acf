#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;

// Greets a player who has finished the lessons. It shows a reward, but pays none. Nothing opens it at
// present.
class ViewTiny_huanying : public IView_Tiny {
public:
    void Show();
    void ShowTutComplete();
    void Out() override;

    Action m_TutComplete;  // runs once it has closed

private:
    void OnCreate() override;
    void Confirm();

    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
};

}  // namespace nv
