/*
 * Forwards sessions, charges and missions to the phone's TalkingData SDK. Each method ends in
 * Report, which stops at TalkingDataCtrl in a beta build and otherwise hands over to SdkCall,
 * where a call without a phone is dropped. OnStart and OnEnd frame a session and run again
 * whenever the game leaves the front and returns. Methods that also log must test the switch
 * before logging.
 */
#include "game/platform/TalkingDataPlugin.h"

#include "engine/core/Enum.h"
#include "game/net/URL.h"
#include "game/payment/SinglePay.h"
#include "game/platform/PluginsManager.h"
#include "game/platform/SdkCall.h"
#include "game/shell/resources/BetaMode.h"

namespace nv {
namespace {

template <class... Args>
void Report(const std::string& call, const Args&... args) {
    // Report("SetLevel", 5) calls "TalkingData.SetLevel" with 5.
    if (TalkingDataPlugin::TalkingDataCtrl()) SdkCall("TalkingData." + call, args...);
}

// Also writes the call's first argument to the log, under the given name.
template <class First, class... Args>
void ReportAndLog(const std::string& call, std::string_view name, const First& first, const Args&... args) {
    // Tested here as well as in Report, or a beta build would log calls that are never sent. The
    // name appears only in the log; further arguments, such as the cause in OnFailed, are sent but
    // not logged.
    if (TalkingDataPlugin::TalkingDataCtrl()) Log::Info("TalkingData-{}-{}:{}", call, name, first);
    Report(call, first, args...);
}

}  // namespace

NV_COMPONENT(TalkingDataPlugin);

bool TalkingDataPlugin::TalkingDataCtrl() {
    return !BetaMode::IsBeta;
}

void TalkingDataPlugin::OnStart() {
    // Returns early so that a beta build does not log a channel either. This method also runs on
    // each return from a pause, so it must bear being repeated.
    if (!TalkingDataCtrl()) return;
    const PluginsManager::Settings& ids = PluginsManager::Current();
    if (URL::ProjType == ProjType::Zelm_Android) {
        // The channel is sent as the name of the pay type's enum value, so renaming that value
        // changes the channel in the reports.
        const std::string_view channel = EnumName(SinglePay::OnlinePayType());
        Log::Info("Talkingdata channel: {}", channel);
        Report("OnStart", ids.talkingDataAndroid, channel);
    } else {
        // Every project type other than Zelm_Android lands here; only R_iOS takes the regional id.
        // The string_view is deliberate in form: a bare literal would reach the template as a char
        // array.
        Report("OnStart", URL::ProjType == ProjType::R_iOS ? ids.talkingDataRegionIos : ids.talkingDataIos,
               std::string_view("appstore"));
    }
}

void TalkingDataPlugin::OnEnd() {
    Report("OnEnd");
}

void TalkingDataPlugin::SetAccount() {
    // The account is the device's id, so players who share a phone count as one account.
    Report("SetAccount", Device::UniqueId());
}

void TalkingDataPlugin::SetLevel(int level) {
    ReportAndLog("SetLevel", "level", level);
}

void TalkingDataPlugin::OnChargeRequest(std::string_view orderId, std::string_view iapId,
                                        double currencyAmount, std::string_view currencyType,
                                        double virtualCurrencyAmount, std::string_view paymentType) {
    // Has its own test and log line because ReportAndLog would write only the first of the six
    // values.
    if (!TalkingDataCtrl()) return;
    Log::Info("TalkingData-OnChargeRequest:{} {} {} {} {} {}", orderId, iapId, currencyAmount, currencyType,
              virtualCurrencyAmount, paymentType);
    Report("OnChargeRequest", orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount,
           paymentType);
}

// Carries the order id alone, so it must be the id given to OnChargeRequest for the two to be
// matched.
void TalkingDataPlugin::OnChargeSuccess(std::string_view orderId) {
    ReportAndLog("OnChargeSuccess", "orderId", orderId);
}

void TalkingDataPlugin::OnBegin(std::string_view missionId) {
    ReportAndLog("OnBegin", "missionId", missionId);
}

void TalkingDataPlugin::OnCompleted(std::string_view missionId) {
    ReportAndLog("OnCompleted", "missionId", missionId);
}

void TalkingDataPlugin::OnFailed(std::string_view missionId, std::string_view cause) {
    ReportAndLog("OnFailed", "missionId", missionId, cause);
}

void TalkingDataPlugin::OnReward(double amount, std::string_view reason) {
    Report("OnReward", amount, reason);
}

}  // namespace nv
