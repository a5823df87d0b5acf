#pragma once

#include "engine/scene/Slot.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// A single button that brings the drawer of fish up from below, and goes.
class ViewInner_Show : public IViewInner {
public:
    void Show() { In(); }

private:
    void OnCreate() override;
    void ShowDrawer();

    Slot<OnclickEnhance> btn_Show{this, "btn-Show"};
};

}  // namespace nv
