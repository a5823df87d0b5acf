/*
 * Passes push tags and local notifications to the push SDK, and copies the tags to the game
 * server. The tags gather in the static m_JGTags, which both AddTag and SaveTagsToServer send
 * whole.
 */
#include "game/platform/JGPlugin.h"

#include "engine/io/Http.h"
#include "game/net/GoUtil.h"
#include "game/net/URL.h"
#include "game/platform/SdkCall.h"

namespace nv {
namespace {

// The SDK quotes these in its results.
constexpr int kSetTagsSequence = 1;
constexpr int kGetTagsSequence = 2;

struct ReqSaveTags {
    int UID = 0;
    std::vector<std::string> Tags;
    JSON_FIELDS(UID, Tags)
};

struct ReqLoadTags {
    int UID = 0;
    JSON_FIELDS(UID)
};

void OnJPushTagOperateResult(const std::string& result) {
    Log::Info("JPush tag operate result: {}", result);
}

// Takes its strings by value because the routine outlives the call, and the callers pass
// temporaries.
Routine PostAndLog(std::string url, std::string body, std::string heading) {
    Log::Info("URL: {}", url);
    const HttpRequest request = Http::Post(url, std::move(body));
    co_await request;
    Log::Info("{}{}", heading, request.Text());
}

}  // namespace

NV_COMPONENT(JGPlugin);

void JGPlugin::OnCreate() {
    // Listening starts before Push.Init, under the same node name that the SDK is given for its
    // results.
    Bridge::Listen(GetNode().Name(), "OnJPushTagOperateResult", &OnJPushTagOperateResult);
    SdkCall("Push.Init", GetNode().Name());
}

void JGPlugin::OnStart() {
    SdkCall("Push.RequestPermission");
    // The answer is only logged; it does not fill m_JGTags.
    SdkCall("Push.GetAllTags", kGetTagsSequence);
}

void JGPlugin::AddTag(std::string tag) {
    m_JGTags.push_back(std::move(tag));
    // Sends the full list each time: adding a, then b, sends a, then a and b. Duplicates are not
    // filtered.
    SdkCall("Push.SetTags", kSetTagsSequence, m_JGTags);
}

void JGPlugin::SendLocalNotification(std::string_view content, std::string_view title, int secondsdelay,
                                     int buildId) {
    // The bridge takes buildId before the delay, the reverse of this method's parameters; both are
    // ints, so a mix-up would compile.
    SdkCall("Push.AddLocalNotification", /*builder=*/0, content, title, buildId, secondsdelay);
}

void JGPlugin::ClearLocalNotifications() {
    SdkCall("Push.ClearLocalNotifications");
}

Routine JGPlugin::SaveTagsToServer() {
    return PostAndLog(URL::SaveTagsURL(), ToJsonText(ReqSaveTags{GoUtil::UID(), m_JGTags}),
                      "Upload Tags Success: ");
}

Routine JGPlugin::LoadTagsFromServer() {
    return PostAndLog(URL::LoadTagsURL(), ToJsonText(ReqLoadTags{GoUtil::UID()}), "Download Tags Success: ");
}

}  // namespace nv
