#pragma once

#include "game/shell/framework/IView.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

// Shows popups that would open at the same moment one after another, in a fixed order of their classes.
// A window of a class outside that order is queued but never shown.
class ViewQueue {
public:
    // The window must also be a QueueTiny. It is not shown here.
    static void Add(Ref<IView> window);

    // The step, for a scene to call in every frame in which popups are welcome. True while a queued
    // window is being shown.
    static bool BiliBili();

    static void _ToNext();

private:
    static bool UpdateIt();
};

}  // namespace nv
