#pragma once

#include "game/shell/framework/IView.h"

namespace nv {

// A panel shown within or over another window. It stays active while it is out, parked off the
// screen. Its template is "UI/IInner/<name>".
class IViewInner : public IView {
public:
    // With a panel, the bring-in events follow over the next two frames; without one there are none.
    void In() override;
    void Out() override;
    void SetParent(Ref<Node> parent = nullptr) override;

private:
    Routine FadeIn();
};

}  // namespace nv
