#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Passes the steps of an App Store purchase, as the iOS side reports them, to the server's statistics.
// Start-up places it on the managers' node on the iOS path only.
class ApplePayTrack : public Component {
private:
    void OnCreate() override { _InitPayTrack(); }
    void _InitPayTrack();
};

}  // namespace nv
