/*
 * Posts the channel and version to the activity server and passes the list read from the reply to
 * NetReceiver. The static entry point works through the instance that OnCreate registers, because
 * the request runs as a routine of that component.
 */
#include "game/activities/HttpActivity.h"

#include "game/devtools/DebugSwitch.h"
#include "game/net/ActivityFeed.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/net/URL.h"

namespace nv {
namespace {

struct ReqAA {
    std::string Code;
    std::string ChannelID;
    std::string Version;
    JSON_FIELDS(Code, ChannelID, Version)
};

}  // namespace

NV_COMPONENT(HttpActivity);

void HttpActivity::OnCreate() {
    _instance = this;
    url = URL::Activity();
}

void HttpActivity::TryActivity() {
    if (!_instance) return;
    // The body is passed by value, so the routine owns it after this call has returned.
    _instance->StartRoutine(
        _instance->PostRequest(U::convert(ReqAA{"activitys", ChannelIdText(), URL::HttpATYValue()})));
}

Routine HttpActivity::PostRequest(std::string body) {
    // Logged first, because the next line moves the text away.
    if (Log::ACTLog) Log::Info("Activity Req : {}", body);
    const HttpRequest request = PostJson(url, std::move(body));
    co_await request;
    if (request.Failed()) co_return;

    if (Log::ACTLog) Log::Info("Activity Text : {}", request.Text());
    try {
        NetReceiver::Receive_ActivityList("AP0001", ReadReply<PA0001Response>(request.Text()));
    } catch (const JsonRecordError& error) {
        Log::Warning("the activity list cannot be read: {}", error.what());
    }
}

}  // namespace nv
