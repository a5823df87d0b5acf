// What arrives from outside reaches the game at the start of a frame, like input.
#include "engine/io/Bridge.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Http.h"
#include "engine/scene/Frame.h"

namespace nv {
namespace {

const FrameStep kPollRequests(Phase::Input, &Http::Poll);
const FrameStep kDeliverMessages(Phase::Input, &Bridge::Deliver);
const FrameStep kRunWhatWaitedForTheDisk(Phase::Input, &DiskWriter::RunWhatWasWaiting);

}  // namespace
}  // namespace nv
