#pragma once

// The application's life cycle: what the host tells the game, and what the game may ask of the host.
namespace nv::Lifecycle {

// The game asks to end after this frame, with the quit hooks.
void RequestQuit();
// For the host: true once for each request, and once where a thread that the game cannot do without did not
// start (Threads::ExitStatus is then 1).
bool TakeQuitRequest();

// Ends the process at once, without hooks.
[[noreturn]] void Kill();

// For the host. Both call the components' hooks and then write the key-value store.
void Pause(bool paused);
void Quit();

}  // namespace nv::Lifecycle
