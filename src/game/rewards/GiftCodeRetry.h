#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace nv {

// At each start, asks the gift-code server again for every code that the save holds as sent and unsettled
// (a kill cut off its answer), under the key that it went out with: a code that the server spent then gives
// its items now, granted and saved with its note cleared; one refused clears its note. Without an answer the
// note waits for the next start. It lives on the managers' node for the whole run.
class GiftCodeRetry : public Component {
public:
    static constexpr float kWaitAfterLoad = 2;

private:
    void OnCreate() override;
    Routine AskAgain();
};

}  // namespace nv
