#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;

// Offers four films on how to fish, which the phone plays.
class ViewTiny_Help : public IView_Tiny {
public:
    void In() override;
    void Close();

private:
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slots<OnclickEnhance> m_playMp4{this, "m_playMp4"};
};

}  // namespace nv
