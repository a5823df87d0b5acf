#pragma once

// The application's life cycle: what the host tells the game, and what the game may ask of the host.
namespace nv::Lifecycle {

// The game asks to end after this frame, with the quit hooks.
void RequestQuit();
bool TakeQuitRequest();  // for the host: true once for each request

// Ends the process at once, without hooks.
[[noreturn]] void Kill();

// For the host. Both call the components' hooks and then write the key-value store.
void Pause(bool paused);
void Quit();

}  // namespace nv::Lifecycle
