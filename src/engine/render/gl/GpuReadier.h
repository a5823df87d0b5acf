#pragma once

#include <vector>

#include "engine/render/gl/GpuState.h"

namespace nv {

// Readies the ways of drawing of a list away from the window's frames, so that the driver has compiled them
// before play draws with them; the window's own context then draws each once more as it is taken
// (GpuDevice). A way that it never gives, the window's context readies itself.
class GpuReadier {
public:
    virtual ~GpuReadier() = default;

    // The ways readied since the last call.
    virtual std::vector<GpuState> TakeReady() = 0;
    // Once a way of the list is readied or will not be, so that a frame that draws with it before has the
    // driver compile it once, not twice at once. False for one that the list does not name.
    virtual bool WaitFor(const GpuState& state) = 0;
    // Once all that it will ready is readied.
    virtual bool IsDone() = 0;
};

}  // namespace nv
