/*
 * Posts a request for the notices and passes the list to NetReceiver. TryNotice starts _tryIt on
 * the component, which sends to the url taken once in OnCreate; ReadNotices turns both a failed
 * request and an unreadable reply into an empty optional, which is what may stop the banner.
 */
#include "game/social/HttpNotice.h"

#include "engine/core/Log.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/net/URL.h"
#include "game/player/UserInfo.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {
namespace {

struct HttpReqAc {
    std::string code;
    std::string channelId;
    std::optional<std::string> version{};
    JSON_FIELDS(code, channelId, version)
};

std::optional<std::vector<PN0001Response>> ReadNotices(const HttpRequest& request) {
    if (request.Failed()) return std::nullopt;
    try {
        return ReadReply<std::vector<PN0001Response>>(request.Text());
    } catch (const JsonRecordError& error) {
        Log::Warning("the notices cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

NV_COMPONENT(HttpNotice);

void HttpNotice::OnCreate() {
    _instance = this;
    url = URL::GetNoticeRecvUrl();
}

void HttpNotice::TryNotice() {
    if (_instance) _instance->StartRoutine(_instance->_tryIt());
}

Routine HttpNotice::_tryIt() {
    const HttpRequest request = PostJson(url, U::convert(HttpReqAc{"PN0001", ChannelIdText()}));
    co_await request;
    // A reply with no notices in it still takes this branch, since the optional then holds an
    // empty list.
    if (const auto notices = ReadNotices(request)) {
        NetReceiver::Receive_NoticeList(*notices);
    } else if (UserInfo::Instance().m_bGetNoticeList) {
        GoNoticeHttp::ScrollNotice()->Stop();
    }
}

}  // namespace nv
