#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

class OnclickEnhance;

// Congratulates the player on a full book, in its turn among the queued popups.
class ViewTiny_FishBookCompleted : public IView_Tiny, public QueueTiny {
public:
    void specialIn();
    void SpecialOut();
    void OnTinyEscape() override { SpecialOut(); }
    Routine Act_QueueIn() override;

    Action m_delegateClose;  // for either button

private:
    void OnCreate() override;
    void EnableButtons(bool enabled);

    Slot<OnclickEnhance> m_btnGoHandBook{this, "m_btnGoHandBook"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

}  // namespace nv
