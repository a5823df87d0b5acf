#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;
class ViewTiny_Common;

// Stops game time during a fight. The player goes on, lets the fish go, or goes home.
class ViewTiny_GamePause : public IView_Tiny {
public:
    void Show();
    void In() override;
    void OnTinyEscape() override;
    // A fight can end in the frame in which the window opens for it: the window then closes as Continue
    // would, since nothing is left to pause.
    static void CloseAfterTheFight();

private:
    void OnCreate() override;
    void Close();
    Routine WaitForTimeGo();
    // These two run once the player has confirmed.
    void _StopClick();
    void _ReturnMainClick();
    static void AskFirst(Action act);
    static void SetCommonInfo(Ref<ViewTiny_Common> view, Action act);

    Slot<OnclickEnhance> m_btnContinue{this, "m_btnContinue"};
    Slot<OnclickEnhance> m_btnStop{this, "m_btnStop"};
    Slot<OnclickEnhance> m_btnReturnMain{this, "m_btnReturnMain"};
    Slot<Node> m_frame{this, "frame"};
    bool m_isClosing = false;
};

}  // namespace nv
