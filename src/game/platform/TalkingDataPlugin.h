#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/platform/Missions.h"

namespace nv {

// Reports sessions, charges and missions to the TalkingData analytics SDK. A beta build reports nothing.
class TalkingDataPlugin : public Component, public Missions {
public:
    static bool TalkingDataCtrl();

    static void SetAccount();
    static void SetLevel(int level);
    static void OnChargeRequest(std::string_view orderId, std::string_view iapId, double currencyAmount,
                                std::string_view currencyType, double virtualCurrencyAmount,
                                std::string_view paymentType);
    static void OnChargeSuccess(std::string_view orderId);
    static void OnBegin(std::string_view missionId);
    static void OnCompleted(std::string_view missionId);
    static void OnFailed(std::string_view missionId, std::string_view cause);
    static void OnReward(double amount, std::string_view reason);

private:
    // A session lasts while the game is in front.
    void OnStart() override;
    static void OnEnd();
    void OnAppPause(bool paused) override { paused ? OnEnd() : OnStart(); }
    void OnAppQuit() override { OnEnd(); }
};

}  // namespace nv
