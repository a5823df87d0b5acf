#pragma once

#include "engine/core/Callback.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Tells a player of level 7 that the challenge mode has opened, and opens it. It is destroyed when it
// closes.
class ViewTiny_ChallengeOpen : public IView_Tiny {
public:
    static constexpr int kLevel = 7;

    void Init();
    void Close();
    void OnTinyEscape() override { Close(); }
    void Out() override;

    Action ActHide;  // run as the notice goes

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnGo{this, "m_btnGo"};
};

}  // namespace nv
