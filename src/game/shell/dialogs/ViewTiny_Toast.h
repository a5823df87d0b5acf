#pragma once

#include <string_view>

#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// A notice that fades in and out by itself.
class ViewTiny_Toast : public IView_Tiny {
public:
    void Show(std::string_view content);  // a text key
    void Out() override;

private:
    Routine FadeInAndOut();

    Slot<Label> m_label{this, "m_label"};
    Slot<AlphaTweener> m_AlphaIn{this, "m_AlphaIn"};
};

}  // namespace nv
