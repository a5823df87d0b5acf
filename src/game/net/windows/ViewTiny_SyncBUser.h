#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;
class SaveCard;
struct ResSync;

// Warns that a phone number belongs to another cloud account, and offers to switch to that one.
class ViewTiny_SyncBUser : public IView_Tiny {
public:
    // Without an action the OK button does nothing.
    void Show(const ResSync& res, Action act);

private:
    void OnCreate() override;
    void _OK();

    Slot<OnclickEnhance> m_btnOK{this, "m_btnOK"};
    Slot<OnclickEnhance> m_btnCancel{this, "m_btnCancel"};
    Slot<SaveCard> m_cardLocal{this, "m_cardLocal"};
    Slot<SaveCard> m_cardCloud{this, "m_cardCloud"};

    Action actSync;
};

}  // namespace nv
