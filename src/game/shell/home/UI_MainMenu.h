#pragma once

#include "engine/scene/Component.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The quest marks of the home menu: on each button behind which a running quest can be done.
class UI_MainMenu : public Component {
public:
    static Ref<UI_MainMenu> Instance() { return _instance; }  // empty until the home menu has woken

    void TryMark();

    Slot<ClickDad> m_btnAqua{this, "m_btnAqua"};
    Slot<ClickDad> m_btnBag{this, "m_btnBag"};
    Slot<ClickDad> m_btnChest{this, "m_btnChest"};
    Slot<ClickDad> m_btnCharge{this, "m_btnCharge"};

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<UI_MainMenu> _instance;

    Ref<Node> _goMarkBag;
    Ref<Node> _goMarkChest;
    Ref<Node> _goMarkAqua;
};

}  // namespace nv
