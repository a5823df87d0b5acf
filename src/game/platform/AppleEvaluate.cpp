/*
 * Decides whether an iOS player is due a rating prompt and stores the answer in the player's save.
 * ReqShow reads the stored state and date, and EvaluateCallBack writes them when the iOS side
 * replies, so each answer governs later requests.
 */
#include "game/platform/AppleEvaluate.h"

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/AppleReqPfu.h"
#include "game/net/GoUtil.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(AppleEvaluate);

void EvaluateCallback::Read(const std::string& json) {
    try {
        const JsonValue value = ParseJson(json);
        m_iEvaluate =
            value.contains("evaluate") ? static_cast<int>(json_detail::ReadInteger(value["evaluate"])) : 0;
    } catch (const JsonRecordError& error) {
        // After a failed parse m_iEvaluate keeps its initial 2, which EvaluateCallBack stores as
        // declined.
        Log::Warning("the rating's answer cannot be read: {}", error.what());
    }
}

void AppleEvaluate::InitEvaluate() {
    SingleIOSPlugin::InitIosEvaluta("evt", "EvaluateCallBack");
}

void AppleEvaluate::EvaluateCallBack(const std::string& json) {
    EvaluateCallback answer;
    answer.Read(json);
    SaveData_UserInfo& player = UserInfo::UserData();
    // The answer's codes are not the stored ones: answer 0 is saved as state 1, and answer 1 as
    // state 0 with a new date.
    switch (answer.m_iEvaluate) {
        case 0: player.m_iEvaluateState = kRated; break;
        case 1:
            player.m_iEvaluateState = kNotYet;
            player.m_strLastGuideEvaluateDate = WexoUtil::ServerDateTime().ToString("yyyy/MM/dd");
            break;
        default: player.m_iEvaluateState = kDeclined; break;
    }
}

void AppleEvaluate::ReqShow() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    if (player.m_iEvaluateState == kRated) return Log::Info("已经评价了");
    if (player.m_iEvaluateState == kDeclined) return Log::Info("不评价！");
    // Both sides are cut to whole days, so 23:50 and 00:10 the next morning are one day apart.
    const int days =
        (WexoUtil::ServerDateTime().Date() - WexoUtil::StringToDate(player.m_strLastGuideEvaluateDate).Date())
            .Days();
    if (days < 0) return GoUtil::TryServerTime({});
    if (days == 0) return;
    if (UserInfo::SetData().m_bShowCdkAndPingLun) {
        // The rate-or-complain window is the social features'.
        return Log::Info("the rating prompt is due");
    }
    if (const auto switches = AppleReqPfu::Instance()) switches->ReqShow(ReqPfuType::Evaluate);
}

}  // namespace nv
