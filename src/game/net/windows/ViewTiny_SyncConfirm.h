#pragma once

#include "game/net/windows/ViewTiny_SyncConflict.h"

namespace nv {

class Label;

// Asks again before the save with the lower level is kept. Declining returns to the conflict window.
class ViewTiny_SyncConfirm : public IView_Tiny {
public:
    void Show(PlayerWantData choice);
    bool StaysOnTop() const override { return true; }  // as the conflict window under it

private:
    void _OK(PlayerWantData choice);

    Slot<OnclickEnhance> m_btnOK{this, "m_btnOK"};
    Slot<OnclickEnhance> m_btnCancel{this, "m_btnCancel"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<Label> m_lblLvLocalNum{this, "m_lblLvLocalNum"};
    Slot<Label> m_lblLvCloudNum{this, "m_lblLvCloudNum"};
};

}  // namespace nv
