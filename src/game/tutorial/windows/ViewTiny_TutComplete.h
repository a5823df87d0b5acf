#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;
class Tweener;

// The captain's word to a beginner. The game uses its welcome form, which follows the first quest.
class ViewTiny_TutComplete : public IView_Tiny {
public:
    void Show();
    void ShowWelcome();
    void ShowProtect3End();
    void TutComplete();  // pays the reward for the lessons, and closes
    Routine wait();      // holds the button back until the words have faded in
    void Out() override;

    Action m_TutComplete;  // runs as the popup closes, however it is closed

private:
    void OnCreate() override;
    void OnWelcomeConfirmed();
    void Welcome();
    void Protect3End() { Out(); }

    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<Label> m_lblText{this, "m_lblText"};
    Slot<Tweener> mainWidget{this, "mainWidget"};
    int Index = 0;  // presses of the button in the welcome
};

}  // namespace nv
