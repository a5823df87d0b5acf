#include "engine/ui/PointerEvents.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {

// Put on a toggle in its template, this logs each click while the game log is on.
class ToggleClick : public Component, public PointerListener {
public:
    void OnClick() override {
        if (DebugSwitch::GameLog) Log::Info("Click:{}", GetNode().Name());
    }
};

NV_COMPONENT(ToggleClick);

}  // namespace nv
