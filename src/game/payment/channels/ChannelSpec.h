// The store channels as data: every plugin registers its answer paths, packs a call into a JSON array in its
// own order and money form, and hands the answer on. One ChannelSpec says all of that for one plugin, and
// TablePlugin runs it; what a store does beyond that is a hook of code.
#pragma once

#include <span>
#include <string_view>

#include "game/payment/SinglePay.h"

namespace nv::channels {

inline constexpr std::string_view kPkgName = "com.nuvi.fishing.invoke.Invoke";

// What one element of a parameter array holds.
enum class Field {
    Text,       // the spec's fixed text
    Number,     // the spec's fixed number
    Setting,    // a setting of the build, named by the spec's text
    NotifyUrl,  // the channel's payment-notify address
    OrderId,
    ProductId,
    Description,
    Title,
    FenNumber,        // the price in fen as a number
    FenText,          // ... as decimal text
    WholeYuanText,    // whole yuan, the remainder dropped
    DecimalYuanText,  // yuan in general format: "6", "6.5", "19.99"
    PlayerIdText,
    PlayerIdNumber,
    PlayerName,
    PlayerLevel,
    PlayerJewels,
    AddCash,     // the jewels that the attempt adds
    PayCode,     // the spec's pay-code table at the pay point; its test column in a test build
    VivoAmount,  // the vivo order's amount text
    VivoSignature,
    VivoOrderId,
    PurchaseText,  // "购买 1个" and the description
    EventType,     // the role event of an upload
};

struct Element {
    Field field;
    std::string_view text{};
    int number = 0;
};

// When a call keeps the caller's callback.
enum class Keep {
    NonNullFirst,  // a callback given replaces the stored one before the array is built
    AfterBuild,    // only once the array has been built
    EvenNull,      // replaced first, also by an empty one
};

struct CallSpec {
    std::string_view op;  // after kPkgName and a full stop
    bool synchronous = false;
    std::span<const Element> elements{};
    // In a test build this replaces the money element.
    const Element* testAmount = nullptr;
    Keep keep = Keep::NonNullFirst;
    // Written before the failure's message when building or sending fails; none swallows it silently.
    std::string_view failurePrefix{};
    bool guarded = true;
    bool errorLog = false;
};

// How the answer to one path is logged: prefix, state, separator, message.
struct AnswerLog {
    std::string_view prefix{};
    std::string_view separator{};
};

enum class ExitRule { OnlyOnConfirm, Always };
enum class LoginToken { None, Always, WhileCallbackStored };

struct ChannelSpec {
    std::string_view className;
    std::span<const PayType_Online> channels;
    std::span<const std::string_view> hooks;  // registered paths, in order
    CallSpec pay;
    const CallSpec* login = nullptr;
    const CallSpec* exit = nullptr;
    AnswerLog payLog{};
    AnswerLog loginLog{};
    AnswerLog exitLog{};
    ExitRule exitRule = ExitRule::OnlyOnConfirm;
    LoginToken token = LoginToken::None;
    bool loginAtCreation = false;
    // Pay codes by pay point, and the test build's; both empty for a store without codes.
    std::span<const std::string_view> payCodes{};
    std::span<const std::string_view> testPayCodes{};
};

// Every spec, the live stores' and the dormant ones'.
std::span<const ChannelSpec* const> AllSpecs();
// The spec of a channel value, or null.
const ChannelSpec* SpecFor(PayType_Online channel);

}  // namespace nv::channels
