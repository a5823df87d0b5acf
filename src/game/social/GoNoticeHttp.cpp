/*
 * Builds the text of a success, shows it on the player's own banner and posts it to the notice
 * server. SendAllEvent composes the text and hands a record to TrySend, which starts _waitReceive
 * on the component; the outcome of the post stays in _bNetOK, which DrainQueue checks before it
 * sends queued records. TryScrollNotice is the receiving side: a loop that has HttpNotice fetch
 * and marks the banner for a refresh.
 */
#include "game/social/GoNoticeHttp.h"

#include "engine/core/Log.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/GoDoor.h"
#include "game/net/GoUtil.h"
#include "game/net/JsonPost.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/HttpNotice.h"

namespace nv {
namespace {

constexpr int kTestSender = 1123345;
constexpr int kLongestWholeName = 6;
constexpr int kShortenedName = 5;  // with the blank before it
constexpr float kRefreshSeconds = 120;
constexpr float kDrainSeconds = 10;

// The blanks set the name off from the words around it. A name of up to 6 characters stays whole;
// a longer one is cut from the padded text, so the 5 characters kept are the blank and 4 of the
// name: "Fisherman" gives " Fish... ".
std::string NameText() {
    const std::string& name = UserInfo::SetData().Name();
    const std::string padded = " " + name + " ";
    return CharCount(name) > kLongestWholeName ? " " + Substring(padded, 0, kShortenedName) + "... " : padded;
}

// A discount coupon's name holds its discount, which `value` gives in tenths.
std::string ItemText(const std::string& id, int value) {
    const CouponType kind = UserInfo::Instance().ECouponType;
    const bool isDiscount = kind == CouponType::Coupon_Upgrade || kind == CouponType::Coupon_Refit;
    // With a value of 85 the text under the id with "_01" is given 8.5; other items use their
    // plain name and ignore the value.
    if (GameData::IsCoupon(id) && isDiscount) return LocalizationFish::Get(id + "_01", value * 0.1);
    return LocalizationFish::Get(id);
}

}  // namespace

NV_COMPONENT(GoNoticeHttp);

void GoNoticeHttp::OnStart() {
    if (GoDoor::V2) StartRoutine(DrainQueue());
}

Ref<ViewTiny_ScrollNotice> GoNoticeHttp::ScrollNotice() {
    if (!s_instance) return nullptr;
    return s_instance->m_ScrollNotice;
}

void GoNoticeHttp::SendAllEvent(const std::string& eventKey, const std::string& itemOrFishId,
                                ScrollNoticeType kind, ScrollNoticeItemType action, int value, bool isTest) {
    const std::string text = LocalizationFish::Get(eventKey, NameText(), ItemText(itemOrFishId, value));
    if (!isTest) {
        UserInfo::Instance().m_strScrollNoticeList.push_back(text);
        UserInfo::Instance().m_strScrollNoticeList_Local.push_back(text);
        if (const Ref<ViewTiny_ScrollNotice> banner = ScrollNotice()) {
            banner->TweenIn();
            banner->Play();
        }
    }
    TrySend({isTest ? kTestSender : GoUtil::UID(), text, static_cast<int>(kind), static_cast<int>(action),
             value});
}

void GoNoticeHttp::TrySend(GoNoticeList record) {
    if (s_instance) s_instance->StartRoutine(s_instance->_waitReceive(std::move(record)));
}

// The record is taken by value because the routine outlives the call that starts it.
Routine GoNoticeHttp::_waitReceive(GoNoticeList record) {
    const std::string url = URL::GetNoticeSendUrl();
    const HttpRequest request = PostJson(url, U::convert(record));
    co_await request;
    _bNetOK = !request.Failed();
    if (!_bNetOK) Log::Warning("send error:{} url:{}", request.Error(), url);
}

// Notices are posted at once at present, so the queue stays empty.
Routine GoNoticeHttp::DrainQueue() {
    for (;;) {
        co_await Seconds(kDrainSeconds);
        while (_bNetOK && GoUtil::REGOK() && !_dataQueue.empty()) {
            TrySend(std::move(_dataQueue.front()));
            _dataQueue.pop_front();
            co_await NextFrame();
        }
    }
}

Routine GoNoticeHttp::TryScrollNotice() {
    for (;;) {
        HttpNotice::TryNotice();
        // The banner is looked up afresh on each round, and marked without waiting for the reply,
        // as TryNotice only starts the fetch.
        if (const Ref<ViewTiny_ScrollNotice> banner = ScrollNotice()) banner->m_RefreshNotice = true;
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace nv
