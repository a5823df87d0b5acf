// How the wrappers reach the outside SDKs, which live on the phone's side of the bridge.
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"

namespace nv {

// A call that the game never depends on: without a phone it is dropped, and a failure is only logged.
template <class... Args>
void SdkCall(std::string_view method, const Args&... args) {
    if (!Bridge::IsConnected()) return;
    try {
        Bridge::Call(method, args...);
    } catch (const BridgeError& error) {
        Log::Warning("{} failed: {}", method, error.what());
    }
}

}  // namespace nv
