/*
 * Turns the steps of a purchase into statistics events. Steps come in as JSON text from the iOS
 * side or as plain arguments from C++ callers, and both ways meet in _UploadToServer, which has
 * EventValue build the text and sends it through GoUtil. Nothing is queued or remembered between
 * steps.
 */
#include "game/payment/ApplePayTrack.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/JsonRecord.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/GoUtil.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(ApplePayTrack);

namespace {

constexpr const char* kCallBack = "_IosPayTrack";

}  // namespace

void ApplePayTrack::_InitPayTrack() {
    s_instance = this;
    SingleIOSPlugin::GetIosNativePayTrack(kCallBack);
    Bridge::Listen(GetNode().Name(), kCallBack, Bind(this, &ApplePayTrack::_IosPayTrack));
}

void ApplePayTrack::_IosPayTrack(const std::string& strParam) {
    // The keyword struct is needed: inside the class the plain name finds the method IosPayTrack,
    // which hides the type.
    struct IosPayTrack track;
    try {
        const JsonValue param = ParseJson(strParam);
        track.strStep = param.value("step", "");
        track.strProductId = param.value("id", "");
    } catch (const std::exception& error) {
        // Fields not yet read stay empty. With an empty step EventValue returns an empty text, so
        // the upload below ends in a warning and sends no event.
        Log::Warning("_IosPayTrack cannot read {}: {}", strParam, error.what());
    }
    if (DebugSwitch::IosLog) Log::Info("支付到第 {} 环节strId : {}", track.strStep, track.strProductId);
    _UploadToServer(track.strStep, track.strProductId);
}

void ApplePayTrack::IosPayTrack(const std::string& strStep, const std::string& strProductId) {
    _UploadToServer(strStep, strProductId);
}

// The counts are read as the event is built.
std::string ApplePayTrack::EventValue(const std::string& strStep, const std::string& strProductId) {
    const SaveData_UserInfo& data = UserInfo::UserData();
    const int player = UserInfo::SetData().IPlayerID();
    const std::size_t items = data.m_listProp.size();
    if (strStep == "begin") return "begin";
    // For player 7, product p1, 120 jewels and 9 entries in m_listProp the text is
    // "completeTranscation :7  p1 jewel: 120 equipNum: 9"; the last number counts the whole list.
    if (strStep == "complete")
        return Format("completeTranscation :{0}  {1} jewel: {2} equipNum: {3}", player, strProductId,
                      data.Jewel(), items);
    if (strStep == "failed") return "failedTranscation";
    if (strStep == StrEncode) return "encoding";
    if (strStep == StrGiveSuc)
        return Format("giveSuc : {0} {1} jewel: {2}  equipNum: {3}", player, strProductId, data.Jewel(),
                      items);
    if (strStep == StrGiveFailedCode2) return "givefailed , code : 2";
    if (strStep == StrGiveFailedCode5) return "givefailed , code : 5";
    if (strStep == StrGiveFailedCodeOther) return "givefailed , code : other";
    if (strStep == "finish") return "finishTranscation";
    return {};
}

void ApplePayTrack::_UploadToServer(const std::string& strStep, const std::string& strProductId) {
    const std::string value = EventValue(strStep, strProductId);
    if (value.empty()) return Log::Warning("iosPay Error");
    GoUtil::Evt("iosPay", value);
}

}  // namespace nv
