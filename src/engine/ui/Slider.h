#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/ProgressBar.h"

namespace nv {

// A progress bar whose value follows the finger.
class Slider : public ProgressBar, public PointerListener {
public:
    Event<> onRelease;

protected:
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
};

}  // namespace nv
