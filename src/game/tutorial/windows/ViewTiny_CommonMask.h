#pragma once

#include "engine/ui/Widget.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;

// Dims every window, and lifts one control above the dark so that it alone can be pressed. Whoever handles
// that press closes the mask. Positions are in the window's own space.
class ViewTiny_CommonMask : public IView_Tiny {
public:
    // `mainChild` is lifted; the dark closes in on `mainWidget`.
    void Open(Ref<Widget> mainWidget, Ref<Node> mainChild, Vec3 handPos);
    void Open(Ref<Widget> mainWidget, Vec3 mianChildPos, Ref<Node> mainChild, Vec3 handPos);
    void Open(Ref<Widget> mainWidget, Ref<Node> mainChild, Vec3 handPos, Vec3 handRot);

    // Only the hand, which takes no taps.
    void HandAnimOpen(Vec3 handPos);
    void ThreeSecondHandAnimOpen(Vec3 handPos);

    // With `scaleCtrl` the control goes back mirrored.
    void Close(bool scaleCtrl);

    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Slot<OnclickEnhance> btnMask{this, "btnMask"};
    Slot<Panel> minorPanel{this, "minorPanel"};  // receives the control
    Slot<Panel> mainHand{this, "mainHand"};

    Ref<Node> m_lifted;
    Ref<Node> mainParent;
    Vec3 m_homePosition = kZero;
    Vec3 m_homeInWorld = kZero;  // as of the last frame
    int m_homeIndex = 0;
    bool isScaleCtrl = false;
};

}  // namespace nv
