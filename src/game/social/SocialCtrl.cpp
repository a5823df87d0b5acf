/*
 * Sends requests to the friend service and sorts the replies. GoGoGo and _Login both go through
 * _TryFriend, and OnReply then checks in order for no answer, a timeout, unreadable text, a
 * refusal and another player's UID. Each way out calls actJudge once with a number, and only a
 * full success also reaches OnDataRefresh. CacheRes is shared by the requests: it holds the last
 * readable reply until the next request clears it.
 */
#include "game/social/SocialCtrl.h"

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/FloatingTexts.h"

namespace nv {
namespace {

constexpr int kForeignReply = 98;

// The refusals that the player is told about; another state shows its number alone.
const std::map<int, const char*> kRefusals{
    {3, "体力已经赠送"},        {4, "体力领取失败"},        {5, "好友数量达到上限"},
    {6, "找不到这个玩家"},      {7, "对方的好友已满"},      {8, "申请失败"},
    {10, "您已收到对方的申请"}, {20, "无法添加自己为好友"}, {21, "您的好友数量已满"},
    {22, "对方的好友数量已满"}, {23, "对方已经是你的好友"}, {24, "已经收到对方的申请"},
    {25, "未能找到这个玩家"},   {31, "无法继续赠送"},       {32, "对方尚未赠送"},
    {33, "无法继续领取"},       {39, "赠送失败"},           {98, "用户信息校验失败"},
    {99, "数据解析失败"},
};

}  // namespace

NV_COMPONENT(SocialCtrl);

// Without the component nothing is sent, and actJudge is not called.
void SocialCtrl::GoGoGo(const std::string& code, std::optional<Go::Social::Targets> target,
                        Callback<int> actJudge) {
    if (s_instance) s_instance->_TryFriend(code, std::move(target), std::move(actJudge));
}

void SocialCtrl::_TryFriend(const std::string& code, std::optional<Go::Social::Targets> target,
                            Callback<int> actJudge) {
    // Cleared so that an earlier reply is not taken for this one's while the request is under way.
    CacheRes.reset();
    Go::Social::ReqGoCommon request{GoUtil::UID(), GoUtil::Get_PlayerInfo(), std::move(target)};
    GoUtil::TrySend(
        {GoProtocol::social, code, std::move(request),
         Bind(this, [this, actJudge](bool ok, const GoReply& reply) { OnReply(ok, reply, actJudge); })});
}

void SocialCtrl::OnReply(bool ok, const std::optional<std::string>& reply, const Callback<int>& actJudge) {
    if (!ok || !reply) return actJudge(kNoReply);
    if (*reply == kGoTimeout) {
        FloatingTexts::Red("哎呀,超时啦");
        return actJudge(kTimedOut);
    }
    try {
        CacheRes = FromJsonText<Go::Social::ResGoCommon>(Trim(*reply));
    } catch (const JsonRecordError&) {
        CacheRes.reset();
    }
    if (!CacheRes) {
        if (Log::GO) Log::Info("social res parse err.");
        return actJudge(static_cast<int>(Go::Social::JudgeState::JsonParseErr));
    }
    if (CacheRes->JudgeState != static_cast<int>(Go::Social::JudgeState::Success)) {
        JudgeCommonErrState(CacheRes->JudgeState);
        return actJudge(CacheRes->JudgeState);
    }
    // The caller learns of this as 98, but the player is shown no message.
    if (CacheRes->UID != GoUtil::UID()) {
        if (Log::GO) Log::Info("social res uid bupipei.");
        return actJudge(kForeignReply);
    }
    // A copy, because actJudge may send another request, and _TryFriend then clears CacheRes.
    const Go::Social::ResGoCommon res = *CacheRes;
    actJudge(res.JudgeState);
    OnDataRefresh(res);
}

void SocialCtrl::JudgeCommonErrState(int state) {
    const auto found = kRefusals.find(state);
    // State 5 shows "5:" followed by its text; a state outside the table, such as 42, shows just
    // "42:".
    const std::string message = found == kRefusals.end() ? "" : LocalizationFish::Get(found->second);
    WexoUtil::Msg(ToText(state) + ":" + message, FloatingTexts::kRefused, nullptr, {},
                  FloatingTexts::kFontSize);
}

// There is no time limit: the login goes out once UserInfo::LoadEnd and then GoUtil::REGOK() have
// come true.
Routine SocialCtrl::LoginWhenReady() {
    co_await NextFrame();
    co_await Until([] { return UserInfo::LoadEnd; });
    co_await Until([] { return GoUtil::REGOK(); });
    _Login();
}

void SocialCtrl::_Login() {
    _TryFriend("login", std::nullopt, [](int result) {
        if (result != static_cast<int>(Go::Social::JudgeState::Success)) return;
        // Set before the event, so that its listeners find it true. Both come before
        // OnDataRefresh, since OnReply calls this function first.
        SocialOK = true;
        EventManager::Notify("socialok");
        if (Log::GO) Log::Info("Go.Social.LoginOK.UID:{}", GoUtil::UID());
    });
}

}  // namespace nv
