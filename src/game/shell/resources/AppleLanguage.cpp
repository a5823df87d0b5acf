/*
 * Asks the native side for the device's language through Bridge, and sets Lang from the reply
 * before GoUtil, where there is one, reloads its URL.
 */
#include "game/shell/resources/AppleLanguage.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/scene/Scene.h"
#include "game/net/GoUtil.h"
#include "game/shell/resources/Lang.h"

namespace nv {

NV_COMPONENT(AppleLanguage);

void AppleLanguage::OnCreate() {
    Bridge::Listen(GetNode().Name(), "IosLanguageCallback", IosLanguageCallback);
    if (Bridge::IsConnected()) Bridge::Call("GetIosLanguage", "IosLanguageCallback");
}

void AppleLanguage::IosLanguageCallback(const std::string& str) {
    Log::Info("当前ios的语言是： {}", str);
    // Any "zh" tag outside "zh-Hans" counts as traditional: "zh-Hant" and "zh-TW" do, while
    // "zh-Hans-CN" and "en" give simplified.
    const bool traditional = str.starts_with("zh") && !str.starts_with("zh-Hans");
    Lang::SetLan(traditional ? Language::Lan_ChineseTrandition : Language::Lan_Chinese);
    if (const Ref<GoUtil> client = Scene::FindComponent<GoUtil>()) client->ReloadUrl();
}

}  // namespace nv
