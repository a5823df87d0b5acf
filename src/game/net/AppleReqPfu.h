#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace nv {

// The features that the server can switch on in the iOS build, one switch to a request.
enum class ReqPfuType { CDK, Evaluate, EnergyAd, Challenge };

// The remote switches of the iOS build. Start-up places it on the managers' node on the iOS path only.
class AppleReqPfu : public Component {
public:
    static Ref<AppleReqPfu> Instance() { return _instance; }  // empty outside the iOS path

    // Asks whether a feature is to be shown, and applies the answer. `act` serves the energy ad.
    void ReqShow(ReqPfuType reqType, Action act = {});

    static inline bool isShowChallengeBtn = false;

private:
    void OnCreate() override;

    static inline Ref<AppleReqPfu> _instance;
    std::string _strURL;  // empty outside the two iOS targets
};

}  // namespace nv
