#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace nv {

// What a popup also derives from to wait its turn in the ViewQueue.
class QueueTiny {
public:
    // Brings the window in when the moment allows, and ends when it has.
    virtual Routine Act_QueueIn() = 0;

    // Set by the queue. The window runs it when it closes; until then no other is shown.
    Action Act_QueueOut;

protected:
    ~QueueTiny() = default;
};

}  // namespace nv
