#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace nv {

class TPayMsg;

// The calls into the iOS side: purchases, vibration, the rating dialog, the App Store page, network state,
// the device's id, iOS saving, the native language and payment tracking. This build has no iOS side: every
// call is taken and does nothing. Start-up places it on the managers' node on the iOS path only.
class SingleIOSPlugin : public Component {
public:
    static constexpr const char* sth = "__Internal";
    static constexpr std::array<const char*, 14> arrProductID{"jewel.30rmb",
                                                              "jewel.128rmb",
                                                              "jewel.6rmb",
                                                              "jewel.60rmb",
                                                              "jewel.328rmb",
                                                              "jewel.648rmb",
                                                              "gift.super",
                                                              "gift.tuhao",
                                                              "gift.tiyan",
                                                              "gift.dragon",
                                                              "",
                                                              "",
                                                              "",
                                                              ""};
    static constexpr std::array<int, 12> arrProductAmount{30, 128, 6, 60, 328, 648, 18, 30, 1, 40, 0, 0};

    static inline std::string m_strOrderId;
    static inline std::string UUID;

    static void ApplePay_Jewel(int /*payIndex*/) {}
    static void ApplePay_Gift(const TPayMsg& /*msg*/) {}
    static void ApplePay_Query(const TPayMsg& /*msg*/) {}
    static void FinishIosTranscation(const std::string& /*key*/) {}
    static void InitIosCallBack(std::string_view /*object*/, std::string_view /*method*/) {}
    static void CheckIosNetState(std::string_view /*object*/, std::string_view /*method*/) {}
    static void Vibrate() {}
    static void InitIosEvaluta(std::string_view /*object*/, std::string_view /*method*/) {}
    static void Evaluate() {}
    static void GoToAppStore() {}
    static void InitIosSave(std::string_view /*object*/, std::string_view /*method*/) {}
    static void InitIosSaveCallBack() {}
    static void IosSaveCallBack(std::string_view /*text*/) {}
    static void GetIosNativeLanguage(std::string_view /*method*/) {}
    static void GetIosNativePayTrack(std::string_view /*method*/) {}

    // From the iOS side.
    static void GiveUUID(const std::string& uuid) {
        if (uuid.empty()) return Log::Warning("获取的UUID为空");
        UUID = uuid;
    }
};

}  // namespace nv
