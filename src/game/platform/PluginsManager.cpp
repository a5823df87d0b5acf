/*
 * Turns two semicolon-separated settings into the channel and version of the build, then starts
 * the outside SDKs from them. OnCreate publishes the instance and runs ConfigureBuild, which hands
 * the parts to CheckVersion, BuildManager and SinglePay. Load comes later and reads the version
 * and the pay type back from those classes, so it relies on OnCreate having run. Other wrappers
 * fetch their keys through Current.
 */
#include "game/platform/PluginsManager.h"

#include <vector>

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/payment/SinglePay.h"
#include "game/payment/Vivo.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/SMSSDK.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// Parts that are missing stay empty.
std::vector<std::string> ReadParts(const std::string& text, size_t count) {
    // With a count of 3, "1.2.0;7" gives two parts, is logged, and comes back as "1.2.0", "7" and
    // "".
    std::vector<std::string> parts = Split(text, ';');
    if (parts.size() < count)
        Log::Error("Load Version And SDKType Err: \"{}\" should have {} parts", text, count);
    // Fixes the size both ways, so ConfigureBuild can index up to count - 1 without a check. Parts
    // beyond count are cut off with no log line.
    parts.resize(count);
    return parts;
}

}  // namespace

NV_COMPONENT(PluginsManager);

const PluginsManager::Settings& PluginsManager::Current() {
    // Static because a reference to it is returned; a local object would be gone by the time the
    // caller reads it.
    static const Settings none;
    return s_instance ? s_instance->m_settings : none;
}

void PluginsManager::Describe(Fields& fields) {
    // The quoted names are separate from the member names, and those of m_settings are listed
    // flat, without a prefix. Renaming a member is harmless here; changing a quoted name is not,
    // as the settings are matched by it.
    fields("textSDKType", textSDKType);
    fields("textCurrVersion", textCurrVersion);
    fields("b_isPhoneBindTest", b_isPhoneBindTest);
    fields("umengAppKey", m_settings.umengAppKey);
    fields("talkingDataAndroid", m_settings.talkingDataAndroid);
    fields("talkingDataIos", m_settings.talkingDataIos);
    fields("talkingDataRegionIos", m_settings.talkingDataRegionIos);
    fields("dataEyeAppId", m_settings.dataEyeAppId);
    fields("smsAppKey", m_settings.smsAppKey);
    fields("smsAppSecret", m_settings.smsAppSecret);
    fields("payNotifyUrl", m_settings.payNotifyUrl);
    fields("fskPartnerUrl", m_settings.fskPartnerUrl);
    fields("fskAppId", m_settings.fskAppId);
    fields("fskMerchantId", m_settings.fskMerchantId);
    fields("ucNotifyUrl", m_settings.ucNotifyUrl);
    fields("meizuAppId", m_settings.meizuAppId);
    fields("meizuAppSecret", m_settings.meizuAppSecret);
    fields("vivoOrderUrl", m_settings.vivoOrderUrl);
    fields("vivoStoreId", m_settings.vivoStoreId);
    fields("vivoAppId", m_settings.vivoAppId);
    fields("vivoAppKey", m_settings.vivoAppKey);
    fields("vivoNotifyUrl", m_settings.vivoNotifyUrl);
}

void PluginsManager::OnCreate() {
    // Set before the calls below, so that code they reach gets the real settings from Current and
    // not the empty ones.
    s_instance = this;
    ConfigureBuild();
    SMSSDK::Instance().Init(m_settings.smsAppKey, m_settings.smsAppSecret);
}

void PluginsManager::ConfigureBuild() const {
    const std::vector<std::string> sdk = ReadParts(textSDKType, 2);
    const std::vector<std::string> version = ReadParts(textCurrVersion, 3);
    // "1.2.0;7;beta" splits into version "1.2.0", inner number "7" and inner text "beta". The
    // number is kept in the static as well as passed to InitConfig.
    zqwver = version[1];
    CheckVersion::ParseVersion(version[0]);
    BuildManager::InitConfig(sdk[0], sdk[1], version[0], version[2], zqwver);
    // Has to follow InitConfig, since the SDK type is read back from BuildManager.
    SinglePay::Init(BuildManager::GetSDKType());
    if (DebugSwitch::VersionLog) {
        Log::Info("versionInfo:{0} {1} {2}", sdk[1], BuildManager::GetChannelId(),
                  CheckVersion::ApkVersion());
    }
}

void PluginsManager::Load() {
    // PreStart must already exist: its node carries the SDK components added below.
    Node& boot = PreStart::Instance()->GetNode();
    SingleAndroidPluginSdk::initialize();
    SinglePay::InitAndroid();
    boot.AddComponent<DataEyeSDK>();
    // A beta build still gets the component; only its Init is skipped.
    if (!BetaMode::IsBeta) DataEyeSDK::Init(BuildManager::GetVersion());
    UmengSDK::InitWithAppKeyAndChannelId();
    // No start call is needed here: the component sends its own from OnStart.
    boot.AddComponent<TalkingDataPlugin>();
    if (SinglePay::OnlinePayType() == PayType_Online::vivo) boot.AddComponent<Vivo>();
}

}  // namespace nv
