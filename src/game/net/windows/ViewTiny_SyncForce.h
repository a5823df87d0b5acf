#pragma once

#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;

// A message with one button and no other way out. It stays off the popup stack and above all that is on it,
// so the back key never reaches it.
class ViewTiny_SyncForce : public IView_Tiny {
public:
    // The button turns on the waiting circle, which `act` must release unless it ends the game.
    void Show(std::string lblContent, Action act);

    void In() override;
    void Out() override { GetNode().SetActive(false); }

private:
    void OnSync(const Action& act);

    Slot<OnclickEnhance> m_btnSync{this, "m_btnSync"};
    Slot<Label> m_lblContent{this, "m_lblContent"};
};

}  // namespace nv
