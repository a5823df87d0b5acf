#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Gives the build its channel and version as the boot scene wakes, and later starts the bridge and the
// outside SDKs. Its settings are in templates/Platform/Plugins.xml.
class PluginsManager : public Component {
public:
    // What the outside SDKs are started with.
    struct Settings {
        std::string umengAppKey;
        std::string talkingDataAndroid, talkingDataIos, talkingDataRegionIos;
        std::string dataEyeAppId;
        std::string smsAppKey, smsAppSecret;
        std::string payNotifyUrl;  // a channel's name is added to it
        // What some stores' payments carry besides: the partner's notice address and the ids of the game.
        std::string fskPartnerUrl, fskAppId, fskMerchantId;
        std::string ucNotifyUrl;
        // The signed Meizu order's app id and secret; the vivo order service, the ids of the game there, the
        // key that signs its orders (never sent) and the notice address.
        std::string meizuAppId, meizuAppSecret;
        std::string vivoOrderUrl, vivoStoreId, vivoAppId, vivoAppKey, vivoNotifyUrl;
    };

    static Ref<PluginsManager> Instance() { return s_instance; }
    // All empty without the component.
    static const Settings& Current();

    // The first step of start-up.
    static void Load();

    static inline std::string zqwver;  // the inner version number
    bool b_isPhoneBindTest = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ConfigureBuild() const;

    static inline Ref<PluginsManager> s_instance;

    std::string textSDKType;      // "<payment channel>;<channel name>"
    std::string textCurrVersion;  // "<version>;<inner number>;<inner text>"
    Settings m_settings;
};

}  // namespace nv
