#include "game/payment/channels/TablePlugin.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/net/URL.h"
#include "game/payment/PayAttr.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/PluginsManager.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"

namespace nv::channels {
namespace {

constexpr std::string_view kPay = "pay";
constexpr std::string_view kLogin = "login";
constexpr std::string_view kExit = "exit";

bool IsMoney(Field field) {
    return field == Field::FenNumber || field == Field::FenText || field == Field::WholeYuanText ||
           field == Field::DecimalYuanText;
}

std::string SettingNamed(std::string_view name) {
    const PluginsManager::Settings& settings = PluginsManager::Current();
    if (name == "fskPartnerUrl") return settings.fskPartnerUrl;
    if (name == "fskAppId") return settings.fskAppId;
    if (name == "fskMerchantId") return settings.fskMerchantId;
    if (name == "ucNotifyUrl") return settings.ucNotifyUrl;
    throw std::invalid_argument(fmt::format("no setting {}", name));
}

const PayAttr& Needed(const PayAttr* attr) {
    if (!attr) throw std::invalid_argument("the call carries no payment");
    return *attr;
}

}  // namespace

TablePlugin::TablePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge)
    : m_bridge(bridge), m_spec(spec) {}

std::string TablePlugin::Path(std::string_view op) {
    return fmt::format("{}.{}", kPkgName, op);
}

void TablePlugin::RegistCallback() {
    for (const std::string_view op : m_spec.hooks) {
        if (op == kPay) {
            m_bridge.asyncHook(Path(op),
                               [this](int state, const std::string& msg) { OnPayAnswer(state, msg); });
        } else if (op == kLogin) {
            m_bridge.asyncHook(Path(op),
                               [this](int state, const std::string& msg) { OnLoginAnswer(state, msg); });
        } else if (op == kExit) {
            m_bridge.asyncHook(Path(op),
                               [this](int state, const std::string& msg) { OnExitAnswer(state, msg); });
        }
    }
    if (m_spec.loginAtCreation) Login(nullptr);
}

JsonValue TablePlugin::Value(const Element& element, const PayAttr* attr, std::string_view event) const {
    const auto fen = [&] { return Needed(attr).price; };
    switch (element.field) {
        case Field::Text: return std::string(element.text);
        case Field::Number: return element.number;
        case Field::Setting: return URL::Resolve(SettingNamed(element.text));
        case Field::NotifyUrl: return AndroidPluginSdk::AndroidUrl();
        case Field::OrderId: return Needed(attr).strOrderId;
        case Field::ProductId: return Needed(attr).strProductId;
        case Field::Description: return Needed(attr).productDescription;
        case Field::Title: return Needed(attr).productTitle;
        case Field::FenNumber: return fen();
        case Field::FenText: return std::to_string(fen());
        case Field::WholeYuanText: return std::to_string(fen() / 100);
        case Field::DecimalYuanText: return fmt::format("{:.15g}", fen() / 100.0);
        case Field::PlayerIdText: return std::to_string(UserInfo::SetData().IPlayerID());
        case Field::PlayerIdNumber: return UserInfo::SetData().IPlayerID();
        case Field::PlayerName: return UserInfo::SetData().Name();
        case Field::PlayerLevel: return UserInfo::UserData().Level();
        case Field::PlayerJewels: return UserInfo::UserData().Jewel();
        case Field::AddCash: return Needed(attr).m_nAddCash;
        case Field::PayCode: {
            const auto codes = BetaMode::IsBeta ? m_spec.testPayCodes : m_spec.payCodes;
            const int index = Needed(attr).index;
            if (index < 0 || index >= static_cast<int>(codes.size()))
                throw std::out_of_range(fmt::format("no pay code for the pay point {}", index));
            return std::string(codes[index]);
        }
        case Field::VivoAmount: return Needed(attr).sPrice;
        case Field::VivoSignature: return Needed(attr).strVivoSignature;
        case Field::VivoOrderId: return Needed(attr).strVivoOrderId;
        case Field::PurchaseText:
            return fmt::format("购买 {}{}{}", Needed(attr).amount, "个", Needed(attr).productDescription);
        case Field::EventType: return std::string(event);
    }
    return nullptr;
}

std::string TablePlugin::BuildArray(const CallSpec& call, const PayAttr* attr, std::string_view event) const {
    JsonValue array = JsonValue::array();
    for (const Element& element : call.elements) {
        const bool test = BetaMode::IsBeta && call.testAmount && IsMoney(element.field);
        array.push_back(Value(test ? *call.testAmount : element, attr, event));
    }
    return PrintJson(array);
}

bool TablePlugin::Send(const CallSpec& call, const PayAttr* attr, std::string_view event) {
    const auto send = [&] {
        const std::string parameters = BuildArray(call, attr, event);
        if (call.synchronous) {
            m_bridge.invoke(Path(call.op), parameters);
        } else {
            m_bridge.invokeAsync(Path(call.op), parameters);
        }
    };
    if (!call.guarded) {
        send();
        return true;
    }
    try {
        send();
        return true;
    } catch (const std::exception& error) {
        if (!call.failurePrefix.empty() || call.errorLog)
            Log::Warning("{}{}", call.failurePrefix, error.what());
        return false;
    }
}

void TablePlugin::Pay(const PayAttr& attr, Answer callback) {
    const CallSpec& call = m_spec.pay;
    if (call.keep == Keep::EvenNull || (call.keep == Keep::NonNullFirst && callback)) m_actPay = callback;
    if (call.keep != Keep::AfterBuild) {
        Send(call, &attr);
        return;
    }
    // The callback is kept only once the array could be built.
    try {
        const std::string parameters = BuildArray(call, &attr);
        if (callback) m_actPay = std::move(callback);
        m_bridge.invokeAsync(Path(call.op), parameters);
    } catch (const std::exception& error) {
        Log::Warning("{}{}", call.failurePrefix, error.what());
    }
}

void TablePlugin::Login(Answer callback) {
    if (!m_spec.login) return;
    if (m_spec.login->keep == Keep::EvenNull || callback) m_actLogin = std::move(callback);
    Send(*m_spec.login, nullptr);
}

void TablePlugin::Exit(Action quit) {
    if (!m_spec.exit) return;
    if (quit) m_actExit = std::move(quit);
    Send(*m_spec.exit, nullptr);
}

void TablePlugin::LogAnswer(const AnswerLog& log, int state, const std::string& msg) const {
    if (!log.prefix.empty()) Log::Info("{}{}{}{}", log.prefix, state, log.separator, msg);
}

void TablePlugin::OnPayAnswer(int state, const std::string& msg) {
    LogAnswer(m_spec.payLog, state, msg);
    m_actPay(state, msg);
}

// Only a successful login's message is a token, and a token stays out of the log.
void TablePlugin::OnLoginAnswer(int state, const std::string& msg) {
    LogAnswer(m_spec.loginLog, state, state == 0 ? "(a token)" : msg);
    m_actLogin(state, msg);
}

void TablePlugin::OnExitAnswer(int state, const std::string& msg) {
    LogAnswer(m_spec.exitLog, state, msg);
    if (m_spec.exitRule == ExitRule::Always || state == 0) m_actExit();
}

}  // namespace nv::channels
