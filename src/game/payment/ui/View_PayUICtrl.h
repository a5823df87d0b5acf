#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace nv {

class ViewTiny_DialogWait;
class View_FloatWaiting;

enum class PayOnUI_State { Nil, NormalWait, DialogWait, FloatWait_Show, ResultReady, End };

// Shows that a payment is under way: a waiting dialog that either button sends flying into a floating badge,
// which then tells that the goods are on their way. A state machine that only DoState moves; in Nil it
// switches itself off. Nothing in the game carries it: the purchase flow has its own screen lock.
class View_PayUICtrl : public Component {
public:
    void DoState(PayOnUI_State state) { _eDoState = state; }
    PayOnUI_State State() const { return _eDoState; }
    void IsEnable(bool enable) { SetEnabled(enable); }

    bool ShowWaiting() const { return _bShowWaiting; }
    void SetShowWaiting(bool show) { _bShowWaiting = show; }
    bool ShowDialogWaiting() const { return _bShowDialogWaiting; }
    // True opens the dialog; false sends it to the badge.
    void SetShowDialogWaiting(bool show);
    bool ShowFloatWaiting() const { return _bShowFloatWaiting; }
    // True shows the badge; false only clears the flag.
    void SetShowFloatWaiting(bool show);

    Ref<ViewTiny_DialogWait> Dialog() const { return _viewDialogWait; }
    Ref<View_FloatWaiting> Badge() const { return _viewFloatWaiting; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ViewTiny_DialogWait> _viewDialogWait;
    Ref<View_FloatWaiting> _viewFloatWaiting;
    PayOnUI_State _eDoState = PayOnUI_State::Nil;
    std::array<Action, 6> _actPayIt;
    bool _bShowWaiting = false;
    bool _bShowDialogWaiting = false;
    bool _bShowFloatWaiting = false;
};

}  // namespace nv
