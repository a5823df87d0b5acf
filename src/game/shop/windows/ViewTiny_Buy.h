#pragma once

#include "engine/ui/Label.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Offers one thing for gold or jewels.
class ViewTiny_Buy : public IView_Tiny {
public:
    void Init(int iGold, int iCash, int level);
    void Show();
    void Close();
    Action ActClose;
    Action ActJudge;
    OptionalSlot<Label> m_lblTitle{this, "m_lblTitle"};
    OptionalSlot<Label> m_lblContent{this, "m_lblContent"};
};

}  // namespace nv
