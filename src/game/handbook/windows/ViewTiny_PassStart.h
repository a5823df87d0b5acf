#pragma once

#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Presents a place before the player sets out for it.
class ViewTiny_PassStart : public IView_Tiny {
public:
    void FirstShow(int iPlaceId);
    void Close();
    Slot<OnclickEnhance> m_btnGoScene{this, "m_btnGoScene"};
};

}  // namespace nv
