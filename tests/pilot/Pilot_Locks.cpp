// A game whose input stays locked is as good as hung, though its frames go on.

#include "engine/scene/Time.h"
#include "game/shell/framework/ViewMask.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

constexpr double kLongestLock = 30;

void WatchInputLock() {
    static double lastFree = 0;
    if (!ViewMask::IsLock()) lastFree = Time::RealExact();
    if (Time::RealExact() - lastFree > kLongestLock)
        throw PilotDefect("input has been locked for 30 s: " + ViewMask::Account());
}

const PilotWatch kWatch(&WatchInputLock);

}  // namespace
}  // namespace nv
