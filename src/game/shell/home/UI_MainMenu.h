#pragma once

#include "engine/core/NotYet.h"
#include "engine/scene/Component.h"

namespace nv {

// The buttons of the home menu.
class UI_MainMenu : public Component {
public:
    static Ref<UI_MainMenu> Instance() { return _instance; }

    void TryMark() { NotYet("UI_MainMenu::TryMark"); }

private:
    static inline Ref<UI_MainMenu> _instance;
};

}  // namespace nv
