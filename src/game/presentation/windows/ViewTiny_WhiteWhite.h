#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

class Widget;

// A white flash over the whole screen: it comes in half transparent, holds, and fades.
class ViewTiny_WhiteWhite : public IView_Tiny {
public:
    static Ref<ViewTiny_WhiteWhite> Instance() { return SingleView<ViewTiny_WhiteWhite>::Instance(); }

    // The fade takes half of `outTime`.
    void ShowOnce(float inTime, float waitTime, float outTime);

private:
    void OnStart() override;
    Routine Flash(float inTime, float waitTime, float outTime);

    Slot<Widget> spr{this, "spr"};
    Slot<Panel> _panel{this, "_panel"};
};

}  // namespace nv
