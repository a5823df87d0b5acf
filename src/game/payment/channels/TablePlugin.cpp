#include "game/payment/channels/TablePlugin.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/net/URL.h"
#include "game/net/socket/EventManagerNet.h"
#include "game/payment/PayAttr.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/PluginsManager.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"

namespace nv::channels {
namespace {

struct AnzhiOrderRes {
    std::string orderId;
    std::string cpOrderId;
    std::string cpCustomInfo;
    int payStatus = 0;
    JSON_FIELDS(orderId, cpOrderId, cpCustomInfo, payStatus)
};

struct MmbillingPayResponse {
    int leftDay = 0;
    std::string orderId;
    std::string payCode;
    std::string tradeId;
    int orderType = 0;
    JSON_FIELDS(leftDay, orderId, payCode, tradeId, orderType)
};

// The player's answer to a store's exit dialog; the CMBilling store's comes as it is (Confirm 0, Cancel -1).
enum class TelecomExitStates { Confirm = 1, Cancel = 2 };
constexpr int kConfirm = static_cast<int>(TelecomExitStates::Confirm);
constexpr int kCancel = static_cast<int>(TelecomExitStates::Cancel);
constexpr int kTelecomFailed = -1;

bool IsMoney(Field field) {
    switch (field) {
        case Field::FenNumber:
        case Field::FenText:
        case Field::WholeYuanText:
        case Field::WholeYuanNumber:
        case Field::DecimalYuanText:
        case Field::JiaoText: return true;
        default: return false;
    }
}

std::string SettingNamed(std::string_view name) {
    const PluginsManager::Settings& settings = PluginsManager::Current();
    if (name == "fskPartnerUrl") return URL::Resolve(settings.fskPartnerUrl);
    if (name == "fskAppId") return settings.fskAppId;
    if (name == "fskMerchantId") return settings.fskMerchantId;
    if (name == "ucNotifyUrl") return URL::Resolve(settings.ucNotifyUrl);
    throw std::invalid_argument(fmt::format("the build has no setting {}", name));
}

const PayAttr& Needed(const PayAttr* attr) {
    if (!attr) throw std::invalid_argument("the call carries no payment");
    return *attr;
}

std::string_view CodeAt(std::span<const std::string_view> codes, int index) {
    if (index < 0 || index >= static_cast<int>(codes.size()))
        throw std::out_of_range(fmt::format("no code for the pay point {}", index));
    return codes[index];
}

}  // namespace

TablePlugin::TablePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge)
    : m_bridge(bridge), m_spec(spec) {}

std::string TablePlugin::Path(std::string_view op) const {
    return fmt::format("{}.{}", m_spec.prefix, op);
}

const CallSpec* TablePlugin::Find(std::string_view name) const {
    for (const CallSpec& call : m_spec.calls) {
        if (call.name == name) return &call;
    }
    return nullptr;
}

Callback<int, const std::string&>& TablePlugin::Stored(Slot slot) {
    switch (slot) {
        case Slot::Pay: return m_actPay;
        case Slot::Login: return m_actLogin;
        case Slot::Exit: return m_actExit;
        case Slot::Kind: return m_actKind;
        case Slot::Other:
        case Slot::None: break;
    }
    return m_actOther;
}

void TablePlugin::Forward(Slot slot, int state, const std::string& msg) const {
    switch (slot) {
        case Slot::Pay: return m_actPay(state, msg);
        case Slot::Login: return m_actLogin(state, msg);
        case Slot::Exit: return m_actExit(state, msg);
        case Slot::Kind: return m_actKind(state, msg);
        case Slot::Other: return m_actOther(state, msg);
        case Slot::None: return;
    }
}

void TablePlugin::RegistCallback() {
    const auto registerAll = [this] {
        for (const Hook& hook : m_spec.hooks) {
            m_bridge.asyncHook(Path(hook.op), [this, &hook](int state, const std::string& msg) {
                OnAnswer(hook, state, msg);
            });
        }
    };
    if (m_spec.registration == Guard::None) {
        registerAll();
    } else {
        try {
            registerAll();
        } catch (const std::exception& error) {
            if (m_spec.registration == Guard::Logged)
                Log::Warning("{}{}", m_spec.registrationPrefix, error.what());
        }
    }
    if (m_spec.loginAtCreation) Login(nullptr);
}

JsonValue TablePlugin::Value(const Element& element, const PayAttr* attr, std::string_view argument) const {
    const auto fen = [&] { return Needed(attr).price; };
    switch (element.field) {
        case Field::Text: return std::string(element.text);
        case Field::Number: return element.number;
        case Field::Setting: return SettingNamed(element.text);
        case Field::NotifyUrl: return AndroidPluginSdk::AndroidUrl();
        case Field::OrderId: return Needed(attr).strOrderId;
        case Field::ProductId: return Needed(attr).strProductId;
        case Field::Description: return Needed(attr).productDescription;
        case Field::Title: return Needed(attr).productTitle;
        case Field::Amount: return Needed(attr).amount;
        case Field::PayPointText: return std::to_string(Needed(attr).index);
        case Field::FenNumber: return fen();
        case Field::FenText: return std::to_string(fen());
        case Field::WholeYuanText: return std::to_string(fen() / 100);
        case Field::WholeYuanNumber: return fen() / 100;
        case Field::DecimalYuanText: return fmt::format("{:.15g}", fen() / 100.0);
        case Field::JiaoText: return std::to_string(fen() / 10);
        case Field::PlayerIdText: return std::to_string(UserInfo::SetData().IPlayerID());
        case Field::PlayerIdNumber: return UserInfo::SetData().IPlayerID();
        case Field::PlayerName: return UserInfo::SetData().Name();
        case Field::PlayerLevel: return UserInfo::UserData().Level();
        case Field::PlayerJewels: return UserInfo::UserData().Jewel();
        case Field::SocketUserId: {
            const Ref<EventManagerNet> net = EventManagerNet::Instance();
            if (!net) throw std::runtime_error("there is no socket channel");
            return net->userId;
        }
        case Field::AddCash: return Needed(attr).m_nAddCash;
        case Field::PayCode:
            return std::string(
                CodeAt(BetaMode::IsBeta ? m_spec.testPayCodes : m_spec.payCodes, Needed(attr).index));
        case Field::WxCode: return std::string(CodeAt(m_spec.wxCodes, Needed(attr).index));
        case Field::VivoAmount: return Needed(attr).sPrice;
        case Field::VivoSignature: return Needed(attr).strVivoSignature;
        case Field::VivoOrderId: return Needed(attr).strVivoOrderId;
        case Field::PurchaseText:
            return fmt::format("购买 {}{}{}", Needed(attr).amount, "个", Needed(attr).productDescription);
        case Field::EventType:
        case Field::Argument: return std::string(argument);
        case Field::ArgumentNumber: {
            const std::optional<int> number = ParseInt(argument);
            if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no number", argument));
            return *number;
        }
    }
    return nullptr;
}

