// Writes to the disk behind the frames. A frame hands over what is to be written and goes on; one thread of
// its own writes, flushes and renames, one handing at a time and in the order they were handed over. What
// must wait for a write to be on the disk (a delivery confirmed, a code sent) asks to be run once it is, on
// the main thread, at the start of a later frame.
#pragma once

#include <cstdint>
#include <functional>

namespace nv::DiskWriter {

using Ticket = std::uint64_t;

// Runs `write` on the writer's thread, after everything handed over before it. Returns at once.
Ticket Hand(std::function<void()> write);
// The last handing, or 0 before the first.
Ticket Last();
bool IsWritten(Ticket ticket);

// Runs `then` on the main thread once `ticket` has been written: at the start of the next frame, or at once
// when it has been already. Those waiting for the same ticket run in the order they asked.
void WhenWritten(Ticket ticket, std::function<void()> then);
// Runs what waits for writes that have been done. Each frame does it as its input arrives.
void RunWhatWasWaiting();

// Blocks until everything handed over has been written: for a quit, a pause, a load, and a new data folder.
// What waits for the writes still runs at the start of the next frame.
void WaitForAll();

// Drops what waits, for a game that ends: it belonged to that game.
void ForgetWhatWaits();

// The writer's own time, on the wall clock, over all it has written.
double BusyMilliseconds();

}  // namespace nv::DiskWriter
