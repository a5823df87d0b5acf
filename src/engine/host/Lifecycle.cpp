#include "engine/host/Lifecycle.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Threads.h"
#include "engine/io/DiskWriter.h"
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
    return std::exchange(quitRequested, false) || Threads::TakeEndRequest();
}

void Kill() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

// Both wait for what is on its way to the disk: a paused game may be ended without a word.
void Pause(bool paused) {
    Frame::SendPause(paused);
    KeyValueStore::Save();
    DiskWriter::WaitForAll();
}

void Quit() {
    Frame::SendQuit();
    KeyValueStore::Save();
    DiskWriter::WaitForAll();
}

}  // namespace nv::Lifecycle
