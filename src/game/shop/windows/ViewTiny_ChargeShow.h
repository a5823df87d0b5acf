#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// A notice that closes by itself: a line of text, or the picture for energy received.
class ViewTiny_ChargeShow : public IView_Tiny {
public:
    void Show(std::string LabelText, bool bText);

private:
    void OnUpdate() override;
    void GoOut();

    Slot<Node> m_objCenter{this, "m_objCenter"};
    Slot<Label> m_lblNetTitle{this, "m_lblNetTitle"};
    float _waitToClose = 0;  // seconds shown
};

}  // namespace nv
