/*
 * Sends the game server's small requests, one coroutine each, and keeps a flag that says whether
 * the network is up. TrySend holds a request in a queue until the player has an id, while
 * UnCheckSend starts it or fails it at once. _waitReceive posts it, lowers the flag after a
 * transport error and hands the outcome to the request's callback. Two loops run beside this: one
 * empties the queue, the other asks for the time while the flag is down and raises it on an
 * answer. The static calls reach this state through s_instance, which OnCreate sets.
 */
#include "game/net/GoUtil.h"

#include "engine/core/Enum.h"
#include "engine/io/Bridge.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoDoor.h"
#include "game/net/JsonPost.h"
#include "game/net/Regist.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr const char* kTimeCode = "gettime";

// All in seconds.
constexpr float kFlushPeriod = 10;
constexpr float kProbeRest = 10;  // between an answered probe and the next
constexpr float kProbePeriod = 5;
constexpr float kUnreachablePeriod = 9;
constexpr float kTimeReuse = 3;

struct Outcome {
    bool ok = false;
    GoReply reply{};
};

// Only dc checks what the server says: the text must be exactly "ok", and the callback then gets
// true without a reply. For the first five kinds any text that arrived is a success, so judging
// its content is left to the callback.
Outcome _parseReceive(GoProtocol protocol, std::string text) {
    switch (protocol) {
        case GoProtocol::social:
        case GoProtocol::rank:
        case GoProtocol::reg:
        case GoProtocol::gettime:
        case GoProtocol::gameEntry: return {true, std::move(text)};
        case GoProtocol::dc: return {text == "ok"};
        default: return {};
    }
}

// Without its fraction, and empty for a failure.
std::string AdoptServerTime(bool ok, const GoReply& reply) {
    if (!ok || !reply || *reply == kGoTimeout) return {};
    // Without a dot, find gives npos and the whole text is kept; "12:30:05.250" becomes
    // "12:30:05".
    std::string time = reply->substr(0, reply->find('.'));
    UserInfo::Instance().m_strNowTime = time;
    WexoUtil::UpdateServerTime(time);
    return time;
}

}  // namespace

NV_COMPONENT(GoUtil);

void GoUtil::Describe(Fields& fields) {
    fields("Url_DataCollect", Url_DataCollect);
    fields("Url_Reg", Url_Reg);
    fields("Url_Rank", Url_Rank);
    fields("Url_Social", Url_Social);
    fields("Url_GiftSatatis", Url_GiftSatatis);
    fields("Url_GameEntry", Url_GameEntry);
    fields("_Url_DataCollect_iOS_R_Eng", m_dataCollectByRegion.eng);
    fields("_Url_DataCollect_iOS_R_Hans", m_dataCollectByRegion.hans);
    fields("_Url_DataCollect_iOS_R_Hant", m_dataCollectByRegion.hant);
    fields("_Url_Reg_iOS_R_Eng", m_regByRegion.eng);
    fields("_Url_Reg_iOS_R_Hans", m_regByRegion.hans);
    fields("_Url_Reg_iOS_R_Hant", m_regByRegion.hant);
    fields("Url_GiftSatatis_iOS_R", Url_GiftSatatis_iOS_R);
    fields("_Url_Regist_Ceshi", _Url_Regist_Ceshi);
    fields("IsCeshiRegist", IsCeshiRegist);
}

void GoUtil::OnCreate() {
    s_instance = this;
    ReloadUrl();
}

void GoUtil::OnStart() {
    if (!GoDoor::V2) return;
    StartRoutine(_NetNetNet());
    StartRoutine(FlushQueue());
}

void GoUtil::ReloadUrl() {
    // Other targets keep the addresses that the fields already hold. Here the fields are
    // overwritten, so a change of language needs another call.
    if (URL::ProjType == ProjType::R_iOS) {
        Url_DataCollect = m_dataCollectByRegion.ForLanguage();
        Url_Reg = IsCeshiRegist ? _Url_Regist_Ceshi : m_regByRegion.ForLanguage();
        Url_GiftSatatis = Url_GiftSatatis_iOS_R;
    }
    if (Log::GO) Log::Info("DC: {}|Reg::{}", Url_DataCollect, Url_Reg);
}

std::string GoUtil::_getURL(GoProtocol protocol) const {
    switch (protocol) {
        case GoProtocol::social: return URL::Resolve(Url_Social);
        case GoProtocol::rank: return URL::Resolve(Url_Rank);
        case GoProtocol::reg: return URL::Resolve(Url_Reg);
        case GoProtocol::dc:
        case GoProtocol::gettime: return URL::Resolve(Url_DataCollect);
        case GoProtocol::giftInfo: return URL::Resolve(Url_GiftSatatis);
        case GoProtocol::gameEntry: return URL::Resolve(Url_GameEntry);
        default: return {};
    }
}

