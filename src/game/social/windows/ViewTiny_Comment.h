#pragma once

#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks the player to rate the game or to tell us what is wrong. Any answer counts, and the question is not
// asked again.
class ViewTiny_Comment : public IView_Tiny {
public:
    static Ref<ViewTiny_Comment> Instance();

    void In() override;
    void Close();
    void Roast();  // opens the feedback form
    void Good();   // opens the store's rating page

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnCloses{this, "m_btnCloses"};
    Slot<OnclickEnhance> m_btnRoast{this, "m_btnRoast"};
    Slot<OnclickEnhance> m_btnGood{this, "m_btnGood"};
};

}  // namespace nv
