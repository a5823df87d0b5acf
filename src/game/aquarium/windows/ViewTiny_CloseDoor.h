#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/tween/Tween.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The door that hides a change of tank. It goes by itself once it has opened.
class ViewTiny_CloseDoor : public IView_Tiny {
public:
    ViewTiny_CloseDoor() { bDestroyOnClose = true; }

    void Close();
    void Open();
    void OnTinyEscape() override {}

private:
    Slot<Node> top{this, "top"};
    Slot<Node> bottom{this, "bottom"};
    // The input lock is not enough: the upload that follows a purchase releases it.
    Slot<Node> m_shield{this, "shield"};
    Tween m_opening;
};

}  // namespace nv
