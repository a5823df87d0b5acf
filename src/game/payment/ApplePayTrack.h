#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// One step of an App Store purchase, as the iOS side reports it.
struct IosPayTrack {
    std::string strStep;
    std::string strProductId;
};

// Passes the steps of an App Store purchase, as the iOS side reports them, to the server's statistics as
// events named "iosPay". Start-up places it on the managers' node on the iOS path only.
class ApplePayTrack : public Component {
public:
    static constexpr const char* StrEncode = "encode";
    static constexpr const char* StrGiveSuc = "finishGiveSuc";
    static constexpr const char* StrGiveFailedCode2 = "finishGivefailed2";
    static constexpr const char* StrGiveFailedCode5 = "finishGivefailed5";
    static constexpr const char* StrGiveFailedCodeOther = "finishGivefailedOther";

    static Ref<ApplePayTrack> Instance() { return s_instance; }

    // From the iOS side, by name: {"step": ..., "id": the product id}.
    void _IosPayTrack(const std::string& strParam);
    void IosPayTrack(const std::string& strStep, const std::string& strProductId);
    // The event's value for a step; empty for a step that it does not know.
    static std::string EventValue(const std::string& strStep, const std::string& strProductId);
    static void _UploadToServer(const std::string& strStep, const std::string& strProductId);

    int m_iTestIosPayTime = 0;

private:
    void OnCreate() override { _InitPayTrack(); }
    void _InitPayTrack();

    static inline Ref<ApplePayTrack> s_instance;
};

}  // namespace nv
