#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The result of a payment, as a popup that nothing opens. Its template holds all it shows.
class ViewTiny_PayResult : public IView_Tiny {
public:
    void In() override;
    void Out() override;
    // The back key sounds the closing twice: once here, once as the framework closes it through Out.
    void OnTinyEscape() override;

private:
    void OnCreate() override;
};

}  // namespace nv
