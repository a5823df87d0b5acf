#include "engine/host/Lifecycle.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Frame.h"

namespace nv::Lifecycle {
namespace {

bool quitRequested = false;

}  // namespace

void RequestQuit() {
    quitRequested = true;
}
bool TakeQuitRequest() {
    return std::exchange(quitRequested, false);
}

void Kill() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void Pause(bool paused) {
    Frame::SendPause(paused);
    KeyValueStore::Save();
}

void Quit() {
    Frame::SendQuit();
    KeyValueStore::Save();
}

}  // namespace nv::Lifecycle
