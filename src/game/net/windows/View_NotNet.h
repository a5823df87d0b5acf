#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Panel;

// A notice that the network is missing, which fades by itself. Nothing shows it at present.
class View_NotNet : public Component {
public:
    static Ref<View_NotNet> Instance();  // makes it, if need be

    void ShowNotNet();

private:
    void OnCreate() override;

    static inline Ref<View_NotNet> s_instance;

    Slot<Panel> m_panel{this, "m_panel"};
};

}  // namespace nv