std::string TablePlugin::BuildList(const CallSpec& call, const PayAttr* attr,
                                   std::string_view argument) const {
    const auto value = [&](const Element& element) {
        const bool test = BetaMode::IsBeta && call.testAmount && IsMoney(element.field);
        return Value(test ? *call.testAmount : element, attr, argument);
    };
    JsonValue list = JsonValue::array();
    if (call.oneObject) {
        JsonValue object = JsonValue::object();
        for (const Element& element : call.elements) object[std::string(element.key)] = value(element);
        list.push_back(std::move(object));
    } else {
        for (const Element& element : call.elements) list.push_back(value(element));
    }
    return PrintJson(list);
}

bool TablePlugin::Call(std::string_view name, Answer callback, const PayAttr* attr,
                       std::string_view argument) {
    const CallSpec* call = Find(name);
    if (!call) return false;
    Answer& stored = Stored(call->slot);
    const bool keeps = call->slot != Slot::None;
    if (keeps && (call->keep == Keep::EvenNull || (call->keep == Keep::NonNullFirst && callback)))
        stored = callback;
    const auto send = [&] {
        if (!call->logFirst.empty()) Log::Info("{}", call->logFirst);
        const std::string parameters = BuildList(*call, attr, argument);
        if (keeps && call->keep == Keep::AfterBuild && callback) stored = std::move(callback);
        if (call->synchronous) {
            m_bridge.invoke(Path(call->op), parameters);
        } else {
            m_bridge.invokeAsync(Path(call->op), parameters);
        }
    };
    if (call->guard == Guard::None) {
        send();
        return true;
    }
    try {
        send();
        return true;
    } catch (const std::exception& error) {
        if (call->guard == Guard::Logged) Log::Warning("{}{}", call->failurePrefix, error.what());
        return false;
    }
}

void TablePlugin::Pay(const PayAttr& attr, Answer callback) {
    Call("pay", std::move(callback), &attr);
}

void TablePlugin::Login(Answer callback) {
    Call("login", std::move(callback));
}

void TablePlugin::Exit(Action quit) {
    Call("exit", quit ? Answer([quit](int, const std::string&) { quit(); }) : Answer());
}

void TablePlugin::ExitAnswered(Answer callback) {
    Call("exit", std::move(callback));
}

void TablePlugin::UploadInfo(std::string_view type) {
    Call("uploadInfo", {}, nullptr, type);
}

// A token is only ever a successful login's message, and stays out of the log: the log says only that one
// came.
void TablePlugin::OnAnswer(const Hook& hook, int state, const std::string& msg) {
    if (hook.map == Map::Ignore) return;
    const bool token = hook.slot == Slot::Login && state == 0;
    if (hook.logged && !hook.prefix.empty())
        Log::Info("{}{}{}{}{}", hook.withPath ? Path(hook.op) : "", hook.prefix, state, hook.separator,
                  token ? "(a token)" : msg);
    if (hook.token) {
        if (hook.onlyWhileStored && !Stored(hook.slot)) return;
        if (state == 0) *hook.token = msg;
    }
    if (hook.loggedIn && state == 0) *hook.loggedIn = true;
    switch (hook.map) {
        case Map::Pass: return Forward(hook.slot, state, msg);
        case Map::Ignore: return;
        case Map::ZeroOnly:
        case Map::ExitOnConfirm:
            if (state == 0) Forward(hook.slot, state, msg);
            return;
        case Map::ExitAlways: return Forward(hook.slot, state, msg);
        case Map::AnzhiOrder: {
            if (state != 0 || !Stored(hook.slot)) return;
            const AnzhiOrderRes order = FromJsonText<AnzhiOrderRes>(msg).value_or(AnzhiOrderRes{});
            Log::Info("anzhi cpOrderId : {}", order.cpOrderId);
            return Forward(hook.slot, 0, order.cpOrderId);
        }
        case Map::MmTrade: {
            if (!Stored(hook.slot)) return;
            if (state != 0) return Forward(hook.slot, state, msg);
            return Forward(hook.slot, 0,
                           FromJsonText<MmbillingPayResponse>(msg).value_or(MmbillingPayResponse{}).tradeId);
        }
        case Map::TelecomPay: {
            const bool known = state == 0 || state == -1 || state == -2 || state == -3;
            return Forward(hook.slot, known ? state : kTelecomFailed, msg);
        }
        case Map::ConfirmIsOne: return Forward(hook.slot, state == kConfirm ? kConfirm : kCancel, msg);
    }
}

}  // namespace nv::channels