int GoUtil::UID() {
    return GoDoor::V2 ? Regist::UID() : 0;
}

void GoUtil::TrySend(GoSendArg arg) {
    if (REGOK() || !s_instance) return UnCheckSend(std::move(arg));
    if (Log::GO) Log::Info("waitReg.DataInQueue.:{}", arg.code);
    s_instance->_dataQueue.push_back(std::move(arg));
}

void GoUtil::UnCheckSend(GoSendArg arg) {
    // The time request is let through while the flag is down, because its answer is what raises
    // the flag again.
    if (!s_instance || (!NETOK() && arg.code != kTimeCode)) {
        if (Log::GO) Log::Info("net lost:{}", arg.code);
        // On this path the callback runs before UnCheckSend returns, so a callback that resends
        // without a delay would recurse.
        return arg.actEndJudge(false, std::nullopt);
    }
    s_instance->StartRoutine(s_instance->_waitReceive(std::move(arg)));
}

Routine GoUtil::_waitReceive(GoSendArg arg) {
    const std::string url = _getURL(arg.p);
    std::string body = arg.code + "=" + arg.o.Text();
    if (Log::GO) Log::Info("Go:{0}-{1} req:{2}", EnumName(arg.p), arg.code, body);

    const HttpRequest request = PostJson(url, std::move(body));
    co_await request;

    if (request.Failed()) {
        if (Log::GO) Log::Info("send error:{} url:{}", request.Error(), url);
        // Lowered before the callback, so that a request the callback sends already finds the
        // network down.
        _bNetOK = false;
        arg.actEndJudge(false, kGoTimeout);
        co_return;
    }
    if (Log::GO) Log::Info("wwwOK.{0}", EnumName(arg.p));
    const Outcome outcome = _parseReceive(arg.p, request.Text());
    arg.actEndJudge(outcome.ok, outcome.reply);
}

Routine GoUtil::FlushQueue() {
    for (;;) {
        co_await Seconds(kFlushPeriod);
        if (!_bNetOK || !REGOK()) continue;
        while (!_dataQueue.empty()) {
            // Taken off the queue before it is sent, since a failure calls back at once and that
            // callback may queue another request.
            GoSendArg oldest = std::move(_dataQueue.front());
            _dataQueue.pop_front();
            UnCheckSend(std::move(oldest));
            co_await NextFrame();
        }
    }
}

// Asks for the time while the network flag is down, which is the only way for it to rise.
Routine GoUtil::_NetNetNet() {
    for (;;) {
        co_await Until([this] { return !_bNetOK; });
        // Keeps probes apart when the server answers them but other requests go on failing. If the
        // flag falls 4 seconds after an answer, the next probe waits 10 more seconds, not 6.
        if (Time::Real() - _fNetOkTime < kProbeRest) co_await Seconds(kProbeRest);

        if (Device::InternetReachability() == Reachability::NotReachable) {
            co_await Seconds(kUnreachablePeriod);
        } else {
            UnCheckSend({GoProtocol::gettime, kTimeCode, {}, Bind(this, &GoUtil::OnProbeAnswered)});
            co_await Seconds(kProbePeriod);
        }
        co_await NextFrame();
    }
}

void GoUtil::OnProbeAnswered(bool ok, const GoReply& reply) {
    if (!ok || !reply) return;
    _strCacheServerTime = *reply;
    // An empty answer clears the cached time but leaves the flag down, so the loop probes again.
    if (reply->empty()) return;
    _bNetOK = true;
    _fNetOkTime = Time::Real();
    if (Log::NetLog) Log::Info("---NetOK---");
}

void GoUtil::TryServerTime(Callback<const std::string&> callback) {
    if (!s_instance) return callback({});
    GoUtil& self = *s_instance;

    const float now = Time::Real();
    const bool isRepeat = self._fLastRequestTime && now - *self._fLastRequestTime < kTimeReuse;
    const bool isCacheFresh = !self._strCacheServerTime.empty() && now - self._fNetOkTime < kTimeReuse;
    // Both times must be recent: with the last request at 100 s and a probe answered at 101 s, a
    // call at 102.5 s gets the cached text. Such a call does not move _fLastRequestTime, so
    // repeated calls cannot stretch the window.
    if (isRepeat && isCacheFresh) {
        if (Log::GO) Log::Info("忽略一次短时间的服务端时间请求");
        return callback(self._strCacheServerTime);
    }

    self._fLastRequestTime = now;
    if (!GoDoor::V2) return callback(self._strCacheServerTime);
    UnCheckSend({GoProtocol::gettime, kTimeCode, {}, [callback](bool ok, const GoReply& reply) {
                     callback(AdoptServerTime(ok, reply));
                 }});
}

}  // namespace nv
