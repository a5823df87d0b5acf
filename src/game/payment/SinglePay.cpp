/*
 * Maps the build's SDK name to a payment channel, and has the payment plugin set up on Android
 * only.
 */
#include "game/payment/SinglePay.h"

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {

// The name is lower-cased to fit the enum's names; one that matches none gives max.
PayType_Online SinglePay::GetType(std::string_view strContent) {
    return EnumFromName<PayType_Online>(ToLower(strContent)).value_or(PayType_Online::max);
}

void SinglePay::InitAndroid() {
    if (BuildManager::OnPlatform() == PlayPlatform::Android) SingleAndroidPluginSdk::InitPayType();
}

bool SinglePay::bShowCheseSprite() {
    return BetaMode::SDKMode != eSDKMode::C_IOS;
}

}  // namespace nv
