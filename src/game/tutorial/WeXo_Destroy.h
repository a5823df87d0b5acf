#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The whole life of a mark that has a panel: it grows in, stays a moment, fades and destroys itself.
class WeXo_Destroy : public Component {
public:
    static inline Ref<WeXo_Destroy> intanse;  // the one created last

    void Init(Action act = {});  // `act` runs as the mark begins to fade
    void zqw_A();                // the same from the mark's present look, without an action

private:
    void OnCreate() override { intanse = this; }
    Routine ShowAndVanish(Action act);
};

}  // namespace nv
