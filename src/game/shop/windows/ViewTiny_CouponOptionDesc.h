#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// A rule text with an OK button. It opens on how coupons take off a price; an opener may put its own text in
// the label. It is destroyed when it closes.
class ViewTiny_CouponOptionDesc : public IView_Tiny {
public:
    void Open();
    void Close(Action afterwards = {});  // `afterwards` runs once the popup has gone

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Close(); }

    Slot<Label> m_lblMainDesc{this, "m_lblMainDesc"};
    Slot<Sprite> m_sprTitle{this, "m_sprTitle"};
    Action m_actHide;  // as it starts to close

private:
    void OnCreate() override;
    void OnSure() { Close(); }

    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
};

}  // namespace nv
