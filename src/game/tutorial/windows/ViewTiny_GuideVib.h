#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;

// Asks whether to turn the vibration off. Backing out leaves it on. Nothing opens it at present.
class ViewTiny_GuideVib : public IView_Tiny {
public:
    void Show() { In(); }
    void In() override;
    void Out() override;
    void OnTinyEscape() override;

private:
    void OnCreate() override;
    void Answer(bool vibrate);

    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<OnclickEnhance> m_btnNo{this, "m_btnNo"};
    Slot<Panel> m_panel{this, "m_panel"};
};

}  // namespace nv
