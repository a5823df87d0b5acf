/*
 * Posts JSON bodies, waits for a reply with a time limit, and gives the channel number as text.
 */
#include "game/net/JsonPost.h"

#include "engine/scene/Time.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {

HttpRequest PostJson(const std::string& url, std::string body) {
    return Http::Post(url, std::move(body),
                      {{"Content-Type", "application/json"}, {"Accept", "application/json"}});
}

// Ends the same way for a reply and for the limit, so the caller has to check IsDone.
Routine AwaitWithin(HttpRequest request, float seconds) {
    const double deadline = Time::RealExact() + seconds;
    co_await Until([&] { return request.IsDone() || Time::HasReachedReal(deadline); });
}

std::string ChannelIdText() {
    return std::to_string(BuildManager::GetChannelId());
}

}  // namespace nv
