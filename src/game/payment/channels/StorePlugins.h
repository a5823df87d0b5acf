// The stores that need code beyond their spec.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/payment/channels/TablePlugin.h"

namespace nv::channels {

// The plugin of a spec, with the code its store needs. Registers its answer paths.
std::unique_ptr<TablePlugin> MakePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge);

// Qihoo 360: a confirmed exit tells the store that the player leaves, waits half a second for that to go out,
// clears the store's session, and only then quits.
class QihooPlugin : public TablePlugin {
public:
    using TablePlugin::TablePlugin;
    static constexpr float kUploadSeconds = 0.5f;

protected:
    void OnAnswer(const Hook& hook, int state, const std::string& msg) override;
};

// The older Meizu plugin builds its order itself and signs it with the app secret; a failed payment reaches
// nobody, but may show the store's interstitial advert.
class SignedMeizuPlugin : public TablePlugin {
public:
    using TablePlugin::TablePlugin;

    void Pay(const PayAttr& attr, Answer callback) override;
    // The order's text to sign: its members by name, then a colon and the secret.
    static std::string SignString(const JsonValue& order, std::string_view secret);
    static std::string MD5Encrypt(std::string_view input);
    static int ConvertDateTimeInt(DateTime time);

    static inline std::string MeiZuUid;  // nothing sets it, so every order's "uid" is empty

protected:
    void OnAnswer(const Hook& hook, int state, const std::string& msg) override;

private:
    Answer m_actPay;
};

// The Wexo store's price lookup, which nothing calls: whole yuan of one of its pay codes, 0 for another.
struct AndroidPaymentWexo {
    static int GetPrice(std::string_view payCode);
};

}  // namespace nv::channels
