// What the game's JSON services have in common on the way out.
#pragma once

#include <string>

#include "engine/io/Http.h"
#include "engine/scene/Routine.h"

namespace nv {

// With the two headers that say so.
HttpRequest PostJson(const std::string& url, std::string body);

// Waits for a request, but gives it up after this much real time. It is done when this ends.
Routine AwaitWithin(HttpRequest request, float seconds);

// The build's channel number, as the feeds want it.
std::string ChannelIdText();

}  // namespace nv
