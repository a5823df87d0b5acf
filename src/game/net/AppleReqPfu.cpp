#include "game/net/AppleReqPfu.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/U.h"
#include "game/net/URL.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/settings/ViewTiny_Setting.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

struct ReqCDKSwitch {
    std::string Apk;
    JSON_FIELDS(Apk)
};

// The whole answer is one integer, the block value: 0 shows the feature. Nothing for any other text.
struct ResApplePfu {
    int m_iPingBi = 0;
    int m_iEnergyAdMaxPlay = 0;  // the answer does not carry it

    static std::optional<ResApplePfu> Read(const std::string& text) {
        const std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed.find_first_not_of("-0123456789") != std::string::npos)
            return std::nullopt;
        ResApplePfu answer;
        answer.m_iPingBi = ToInt(trimmed);
        if (DebugSwitch::IosLog) {
            Log::Info("ios评论开关 iPingLun : {} 体力广告的最多播放次数：{}", answer.m_iPingBi,
                      answer.m_iEnergyAdMaxPlay);
        }
        return answer;
    }
};

void Act(ReqPfuType reqType, const ResApplePfu& answer, const Action& act) {
    const bool shown = answer.m_iPingBi == 0;
    switch (reqType) {
        case ReqPfuType::CDK:
            if (!shown) return Log::Info("服务器说隐藏CDK");
            Log::Info("服务器说显示CDK了");
            UserInfo::SetData().m_bShowCdkAndPingLun = true;
            if (SingleView<ViewTiny_Setting>::IsLifeOn(true))
                SingleView<ViewTiny_Setting>::Instance()->PutCDKOnSetting();
            return;
        case ReqPfuType::Evaluate:
            // The review window belongs to the social features, which open it from the rating prompt.
            return Log::Info("{}", shown ? "服务器说可以跳转到AppStore" : "服务器说不可以跳转到AppStore");
        case ReqPfuType::EnergyAd:
            if (answer.m_iEnergyAdMaxPlay < 0) return Log::Warning("服务器说体力视频不可以播放");
            act();
            if (DebugSwitch::IosLog)
                Log::Info("服务器说体力视频最多可以播几个： {}", answer.m_iEnergyAdMaxPlay);
            return;
        case ReqPfuType::Challenge:
            Log::Info("{}", shown ? "服务器说显示挑战按钮！！" : "服务器说隐藏挑战按钮");
            AppleReqPfu::isShowChallengeBtn = shown;
            return;
    }
    Log::Warning("an iOS switch of an unknown kind");
}

// No deadline: the request waits for its answer, as the switch always has.
Routine Ask(std::string url, ReqPfuType reqType, Action act) {
    const HttpRequest request = Http::Post(url, U::convert(ReqCDKSwitch{BuildManager::GetVersion()}));
    co_await Until([request] { return request.IsDone(); });
    if (request.Failed()) co_return Log::Warning("请求评价 error：{}", request.Error());
    const std::string text = request.Text();
    Log::Info("请求回的内容：{}", text);
    co_await NextFrame();
    Log::Info("评价响应到的数据： {}", text);
    if (const std::optional<ResApplePfu> answer = ResApplePfu::Read(text)) Act(reqType, *answer, act);
}

}  // namespace

NV_COMPONENT(AppleReqPfu);

void AppleReqPfu::OnCreate() {
    _instance = this;
    // A target of another platform has no switch address: it is said, and nothing is asked.
    if (URL::ProjType == ProjType::Zelm_Android) {
        Log::Warning("iOS CDK 开关域名告急");
    } else {
        _strURL = URL::AppleCDK_Switch();
    }
    Log::Info("ios 请求CDK 开关 域名：{}", _strURL);
}

void AppleReqPfu::ReqShow(ReqPfuType reqType, Action act) {
    if (_strURL.empty()) return Log::Warning("没有请求到东西 www == null");
    PreStart::GoCoroutine(Ask(_strURL, reqType, std::move(act)));
}

}  // namespace nv
