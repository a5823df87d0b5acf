/*
 * Turns the boot scene's settings into the addresses that requests use. A getter takes an endpoint
 * from the current settings, picks one address by test switch, build target and perhaps language,
 * and passes it through Resolve, which fills in the server. The server and the instance are
 * static, so the getters work from anywhere, and without the component they see empty settings.
 */
#include "game/net/URL.h"

#include <array>

#include "engine/core/Log.h"
#include "game/devtools/DebugSwitch.h"
#include "game/shell/resources/Lang.h"

namespace nv {
namespace {

constexpr std::string_view kServerMark = "{server}";

}  // namespace

NV_COMPONENT(URL);

// Any language but the two Chinese ones gets the English address.
const std::string& RegionAddress::ForLanguage() const {
    switch (Lang::eLan()) {
        case Language::Lan_Chinese: return hans;
        case Language::Lan_ChineseTrandition: return hant;
        default: return eng;
    }
}

// Trailing slashes go because the settings bring their own after the mark: with "host//" stored as
// "host", "{server}/x" resolves to "host/x".
void URL::SetServer(std::string server) {
    while (server.ends_with('/')) server.pop_back();
    s_server = std::move(server);
}

std::string URL::Resolve(std::string_view address) {
    // The mark counts only at the very start; an address without it there is returned as it
    // stands.
    if (!address.starts_with(kServerMark)) return std::string(address);
    // Without a server the whole address becomes empty, not a bare path such as "/x".
    if (s_server.empty()) return {};
    return s_server + std::string(address.substr(kServerMark.size()));
}

const URL::Settings& URL::Current() {
    // Static because the function returns a reference, which must outlive the call.
    static const Settings kNone;
    return s_instance ? s_instance->m_settings : kNone;
}

// The complaint is logged only for a target outside the three cases. An address that is merely
// empty is returned without it.
std::string URL::Endpoint::ForTarget(std::string_view complaint) const {
    switch (ProjType) {
        case nv::ProjType::Zelm_Android: return Resolve(android);
        case nv::ProjType::Zelm_iOS: return Resolve(ios);
        case nv::ProjType::R_iOS: return Resolve(region.ForLanguage());
    }
    Log::Error("{}", complaint);
    return {};
}

std::string URL::Endpoint::ForTestOrTarget(std::string_view complaint) const {
    std::string address = IsTestUrl() ? Resolve(test) : ForTarget(complaint);
    if (DebugSwitch::UrlLog) Log::Info("Url : {}", address);
    return address;
}

std::string URL::Activity() {
    return Current().activity.ForTestOrTarget("活动域名告急");
}

std::string URL::Board() {
    return Current().board.ForTestOrTarget("公告域名告急");
}

std::string URL::GetNoticeRecvUrl() {
    return Current().noticeRecv.ForTestOrTarget("Notice URl Error");
}

std::string URL::GetNoticeSendUrl() {
    return Current().noticeSend.ForTestOrTarget("Notice URl Error");
}

std::string URL::CloudFile() {
    return Current().cloudFile.ForTestOrTarget("网络存档URL 有问题");
}

// This endpoint has no test address among its settings, so it goes straight to the build target's.
std::string URL::CDK_USE() {
    return Current().cdkUse.ForTarget("iOS CDK 使用域名告急");
}

std::string URL::AppleTrade() {
    // Android is turned away here, although the pay endpoint has an Android address; Pay_Android
    // reads that one.
    if (ProjType != nv::ProjType::Zelm_Android) return Current().pay.ForTarget("iOS支付域名告急");
    Log::Error("iOS支付域名告急");
    return {};
}

std::string URL::AppleCDK_Switch() {
    if (ProjType != nv::ProjType::Zelm_Android) return Current().cdkSwitch.ForTarget("iOS CDK 开关域名告急");
    Log::Error("iOS CDK 开关域名告急");
    return {};
}

std::string URL::FeedBack_IOS_R() {
    const RegionAddress& feedback = Current().feedback;
    // Only two feedback addresses are set, so every language but traditional Chinese, English
    // included, gets the simplified one.
    return Resolve(Lang::eLan() == Language::Lan_ChineseTrandition ? feedback.hant : feedback.hans);
}

// Binds each setting's name to the member that holds it. The names must match the scene's exactly,
// down to uneven spellings such as "_Board_iOS_R_Eng" beside "_Board_ios_R_Hans".
void URL::Describe(Fields& fields) {
    Settings& s = m_settings;

    // The names of an endpoint's test, Android, iOS and three region addresses. Some have no such address.
    const auto endpoint = [&fields](Endpoint& e, std::array<std::string_view, 6> names) {
        // This order must match that of the names, as the two are paired by index: name 0 goes
        // with the test address, name 5 with the traditional Chinese one.
        const std::array addresses{&e.test,       &e.android,     &e.ios,
                                   &e.region.eng, &e.region.hans, &e.region.hant};
        for (size_t i = 0; i < names.size(); ++i) {
            // An empty name binds nothing, so that address stays empty.
            if (!names[i].empty()) fields(names[i], *addresses[i]);
        }
    };
    endpoint(s.activity, {"_Url_Activity_Test", "_Url_Activity_Android", "_Url_Activity_iOS",
                          "_Activity_iOS_R_Eng", "_Activity_iOS_R_Hans", "_Activity_iOS_R_Hant"});
    endpoint(s.board, {"_Url_Board_Test", "_Url_Board_Android", "_Url_Board_iOS", "_Board_iOS_R_Eng",
                       "_Board_ios_R_Hans", "_Board_ios_R_Hant"});
    endpoint(s.noticeRecv, {"_Url_NoticeRecv_Test", "_Url_NoticeRecv", "_NoticeRecv_IOS",
                            "_NoticeRecv_IOS_R_Eng", "_NoticeRecv_IOS_R_Hans", "_NoticeRecv_IOS_R_Hant"});
    endpoint(s.noticeSend, {"_Url_NoticeSend_Test", "_Url_NoticeSend", "_NoticeSend_IOS",
                            "_NoticeSend_IOS_R_Eng", "_NoticeSend_IOS_R_Hans", "_NoticeSend_IOS_R_Hant"});
    endpoint(s.cloudFile, {"_Url_CloudFile_Test", "_Url_CloudFile", "_CloudFile_IOS", "_CloudFile_IOS_R_Eng",
                           "_CloudFile_IOS_R_Hans", "_CloudFile_IOS_R_Hant"});
    endpoint(s.pay, {"", "_Url_Pay_Android", "_Url_Pay_IOS", "_Pay_IOS_R_Eng", "_Pay_IOS_R_Hans",
                     "_Pay_IOS_R_Hant"});
    endpoint(s.cdkUse,
             {"", "_Url_CDK_Use", "_CDK_Use_IOS", "_CDK_Use_R_Eng", "_CDK_Use_R_Hans", "_CDK_Use_R_Hant"});
    // With the first two names empty, the test and Android addresses are never filled;
    // AppleCDK_Switch accordingly refuses Android and doesn't look for a test address.
    endpoint(s.cdkSwitch, {"", "", "_Url_AppleCDK_Switch", "_AppleCDK_Switch_R_Eng",
                           "_AppleCDK_Switch_R_Hans", "_AppleCDK_Switch_R_Hant"});

    fields("_FeedBack_IOS_R_Hans", s.feedback.hans);
    fields("_FeedBack_IOS_R_Hant", s.feedback.hant);
    fields("HttpImageDL", s.imageDownload);
    fields("TestIcon", s.testIcon);
    fields("_saveTagsURL", s.saveTags);
    fields("_loadTagsURL", s.loadTags);
    fields("HttpATYValue", s.activityVersion);
    fields("HttpBODValue", s.boardVersion);
    fields("_bTestUrl", s.bTestUrl);
}

}  // namespace nv
