// The store channels as data. Every plugin registers its answer paths, packs each call into a JSON array in
// its own order and money form, keeps the caller's callback by its own rule, and hands each answer on, mapped
// as its store wants. One ChannelSpec says all of that for one plugin, and TablePlugin runs it; what a store
// does beyond that is a hook of code (TablePlugin's subclasses).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/payment/SinglePay.h"

namespace nv::channels {

// The live stores' invoker, and the one of the older builds' plugins, which a channel's word follows.
inline constexpr std::string_view kPkgName = "com.nuvi.fishing.invoke.Invoke";
inline constexpr std::string_view kOldPkgName = "com.kz.fishing.android.allv3.invoke.MethodInvoker";

// What one element of a parameter list holds.
enum class Field {
    Text,       // the element's fixed text
    Number,     // the element's fixed number
    Setting,    // a setting of the build, named by the element's text
    NotifyUrl,  // the channel's payment-notify address
    OrderId,
    ProductId,
    Description,
    Title,
    Amount,         // the quantity, a number
    PayPointText,   // the pay-point index as decimal text
    FenNumber,      // the price in fen as a number
    FenText,        // ... as decimal text
    WholeYuanText,  // whole yuan, the remainder dropped
    WholeYuanNumber,
    DecimalYuanText,  // yuan in general format: "6", "6.5", "19.99"
    JiaoText,         // tenths of a yuan, the remainder dropped
    PlayerIdText,
    PlayerIdNumber,
    PlayerName,
    PlayerLevel,
    PlayerJewels,
    SocketUserId,  // the socket channel's user id, a number
    AddCash,       // the jewels that the attempt adds
    PayCode,       // the description's code table at the pay point; its test column in a test build
    WxCode,        // the description's second code table at the pay point
    VivoAmount,    // the vivo order's amount text
    VivoSignature,
    VivoOrderId,
    PurchaseText,    // "购买 1个" and the description
    EventType,       // the role event of an upload
    Argument,        // the text that the caller passes with the call
    ArgumentNumber,  // ... as a number
};

struct Element {
    Field field;
    std::string_view text{};
    int number = 0;
    std::string_view key{};  // its member name, in a call that sends one object
};

// The callbacks that a plugin keeps for its answers.
enum class Slot { None, Pay, Login, Exit, Kind, Other };

// When a call keeps the caller's callback.
enum class Keep {
    NonNullFirst,  // a callback given replaces the stored one before the list is built
    AfterBuild,    // only once the list has been built, so a failure keeps the old one
    EvenNull,      // replaced first, also by an empty one
};

// What becomes of a failure while a call is built or sent.
enum class Guard {
    Logged,  // the prefix and the failure's message, as a warning
    Swallowed,
    None,  // it reaches the caller
};

struct CallSpec {
    std::string_view name;  // "pay", "login", "exit", or the store's own word
    std::string_view op;    // after the description's prefix and a full stop
    bool synchronous = false;
    std::span<const Element> elements{};
    bool oneObject = false;  // the list holds one object whose members are the elements
    // In a test build this replaces the money element, or is sent as it.
    const Element* testAmount = nullptr;
    Slot slot = Slot::None;
    Keep keep = Keep::NonNullFirst;
    Guard guard = Guard::Logged;
    std::string_view failurePrefix{};
    std::string_view logFirst{};  // a line written before the call
};

// How an answer reaches the callback of its slot.
enum class Map {
    Pass,
    Ignore,         // registered, and heard by nobody
    ZeroOnly,       // only state 0 goes on
    AnzhiOrder,     // state 0 only: the message is a record, and its cpOrderId goes on
    MmTrade,        // state 0: the message is a record, and its tradeId goes on; others unchanged
    TelecomPay,     // 0, -1, -2 and -3 go on as they are, any other state as -1
    ConfirmIsOne,   // exit: state 1 is Confirm (1), any other Cancel (2)
    ExitOnConfirm,  // exit: the action runs for state 0 only
    ExitAlways,     // exit: the action runs whatever the state
};

// One registered answer path.
struct Hook {
    std::string_view op;
    Slot slot = Slot::None;
    Map map = Map::Pass;
    std::string_view prefix{};  // the log line: prefix, state, separator, message
    std::string_view separator{};
    bool logged = true;
    bool withPath = false;  // the line begins with the answer's whole path
    // A login answer's token, kept only for a successful login, and never logged.
    std::string* token = nullptr;
    bool* loggedIn = nullptr;      // raised by the first successful login
    bool onlyWhileStored = false;  // the token is taken only while a callback is stored
};

struct ChannelSpec {
    std::string_view className;
    std::string_view prefix;                     // the invoker's path, before the full stop
    std::span<const PayType_Online> channels{};  // the channel values that create it; none for a dormant one
    std::span<const Hook> hooks{};               // in registration order
    std::span<const CallSpec> calls{};
    Guard registration = Guard::None;
    std::string_view registrationPrefix{};
    bool loginAtCreation = false;
    // Code tables by pay point, the test build's, and a second one (the Xiaomi WeChat codes).
    std::span<const std::string_view> payCodes{};
    std::span<const std::string_view> testPayCodes{};
    std::span<const std::string_view> wxCodes{};
};

// Every spec, the live stores' and the dormant ones'.
std::span<const ChannelSpec* const> AllSpecs();
// The description of a channel value, or null.
const ChannelSpec* SpecFor(PayType_Online channel);
// The description of a class name, or null.
const ChannelSpec* SpecNamed(std::string_view className);

}  // namespace nv::channels
