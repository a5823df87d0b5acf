// The stores, one spec each. Only the plugin of the build's channel is ever created; the live stores' other
// plugins, and those of the older builds that no channel value names, are as dormant as their builds left
// them, and the tests drive them through a scripted bridge.

#include <array>

#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/channels/ChannelSpec.h"
#include "game/payment/channels/StoreLogins.h"

namespace nv::channels {
namespace {

using enum Field;
using enum PayType_Online;
using Codes = std::array<std::string_view, 14>;

// These words serve as a call's name on the game's side and, in many hooks, as the answer's path.
// The op of a call is written out separately, because the store's word may differ: kYybCalls has
// the name kPay but the op "doSdkPay".
constexpr std::string_view kPay = "pay";
constexpr std::string_view kLogin = "login";
constexpr std::string_view kExit = "exit";

// ======== The live stores, which a channel value names.

// ---- Baidu
constexpr std::array kBaiduChannels{baidu};
// The position is the pay point, and a test build reads the same position of kBaiduTestCodes. Pay
// point 2 gives "41086", or "41387" in a test build, so an insertion or a swap here needs the same
// one there.
constexpr std::array<std::string_view, 12> kBaiduCodes{"09823", "41089", "41086", "41088", "41090", "41091",
                                                       "41092", "41093", "41094", "43180", "43181", "43182"};
constexpr std::array<std::string_view, 12> kBaiduTestCodes{"41388", "41390", "41387", "41389",
                                                           "41391", "41392", "41393", "41394",
                                                           "41395", "43226", "43227", "43228"};
// Prefix and separator only shape the log line: state 0 with the message ok reads "Pay->state:0,
// msg:ok". The exit action runs for state 0 and for no other.
constexpr std::array kBaiduHooks{Hook{kPay, Slot::Pay, Map::Pass, "Pay->state:", ", msg:"},
                                 Hook{kExit, Slot::Exit, Map::ExitOnConfirm, "Exit->state:", ", msg:"}};
// The elements go out as a plain list, told apart by place alone, so a reordering would change
// their meaning. The price is decimal yuan: 650 fen go as "6.5".
constexpr std::array<Element, 5> kBaiduPay{
    {{PayCode}, {DecimalYuanText}, {Description}, {OrderId}, {ProductId}}};
// Replaces DecimalYuanText in a test build with a tenth of a yuan. It is a Text, like the price it
// replaces, so the type at that place stays the same.
constexpr Element kBaiduTest{Text, "0.1"};
// No keep is given, so NonNullFirst holds: a callback passed in replaces the stored one before the
// list is built, and a call without one leaves the earlier callback in place. The guard is Logged
// by default, and failurePrefix begins the warning.
constexpr std::array kBaiduCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kBaiduPay,
             .testAmount = &kBaiduTest,
             .slot = Slot::Pay,
             .failurePrefix = "BaiDu Pay ex -> "},
    CallSpec{.name = kExit, .op = "exit", .slot = Slot::Exit, .failurePrefix = "baidu exit ---"}};
// The spans and the test pointer refer to the named arrays above and own nothing, so those have to
// stay at namespace scope, where they live for the whole run. Registration keeps the default
// Guard::None: a failure there reaches the caller.
constexpr ChannelSpec kBaidu{.className = "AndroidPaymentBaiduPlugin",
                             .prefix = kPkgName,
                             .channels = kBaiduChannels,
                             .hooks = kBaiduHooks,
                             .calls = kBaiduCalls,
                             .payCodes = kBaiduCodes,
                             .testPayCodes = kBaiduTestCodes};

// ---- Qihoo 360: its exit and its role upload are code as well (QihooPlugin).
constexpr std::array kQihooChannels{qihoo};
// A successful login writes its token to AndroidPaymentQiHooPlugin::QihooToken, with or without a
// stored callback, since onlyWhileStored stays false. The members are set by position, so the true
// and false before it are needed to reach the token.
constexpr std::array kQihooHooks{Hook{kLogin, Slot::Login, Map::Pass, "Login->state: ", ", msg: ", true,
                                      false, &AndroidPaymentQiHooPlugin::QihooToken},
                                 Hook{kPay, Slot::Pay, Map::Pass, "Pay->state: ", ", msg: "},
                                 Hook{kExit, Slot::Exit, Map::ExitOnConfirm, "Exit->state: ", ", msg: "}};
// Seventeen places, told apart by position. The fixed texts and numbers hold theirs, so that the
// player's data, the order and the price stay where they are expected. The price is fen as text: 6
// yuan go as "600". In a Number the third member is the value.
constexpr std::array<Element, 17> kQihooPay{{{Text, "Nuvifin"},
                                             {Text, "无"},
                                             {Text, "无"},
                                             {PlayerIdText},
                                             {PlayerName},
                                             {PlayerLevel},
                                             {PlayerJewels},
                                             {Text, "无"},
                                             {Text, "无"},
                                             {OrderId},
                                             {FenText},
                                             {ProductId},
                                             {Description},
                                             {Number, "", 1},
                                             {Number, "", 10},
                                             {Text, "钻石"},
                                             {NotifyUrl}}};
constexpr Element kQihooTest{Text, "1"};
// Nineteen places for the role upload. The player's id goes as a number here, while kQihooPay
// sends it as text. There is no money element, so the call has no test amount.
constexpr std::array<Element, 19> kQihooRole{{{EventType},
                                              {Number, "", 0},
                                              {Text, "无"},
                                              {PlayerIdNumber},
                                              {PlayerName},
                                              {Text, "0"},
                                              {Text, "无"},
                                              {Text, "无"},
                                              {PlayerLevel},
                                              {Number, "", 0},
                                              {Number, "", 0},
                                              {Number, "", 1},
                                              {Text, "钻石"},
                                              {PlayerJewels},
                                              {Number, "", 0},
                                              {Text, "无"},
                                              {Number, "", 0},
                                              {Text, "无"},
                                              {Text, "无"}}};
// uploadInfo and myDestroy name no slot, so they keep no callback and disturb none that waits for
// a payment. A call without a failurePrefix still logs its failure, by the message alone.
constexpr std::array kQihooCalls{CallSpec{.name = kLogin, .op = "login", .slot = Slot::Login},
                                 CallSpec{.name = kPay,
                                          .op = "pay",
                                          .elements = kQihooPay,
                                          .testAmount = &kQihooTest,
                                          .slot = Slot::Pay,
                                          .failurePrefix = "qihoo pay ex: "},
                                 CallSpec{.name = kExit, .op = "exit", .slot = Slot::Exit},
                                 CallSpec{.name = "uploadInfo",
                                          .op = "uploadInfo",
                                          .elements = kQihooRole,
                                          .failurePrefix = "qihoo uploadInfo ex: "},
                                 CallSpec{.name = "myDestroy", .op = "myDestroy"}};
constexpr ChannelSpec kQihoo{.className = "AndroidPaymentQiHooPlugin",
                             .prefix = kPkgName,
                             .channels = kQihooChannels,
                             .hooks = kQihooHooks,
                             .calls = kQihooCalls};

// ---- OPPO
constexpr std::array kOppoChannels{oppo};
// kSsjj uses these hooks as well, so a change to a path, a map or a log text here changes both
// channels. Exit answers are not logged, so they need no prefix.
constexpr std::array kOppoHooks{Hook{kPay, Slot::Pay, Map::Pass, "Pay->state: ", ", msg: "},
                                Hook{kExit, Slot::Exit, Map::ExitOnConfirm, "", "", false}};
// The description fills both the fourth and the fifth place; dropping one as a duplicate would
// move the notify address. The price is a number of fen: 6 yuan go as 600, not as text.
constexpr std::array<Element, 6> kOppoPay{
    {{FenNumber}, {OrderId}, {ProductId}, {Description}, {Description}, {NotifyUrl}}};
// One fen as a number, since it replaces FenNumber. kHuaweiCalls points at it too.
constexpr Element kOppoTest{Number, "", 1};
// The exit call is synchronous, yet its outcome arrives through the exit hook, which takes the
// callback from Slot::Exit. NonNullFirst has stored that callback before the call goes out.
constexpr std::array kOppoCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kOppoPay,
             .testAmount = &kOppoTest,
             .slot = Slot::Pay,
             .failurePrefix = "pay ex: "},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .slot = Slot::Exit}};
constexpr ChannelSpec kOppo{.className = "AndroidPaymentOppoPlugin",
                            .prefix = kPkgName,
                            .channels = kOppoChannels,
                            .hooks = kOppoHooks,
                            .calls = kOppoCalls};

// ---- Xiaomi
constexpr std::array kMiChannels{mi};
// The token goes to AndroidPaymentMiPlugin::Token only while a login callback is stored. The
// nullptr stands for loggedIn, a flag that this channel does not keep, and is written out to reach
// onlyWhileStored.
constexpr std::array kMiHooks{Hook{kLogin, Slot::Login, Map::Pass, "LoginCallBack-->state=", ",message", true,
                                   false, &AndroidPaymentMiPlugin::Token, nullptr, true},
                              Hook{kPay, Slot::Pay, Map::Pass, "MiPayCallBack-->state=", ",message"}};
// There is no price: AddCash tells the jewels that the purchase adds. With no money element there
// is nothing for a test amount to replace, so a test build sends the same list.
constexpr std::array<Element, 3> kMiPay{{{OrderId}, {ProductId}, {AddCash}}};
constexpr std::array<Element, 3> kMiWxPay{{{OrderId}, {WxCode}, {ProductId}}};
// The position is the pay point: 2 gives "fish_6yuan". The table goes into wxCodes and not
// payCodes, because kMiWxPay reads it through WxCode, which has no test column.
constexpr Codes kMiWxCodes{"fish_29yuan",  "fish_128yuan", "fish_6yuan",  "fish_60yuan",
                           "fish_328yuan", "fish_558yuan", "fish_chaoji", "fish_zuanshidalibao",
                           "fish_tuhao",   "fish_chaozhi", "fish_tiyan",  "fish_teng",
                           "fish_teshu",   "fish_xinshou"};
// Login uses EvenNull, so a login without a callback empties the slot, and the login hook then
// takes no token. wxPay keeps its callback in Slot::Other and so leaves that of pay alone.
constexpr std::array kMiCalls{
    CallSpec{.name = kLogin, .op = "login", .synchronous = true, .slot = Slot::Login, .keep = Keep::EvenNull},
    CallSpec{.name = kPay, .op = "pay", .synchronous = true, .elements = kMiPay, .slot = Slot::Pay},
    CallSpec{.name = "wxPay", .op = "wxPay", .synchronous = true, .elements = kMiWxPay, .slot = Slot::Other}};
constexpr ChannelSpec kMi{.className = "AndroidPaymentMiPlugin",
                          .prefix = kPkgName,
                          .channels = kMiChannels,
                          .hooks = kMiHooks,
                          .calls = kMiCalls,
                          .wxCodes = kMiWxCodes};

// ---- 4399
constexpr std::array kSsjjChannels{m4399};
// The same elements in the same order as kOppoPay, but a list of its own, so a change to one
// store's parameters does not reach the other.
constexpr std::array<Element, 6> kSsjjPay{
    {{FenNumber}, {OrderId}, {ProductId}, {Description}, {Description}, {NotifyUrl}}};
// 100 fen, which is 1 yuan, where kOppoTest would send 1 fen.
constexpr Element kSsjjTest{Number, "", 100};
constexpr std::array kSsjjCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kSsjjPay,
             .testAmount = &kSsjjTest,
             .slot = Slot::Pay,
             .failurePrefix = "pay ex: ",
             .logFirst = "attr: "},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .slot = Slot::Exit}};
constexpr ChannelSpec kSsjj{.className = "AndroidPaymentssjjPlugin",
                            .prefix = kPkgName,
                            .channels = kSsjjChannels,
                            .hooks = kOppoHooks,
                            .calls = kSsjjCalls};

// ---- Huawei: logs in once it is made; the first successful login holds for the run.
constexpr std::array kHuaweiChannels{huawei};
// The last member of the login hook points at AndroidPaymentHuawei::LoginOk, which the first
// successful login raises; the nullptr before it means that no token is kept. No hook is
// registered for exit answers.
constexpr std::array kHuaweiHooks{
    Hook{kLogin, Slot::Login, Map::Pass, "login->state=", ",message=", true, false, nullptr,
         &AndroidPaymentHuawei::LoginOk},
    Hook{kPay, Slot::Pay, Map::Pass, "Huawei SDKPay.Callback->state=", ",message"}};
// PurchaseText puts "购买 1个" before the description, so the bare description and the longer form
// stand side by side, in the third and the fourth place.
constexpr std::array<Element, 5> kHuaweiPay{
    {{FenNumber}, {OrderId}, {Description}, {PurchaseText}, {ProductId}}};
// Pay has Guard::None: a failure while its list is built or sent reaches the caller, who has to be
// ready for it. By then a callback passed in has already replaced the old one. Exit names no slot
// and keeps no callback.
constexpr std::array kHuaweiCalls{
    CallSpec{.name = kLogin, .op = "login", .synchronous = true, .slot = Slot::Login, .keep = Keep::EvenNull},
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kHuaweiPay,
             .testAmount = &kOppoTest,
             .slot = Slot::Pay,
             .guard = Guard::None},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true}};
// The one spec that sets loginAtCreation: the login call of kHuaweiCalls goes out once the plugin
// is made, without a request from the game.
constexpr ChannelSpec kHuawei{.className = "AndroidPaymentHuawei",
                              .prefix = kPkgName,
                              .channels = kHuaweiChannels,
                              .hooks = kHuaweiHooks,
                              .calls = kHuaweiCalls,
                              .loginAtCreation = true};

// ---- UC, which also serves the channel value wdj
constexpr std::array kUcChannels{uc, wdj};
constexpr std::array kUcHooks{Hook{kPay, Slot::Pay, Map::Pass, "Pay->state: ", ", msg: "},
                              Hook{kExit, Slot::Exit, Map::ExitOnConfirm, "Exit->state: ", ", msg: "}};
// WholeYuanText drops the remainder: 600 fen go as "6", but 1999 fen as "19". The notify address
// is the build setting ucNotifyUrl, looked up by that name, and not the channel's NotifyUrl.
constexpr std::array<Element, 6> kUcPay{
    {{Text, "Nuvifin"}, {WholeYuanText}, {Description}, {OrderId}, {ProductId}, {Setting, "ucNotifyUrl"}}};
// One fen written in yuan, for prices sent as yuan in text. kJinliCalls, kLenovoCalls, kLtblCalls,
// kSamsungCalls and kWexoCalls share it, so a new value here changes their test builds too.
constexpr Element kCentTest{Text, "0.01"};
constexpr std::array kUcCalls{CallSpec{.name = kPay,
                                       .op = "pay",
                                       .elements = kUcPay,
                                       .testAmount = &kCentTest,
                                       .slot = Slot::Pay,
                                       .failurePrefix = "pay ex: "},
                              CallSpec{.name = kExit, .op = "exit", .synchronous = true, .slot = Slot::Exit}};
// Serves two channel values, so SpecFor(wdj) ends here. The spec kWdj further down lists no
// channels and is found by its class name only.
constexpr ChannelSpec kUc{.className = "AndroidPaymentUcPlugin",
                          .prefix = kPkgName,
                          .channels = kUcChannels,
                          .hooks = kUcHooks,
                          .calls = kUcCalls};

// ---- Fsk: the channel of this build. No login, no exit dialog, no code table.
constexpr std::array kFskChannels{fsk};
constexpr std::array kFskHooks{Hook{kPay, Slot::Pay, Map::Pass, "Pay->state:", ", msg:"}};
// fskPartnerUrl, fskAppId and fskMerchantId are build settings looked up by name, while NotifyUrl
// is the channel's own address. The price stands third, as fen in text, so 6 yuan go as "600".
constexpr std::array<Element, 9> kFskPay{{{Setting, "fskPartnerUrl"},
                                          {Text, "Nuvifin"},
                                          {FenText},
                                          {PlayerIdText},
                                          {OrderId},
                                          {NotifyUrl},
                                          {Setting, "fskAppId"},
                                          {Setting, "fskMerchantId"},
                                          {ProductId}}};
// 100 fen, so a test purchase costs 1 yuan; it is text, like the FenText it replaces.
constexpr Element kFskTest{Text, "100"};
constexpr std::array kFskCalls{
    CallSpec{.name = kPay, .op = "pay", .elements = kFskPay, .testAmount = &kFskTest, .slot = Slot::Pay}};
constexpr ChannelSpec kFsk{.className = "AndroidPaymentFskPlugin",
                           .prefix = kPkgName,
                           .channels = kFskChannels,
                           .hooks = kFskHooks,
                           .calls = kFskCalls};

// ---- Meizu, the live plugin of six plain parameters
constexpr std::array kMeiZuChannels{mz};
constexpr std::array kMeiZuHooks{Hook{kPay, Slot::Pay, Map::Pass, "SDKPay.Callback->(state=", ",message"}};
// The price is whole yuan in text, so 1999 fen go as "19". Title and description are separate
// elements here, unlike in kOppoPay.
constexpr std::array<Element, 6> kMeiZuPay{
    {{PlayerIdText}, {WholeYuanText}, {OrderId}, {ProductId}, {Title}, {Description}}};
// AfterBuild stores the new callback only when the list is complete: if building fails, the
// callback of an earlier payment stays and can still get its answer. There is no testAmount, so a
// test build asks for the real price.
constexpr std::array kMeiZuCalls{CallSpec{.name = kPay,
                                          .op = "pay",
                                          .elements = kMeiZuPay,
                                          .slot = Slot::Pay,
                                          .keep = Keep::AfterBuild,
                                          .failurePrefix = "meizu pay ex: "}};
// With Guard::Swallowed a failed registration leaves neither a log line nor an exception; answers
// that do not arrive are the only sign of it.
constexpr ChannelSpec kMeiZu{.className = "AndroidPaymentMeiZu",
                             .prefix = kPkgName,
                             .channels = kMeiZuChannels,
                             .hooks = kMeiZuHooks,
                             .calls = kMeiZuCalls,
                             .registration = Guard::Swallowed};

// ---- vivo: pays with the store order that the vivo order request fetched first.
constexpr std::array kVivoChannels{vivo};
// ExitAlways runs the exit action whatever state comes back, while ExitOnConfirm, as in
// kOppoHooks, needs state 0.
constexpr std::array kVivoHooks{
    Hook{kPay, Slot::Pay, Map::Pass, "SDKPay.Callback->state=", ",message"},
    Hook{kExit, Slot::Exit, Map::ExitAlways, "_PkgExit.Callback->state=", ",message"}};
// Amount, signature and order number belong to one vivo order, so they have to come from the same
// fetch. The fifth place is the store's order number and the sixth the game's own. With no
// testAmount, a test build leaves the order's amount as it is.
constexpr std::array<Element, 6> kVivoPay{
    {{Title}, {Description}, {VivoAmount}, {VivoSignature}, {VivoOrderId}, {OrderId}}};
constexpr std::array kVivoCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kVivoPay,
             .slot = Slot::Pay,
             .keep = Keep::AfterBuild,
             .failurePrefix = "vivo Pay ex -> "},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .slot = Slot::Exit}};
constexpr ChannelSpec kVivo{.className = "AndroidPaymentVivo",
                            .prefix = kPkgName,
                            .channels = kVivoChannels,
                            .hooks = kVivoHooks,
                            .calls = kVivoCalls};

// ---- Anzhi: its payment answer is a record that holds the game's order id.
constexpr std::array kAnzhiChannels{anzhi};
// AnzhiOrder stops every payment state but 0. For state 0 it reads the message as a record and
// hands on its cpOrderId in place of the whole message.
constexpr std::array kAnzhiHooks{
    Hook{kLogin, Slot::Login, Map::Pass, "", "", false},
    Hook{kPay, Slot::Pay, Map::AnzhiOrder, "SDKPay.Callback->state:", ",message:"}};
constexpr std::array<Element, 6> kAnzhiPay{
    {{OrderId}, {FenNumber}, {ProductId}, {Description}, {Text, ""}, {Text, ""}}};
// Both calls swallow their failures, so a failurePrefix would have no use. EvenNull lets a payment
// without a callback clear the stored one, so that its answer cannot reach an earlier caller.
constexpr std::array kAnzhiCalls{CallSpec{.name = kLogin,
                                          .op = "login",
                                          .synchronous = true,
                                          .slot = Slot::Login,
                                          .keep = Keep::EvenNull,
                                          .guard = Guard::Swallowed},
                                 CallSpec{.name = kPay,
                                          .op = "pay",
                                          .elements = kAnzhiPay,
                                          .slot = Slot::Pay,
                                          .keep = Keep::EvenNull,
                                          .guard = Guard::Swallowed,
                                          .logFirst = "j.toString : "}};
constexpr ChannelSpec kAnzhi{.className = "AndroidPaymentAnzhi",
                             .prefix = kPkgName,
                             .channels = kAnzhiChannels,
                             .hooks = kAnzhiHooks,
                             .calls = kAnzhiCalls,
                             .registration = Guard::Swallowed};

// ======== The store and platform plugins of older builds, which no channel value names.

constexpr std::string_view kOldPay = "SDKPay.Callback->state:";
// Together with kOldPay it makes log lines such as "SDKPay.Callback->state:0,message:ok". Several
// specs below share both texts, so a change shows in the logs of all of them, but no answer is
// matched by them.
constexpr std::string_view kOldSeparator = ",message:";
// The unit is that of the element it replaces: 1 fen in kHtcCalls and kYoukuCalls, 1 yuan in
// kMzwCalls and kPywCalls, and 1 jiao, a tenth of a yuan, in kYybCalls.
constexpr Element kOneTest{Text, "1"};
// For prices sent as a number: 1 yuan in kIqiyiCalls, whose element is WholeYuanNumber, but 1 fen
// in kWdjCalls, whose element is FenNumber.
constexpr Element kOneNumberTest{Number, "", 1};

// ---- Htc: its exit answers are heard by nobody.
constexpr std::array kHtcHooks{Hook{kLogin, Slot::Login, Map::Pass, "", "", false},
                               Hook{kPay, Slot::Pay, Map::Pass, "SDKPay.Callback->state=", ",msg="},
                               Hook{kExit, Slot::None, Map::Ignore}};
// PayPointText sends the index itself, so pay point 2 goes as "2" and no code table is needed. The
// price is fen as text.
constexpr std::array<Element, 6> kHtcPay{
    {{FenText}, {OrderId}, {Description}, {PayPointText}, {Title}, {ProductId}}};
// doSdkQuit is the game's name for the call and "exit" the store's op. Its callback goes into
// Slot::Other, so it replaces neither the login's nor the payment's.
constexpr std::array kHtcCalls{CallSpec{.name = kLogin,
                                        .op = "login",
                                        .synchronous = true,
                                        .slot = Slot::Login,
                                        .keep = Keep::EvenNull,
                                        .failurePrefix = "login-e.Message:"},
                               CallSpec{.name = kPay,
                                        .op = "pay",
                                        .elements = kHtcPay,
                                        .testAmount = &kOneTest,
                                        .slot = Slot::Pay,
                                        .keep = Keep::AfterBuild,
                                        .failurePrefix = "pay-e.Message:"},
                               CallSpec{.name = "doSdkQuit",
                                        .op = "exit",
                                        .slot = Slot::Other,
                                        .keep = Keep::EvenNull,
                                        .failurePrefix = "doSdkQuit-e.Message:"}};
// With no channels given, the span is empty: SpecFor passes over the spec, and only SpecNamed
// finds it. The same holds for the specs from here to the end. The prefix is an invoker path of
// its own, to which a full stop and the op are added.
constexpr ChannelSpec kHtc{.className = "AndroidPaymentHtcPlugin",
                           .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerHtcPayment",
                           .hooks = kHtcHooks,
                           .calls = kHtcCalls,
                           .registration = Guard::Logged,
                           .registrationPrefix = "initialize-e.Message:"};

// ---- Iqiyi
constexpr std::array kIqiyiHooks{Hook{kPay, Slot::Pay, Map::Pass, kOldPay, kOldSeparator}};
// Whole yuan as a number: 600 fen go as 6, and 1999 fen as 19.
constexpr std::array<Element, 3> kIqiyiPay{{{WholeYuanNumber}, {OrderId}, {ProductId}}};
constexpr std::array kIqiyiCalls{CallSpec{.name = kPay,
                                          .op = "pay",
                                          .elements = kIqiyiPay,
                                          .testAmount = &kOneNumberTest,
                                          .slot = Slot::Pay,
                                          .failurePrefix = "pay ex -"}};
constexpr ChannelSpec kIqiyi{.className = "AndroidPaymentIqiyiPlugin",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerIqiyiPayment",
                             .hooks = kIqiyiHooks,
                             .calls = kIqiyiCalls,
                             .registration = Guard::Logged,
                             .registrationPrefix = "iqiyi initialize is failed,the exception is "};

// ---- Jinli: one object; its quit answer is meant for a callback that nothing stores.
constexpr std::array kJinliHooks{Hook{"sdk_Pay", Slot::Pay, Map::Pass, kOldPay, kOldSeparator},
                                 Hook{"doQuit", Slot::None, Map::Pass, "", "", false}};
// The list holds one object, so the keys and not the places tell the values apart, and a new
// element needs a key. payType is the argument that the caller passes with the call, sent as a
// number.
constexpr std::array<Element, 6> kJinliPay{{{OrderId, "", 0, "orderId"},
                                            {Description, "", 0, "productDescription"},
                                            {DecimalYuanText, "", 0, "price"},
                                            {SocketUserId, "", 0, "uid"},
                                            {ArgumentNumber, "", 0, "payType"},
                                            {ProductId, "", 0, "productId"}}};
// The game's name is kPay, but the op is sdk_Pay, the word that the hook is registered under.
// oneObject packs the six elements into a single object. Quit keeps no callback.
constexpr std::array kJinliCalls{CallSpec{.name = kPay,
                                          .op = "sdk_Pay",
                                          .elements = kJinliPay,
                                          .oneObject = true,
                                          .testAmount = &kCentTest,
                                          .slot = Slot::Pay,
                                          .keep = Keep::AfterBuild,
                                          .failurePrefix = "Jinli Pay ex -> "},
                                 CallSpec{.name = "quit", .op = "doQuit"}};
constexpr ChannelSpec kJinli{.className = "AndroidPaymentJinli",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerJinliPayment",
                             .hooks = kJinliHooks,
                             .calls = kJinliCalls};

// ---- KuGou: an exit, and no payment.
constexpr std::array kKuGouHooks{Hook{kExit, Slot::Exit, Map::Pass, "", "", false}};
// The exit hook is Map::Pass, so the state goes on as it came and the callback has to judge it,
// unlike with ExitOnConfirm. EvenNull lets an exit without a callback empty the slot.
constexpr std::array kKuGouCalls{CallSpec{.name = kExit,
                                          .op = "exit",
                                          .slot = Slot::Exit,
                                          .keep = Keep::EvenNull,
                                          .failurePrefix = "KuGou Exit ex: "}};
constexpr ChannelSpec kKuGou{.className = "AndroidPaymentKuGouPlugin",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerKuGouPayment",
                             .hooks = kKuGouHooks,
                             .calls = kKuGouCalls,
                             .registration = Guard::Swallowed};

// ---- Kupai: a product code, and no amount.
constexpr Codes kKupaiCodes{"fish_29yuan",  "fish_128yuan",  "fish_6yuan",   "fish_60yuan",  "fish_328yuan",
                            "fish_558yuan", "fish_chaoji",   "fish_zuanshi", "fish_tuhaoli", "fish_chaozhi",
                            "fish_tiyan",   "fish_tenglong", "fish_teshu",   "fish_xinshou"};
constexpr std::array kKupaiHooks{Hook{kPay, Slot::Pay, Map::Pass, kOldPay, kOldSeparator}};
// The code names the purchase and no price goes along, so there is no test amount. Since kKupai
// gives the same table for both kinds of build, a test build sends the same list.
constexpr std::array<Element, 3> kCodeOrderProduct{{{PayCode}, {OrderId}, {ProductId}}};
// A failed exit reaches the caller, while a failed payment is only logged. The long prefix spells
// out the invoker's path and the op, so the warning shows which call it was.
constexpr std::array kKupaiCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kCodeOrderProduct,
             .slot = Slot::Pay,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerkupaiPayment.pay-"},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .guard = Guard::None}};
// The table is given twice because PayCode reads testPayCodes in a test build, which would be
// empty if left out. The specs below that have codes do the same.
constexpr ChannelSpec kKupai{.className = "AndroidPaymentKupaiPlugin",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerkupaiPayment",
                             .hooks = kKupaiHooks,
                             .calls = kKupaiCalls,
                             .registration = Guard::Logged,
                             .registrationPrefix = "initialize-",
                             .payCodes = kKupaiCodes,
                             .testPayCodes = kKupaiCodes};

// ---- Lenovo
constexpr Codes kLenovoCodes{"9", "5", "2", "4", "6", "7", "15", "11", "13", "14", "19", "18", "16", "17"};
constexpr std::array kLenovoHooks{Hook{kPay, Slot::Pay, Map::Pass, "SDKPay.Callback->state=", ",message"},
                                  Hook{kExit, Slot::Exit, Map::Pass, "_Exit.Callback->state=", ",message"}};
// Code and price travel together. In a test build the price becomes "0.01" while the code stays
// the same. The table goes by pay point and not by code: pay point 0 sends "9", and pay point 2
// sends "2".
constexpr std::array<Element, 5> kLenovoPay{
    {{OrderId}, {ProductId}, {PayCode}, {WholeYuanText}, {PlayerIdText}}};
// popWindow has no elements and no callback, and no hook answers it. Pay keeps the old callback if
// its list cannot be built; exit replaces its own in any case, also by an empty one.
constexpr std::array kLenovoCalls{CallSpec{.name = "popWindow", .op = "popWindow", .synchronous = true},
                                  CallSpec{.name = kPay,
                                           .op = "pay",
                                           .elements = kLenovoPay,
                                           .testAmount = &kCentTest,
                                           .slot = Slot::Pay,
                                           .keep = Keep::AfterBuild,
                                           .failurePrefix = "Lenovo Pay ex -> "},
                                  CallSpec{.name = kExit,
                                           .op = "exit",
                                           .slot = Slot::Exit,
                                           .keep = Keep::EvenNull,
                                           .failurePrefix = "exit ---"}};
constexpr ChannelSpec kLenovo{.className = "AndroidPaymentLenovo",
                              .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerLenovoPayment",
                              .hooks = kLenovoHooks,
                              .calls = kLenovoCalls,
                              .payCodes = kLenovoCodes,
                              .testPayCodes = kLenovoCodes};

// ---- Ltbl
constexpr std::array kLtblHooks{Hook{kLogin, Slot::Login, Map::Pass, "login=>state:", kOldSeparator},
                                Hook{kPay, Slot::Pay, Map::Pass, "pay=>state:", kOldSeparator},
                                Hook{kExit, Slot::Exit, Map::Pass, "exit=>state:", kOldSeparator}};
// The fifth element is the same fixed text that kLtblZone sends, so a change has to be made in
// both, or the store is told two different zones. The price is decimal yuan.
constexpr std::array<Element, 6> kLtblPay{
    {{OrderId}, {ProductId}, {Description}, {DecimalYuanText}, {Text, "Zarnfin1区"}, {PlayerName}}};
constexpr std::array<Element, 2> kLtblZone{{{Text, "Zarnfin1区"}, {PlayerName}}};
// Pay is the one call here that is not synchronous. submitZoneInfo has no slot and kLtblHooks no
// path for it, so no answer to it comes back through a hook.
constexpr std::array kLtblCalls{CallSpec{.name = kLogin,
                                         .op = "login",
                                         .synchronous = true,
                                         .slot = Slot::Login,
                                         .failurePrefix = "login-e.Message:"},
                                CallSpec{.name = kPay,
                                         .op = "pay",
                                         .elements = kLtblPay,
                                         .testAmount = &kCentTest,
                                         .slot = Slot::Pay,
                                         .failurePrefix = "pay-e.Message:"},
                                CallSpec{.name = kExit,
                                         .op = "exit",
                                         .synchronous = true,
                                         .slot = Slot::Exit,
                                         .failurePrefix = "exit-e.Message:"},
                                CallSpec{.name = "submitZoneInfo",
                                         .op = "submitZoneInfo",
                                         .synchronous = true,
                                         .elements = kLtblZone,
                                         .failurePrefix = "submitZoneInfo-e.Message:"}};
constexpr ChannelSpec kLtbl{.className = "AndroidPaymentLtblPlugin",
                            .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerLtblPayment",
                            .hooks = kLtblHooks,
                            .calls = kLtblCalls,
                            .registration = Guard::Swallowed};

// ---- Mzw
constexpr std::array kMzwHooks{Hook{kLogin, Slot::Login, Map::Pass, "login:state=", ",message="},
                               Hook{kPay, Slot::Pay, Map::Pass, "pay:state=", ",message="}};
constexpr std::array<Element, 5> kMzwPay{
    {{OrderId}, {ProductId}, {DecimalYuanText}, {Description}, {Description}}};
// Argument is the text that the caller passes with the call, so this list takes nothing from an
// order or from the player.
constexpr std::array<Element, 1> kGiftBagCode{{{Argument}}};
// The test amount "1" means 1 yuan here, as it replaces DecimalYuanText. Exit and exchangeGiftBag
// keep no callback, and kMzwHooks has no path for either.
constexpr std::array kMzwCalls{
    CallSpec{.name = kLogin,
             .op = "login",
             .synchronous = true,
             .slot = Slot::Login,
             .failurePrefix = "login-e.Message:"},
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kMzwPay,
             .testAmount = &kOneTest,
             .slot = Slot::Pay,
             .failurePrefix = "pay-e.Message:"},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .failurePrefix = "exit-e.Message:"},
    CallSpec{.name = "exchangeGiftBag",
             .op = "exchangeGiftBag",
             .elements = kGiftBagCode,
             .failurePrefix = "ExchangeGiftBag-e.Message:",
             .logFirst = "giftBagCode:"}};
constexpr ChannelSpec kMzw{.className = "AndroidPaymentMzwPlugin",
                           .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerMzwPayment",
                           .hooks = kMzwHooks,
                           .calls = kMzwCalls,
                           .registration = Guard::Logged,
                           .registrationPrefix = "initialize-e.Message:"};

// ---- NineGame: a pay code of its own, and no amount.
constexpr std::array<std::string_view, 10> kNineGameCodes{
    "253f1801e51985225125081137526d68", "f4133ab0842e6396d9e668c9bb8107f8",
    "44f2dbf466ac005a4d9de4a42e720053", "985897ef6d38909af8e768a380d12c9d",
    "b5423f1b7e6898b9d85d3ae757123d45", "69f9a7cdc11d0cb5c15e0256f5e16732",
    "4482e2709c5235ef4cd809baf7d97a44", "",
    "adf9d42b8b2036e6b694a658f16b9f9e", ""};
constexpr std::array kNineGameHooks{Hook{kPay, Slot::Pay, Map::Pass, kOldPay, kOldSeparator}};
// The code names the purchase and no price goes along, so there is no testAmount. kNineGame gives
// one table for both kinds of build, so a test build sends the same code.
constexpr std::array<Element, 4> kNineGamePay{{{Text, "Zarnfin"}, {PayCode}, {OrderId}, {ProductId}}};
// logFirst is written before the call. Exit has Guard::None, so a failure there reaches the
// caller, with the line already in the log.
constexpr std::array kNineGameCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kNineGamePay,
             .slot = Slot::Pay,
             .failurePrefix = "nineGame pay ex: ",
             .logFirst = "nineGame->appName:Zarnfin"},
    CallSpec{.name = kExit, .op = "exit", .guard = Guard::None, .logFirst = "nineGame->exit"}};
constexpr ChannelSpec kNineGame{.className = "AndroidPaymentNineGamePlugin",
                                .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerNineGamePayment",
                                .hooks = kNineGameHooks,
                                .calls = kNineGameCalls,
                                .registration = Guard::Swallowed,
                                .payCodes = kNineGameCodes,
                                .testPayCodes = kNineGameCodes};

// ---- Pyw
constexpr std::array kPywHooks{Hook{kLogin, Slot::Login, Map::Pass, "", "", false},
                               Hook{kPay, Slot::Pay, Map::Pass, "pay:state=", ",message="},
                               Hook{kExit, Slot::Exit, Map::Pass, "exit:state=", ",message="}};
constexpr std::array<Element, 4> kPywPay{{{WholeYuanText}, {OrderId}, {ProductId}, {Description}}};
// Pay leaves an earlier payment's callback in place if its list cannot be built. Login and exit
// have no elements to build; they take a callback at once and ignore a missing one.
constexpr std::array kPywCalls{CallSpec{.name = kLogin,
                                        .op = "login",
                                        .synchronous = true,
                                        .slot = Slot::Login,
                                        .failurePrefix = "login-e.Message:"},
                               CallSpec{.name = kPay,
                                        .op = "pay",
                                        .elements = kPywPay,
                                        .testAmount = &kOneTest,
                                        .slot = Slot::Pay,
                                        .keep = Keep::AfterBuild,
                                        .failurePrefix = "pay-e.Message:"},
                               CallSpec{.name = kExit,
                                        .op = "exit",
                                        .synchronous = true,
                                        .slot = Slot::Exit,
                                        .failurePrefix = "exit-e.Message:"}};
constexpr ChannelSpec kPyw{.className = "AndroidPaymentPywPlugin",
                           .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerPywPayment",
                           .hooks = kPywHooks,
                           .calls = kPywCalls,
                           .registration = Guard::Logged,
                           .registrationPrefix = "initialize-e.Message:"};

// ---- Samsung and Wexo: a pay code in fourth place; their exit does nothing, and its answers are ignored.
constexpr Codes kSamsungCodes{"4", "8", "6", "7", "9", "10", "2", "", "1", "3", "15", "14", "12", "13"};
// Read through the same PayCode element as kSamsungCodes, but with other values: pay point 1 is
// "12" here and "8" there.
constexpr Codes kWexoCodes{"2", "12", "1", "11", "13", "14", "", "", "7", "", "", "15", "", "16"};
// Shared by kSamsung and kWexo, neither of which has an exit call. The exit path is still
// registered, and Map::Ignore drops what arrives on it.
constexpr std::array kSamsungHooks{Hook{kPay, Slot::Pay, Map::Pass, "SDKPay.Callback->state=", ",message"},
                                   Hook{kExit, Slot::None, Map::Ignore}};
// kSamsungCalls and kWexoCalls both send this list. PayCode takes its value from the table of the
// spec that runs, so one array serves both stores. The price is whole yuan, the remainder dropped.
constexpr std::array<Element, 5> kSamsungPay{
    {{PlayerIdText}, {OrderId}, {ProductId}, {PayCode}, {WholeYuanText}}};
constexpr std::array kSamsungCalls{CallSpec{.name = kPay,
                                            .op = "pay",
                                            .elements = kSamsungPay,
                                            .testAmount = &kCentTest,
                                            .slot = Slot::Pay,
                                            .failurePrefix = "Samsung Pay ex -> "}};
// Differs from kSamsungCalls only in having no failurePrefix, so a failure is logged by its
// message alone.
constexpr std::array kWexoCalls{CallSpec{
    .name = kPay, .op = "pay", .elements = kSamsungPay, .testAmount = &kCentTest, .slot = Slot::Pay}};
constexpr ChannelSpec kSamsung{.className = "AndroidPaymentSamsung",
                               .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerSamsungPayment",
                               .hooks = kSamsungHooks,
                               .calls = kSamsungCalls,
                               .payCodes = kSamsungCodes,
                               .testPayCodes = kSamsungCodes};
constexpr ChannelSpec kWexo{.className = "AndroidPaymentWexo",
                            .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerWexoPayment",
                            .hooks = kSamsungHooks,
                            .calls = kWexoCalls,
                            .payCodes = kWexoCodes,
                            .testPayCodes = kWexoCodes};

// ---- Wdj, the older build's own
constexpr std::array kWdjHooks{Hook{kLogin, Slot::Login, Map::Pass, "_Login.Callback->state:", kOldSeparator},
                               Hook{kPay, Slot::Pay, Map::Pass, kOldPay, kOldSeparator}};
constexpr std::array<Element, 4> kWdjPay{{{Description}, {FenNumber}, {OrderId}, {ProductId}}};
// A failed login reaches the caller, while a failed payment is logged. A login without a callback
// empties its slot, but a payment without one leaves the earlier callback stored.
constexpr std::array kWdjCalls{CallSpec{.name = kLogin,
                                        .op = "login",
                                        .synchronous = true,
                                        .slot = Slot::Login,
                                        .keep = Keep::EvenNull,
                                        .guard = Guard::None},
                               CallSpec{.name = kPay,
                                        .op = "pay",
                                        .elements = kWdjPay,
                                        .testAmount = &kOneNumberTest,
                                        .slot = Slot::Pay,
                                        .failurePrefix = "Wdj Pay ex -> "}};
// No channels here, although PayType_Online has a wdj: that value belongs to kUc. Listing it here
// too would not change SpecFor, because kUc stands earlier in kSpecs.
constexpr ChannelSpec kWdj{.className = "AndroidPaymentWdj",
                           .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerWdjPayment",
                           .hooks = kWdjHooks,
                           .calls = kWdjCalls};

// ---- YingYongBao: one object, the price in jiao.
constexpr std::array kYybHooks{
    Hook{"doSdkPay", Slot::Pay, Map::Pass, "SDKPay.Callback->(state=", ",message"}};
// Ten jiao make a yuan, and the remainder is dropped: 600 fen go as "60" and 1999 fen as "199".
// The keys become the member names of the one object.
constexpr std::array<Element, 4> kYybPay{{{OrderId, "", 0, "orderId"},
                                          {JiaoText, "", 0, "price"},
                                          {ProductId, "", 0, "productId"},
                                          {Description, "", 0, "productDesc"}}};
// The op is doSdkPay, like the path of the hook, while the game calls it by kPay. A test build
// sends "1", a tenth of a yuan.
constexpr std::array kYybCalls{CallSpec{.name = kPay,
                                        .op = "doSdkPay",
                                        .elements = kYybPay,
                                        .oneObject = true,
                                        .testAmount = &kOneTest,
                                        .slot = Slot::Pay,
                                        .keep = Keep::AfterBuild}};
// The channel value yybb is not listed here or in another spec, so SpecFor(yybb) gives null.
constexpr ChannelSpec kYingYongBao{.className = "AndroidPaymentYingYongBaoPlugin",
                                   .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerYingYongBao",
                                   .hooks = kYybHooks,
                                   .calls = kYybCalls,
                                   .registration = Guard::Swallowed};

// ---- Yiqisan: a test build sends the real amount; its exit and type answers are ignored.
constexpr std::array kYiqisanHooks{
    Hook{kLogin, Slot::Login, Map::Pass, "", "", false}, Hook{kPay, Slot::Pay, Map::Pass, "", "", false},
    Hook{kExit, Slot::None, Map::Ignore}, Hook{"Type", Slot::None, Map::Ignore}};
constexpr std::array<Element, 7> kYiqisanPay{
    {{FenText}, {OrderId}, {PlayerIdText}, {PlayerName}, {ProductId}, {Title}, {Description}}};
// EvenNull on all three calls: each replaces its slot even by an empty callback, so none is left
// over from an earlier call. doSdkQuit sends the op "exit".
constexpr std::array kYiqisanCalls{
    CallSpec{.name = kLogin,
             .op = "login",
             .synchronous = true,
             .slot = Slot::Login,
             .keep = Keep::EvenNull,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokeryiqisanPayment.login-"},
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kYiqisanPay,
             .slot = Slot::Pay,
             .keep = Keep::EvenNull,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokeryiqisanPayment.pay-"},
    CallSpec{.name = "doSdkQuit",
             .op = "exit",
             .slot = Slot::Other,
             .keep = Keep::EvenNull,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokeryiqisanPayment.exit-"}};
constexpr ChannelSpec kYiqisan{.className = "AndroidPaymentYiqisanPlugin",
                               .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokeryiqisanPayment",
                               .hooks = kYiqisanHooks,
                               .calls = kYiqisanCalls,
                               .registration = Guard::Logged,
                               .registrationPrefix = "initialize-"};

// ---- Youku: its quit answers are ignored.
constexpr std::array kYoukuHooks{Hook{kPay, Slot::Pay, Map::Pass, "pay:state=", ",message="},
                                 Hook{"doSdkQuit", Slot::None, Map::Ignore}};
constexpr std::array<Element, 5> kYoukuPay{{{OrderId}, {FenText}, {Title}, {Description}, {ProductId}}};
// Name and op are both doSdkQuit here, unlike in kHtcCalls, whose doSdkQuit sends "exit". The test
// amount "1" is one fen, as it replaces FenText.
constexpr std::array kYoukuCalls{
    CallSpec{.name = kPay,
             .op = "pay",
             .elements = kYoukuPay,
             .testAmount = &kOneTest,
             .slot = Slot::Pay,
             .keep = Keep::EvenNull,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerYoukuPayment.pay-",
             .logFirst = "orderid:"},
    CallSpec{.name = "doSdkQuit",
             .op = "doSdkQuit",
             .slot = Slot::Other,
             .keep = Keep::EvenNull,
             .failurePrefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerYoukuPayment.doSdkQuit-"}};
constexpr ChannelSpec kYouku{.className = "AndroidPaymentYoukuPlugin",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerYoukuPayment",
                             .hooks = kYoukuHooks,
                             .calls = kYoukuCalls,
                             .registration = Guard::Logged,
                             .registrationPrefix = "initialize-"};

// ======== Operator billing: a pay code alone names the purchase.

constexpr std::string_view kAnswerState = "(state=";
// Goes with kAnswerState in hooks that set withPath: the log line is the answer's whole path, then
// "(state=", the state, this text and the message.
constexpr std::string_view kAnswerMessage = ",message";
// Shared by kCmCalls, kMmCalls, kTelecomCalls and kUnionCalls. The code comes from the table of
// the spec in use: pay point 0 is "015" for kCmBilling and "TOOL15" for kTelecom.
constexpr std::array<Element, 1> kCodeOnly{{{PayCode}}};
constexpr std::array<Element, 2> kCodeAndDescription{{{PayCode}, {Description}}};

// ---- CMBilling: its exit answer is the choice itself (Confirm 0, Cancel -1).
constexpr std::array<std::string_view, 11> kCmCodes{"015", "016", "027", "031", "024", "029",
                                                    "030", "035", "034", "032", "033"};
// sdk_Type answers go to Slot::Kind and Type answers to Slot::Other, so both queries can wait at
// once without taking each other's callback. The exit state passes unmapped, unlike in
// kTelecomHooks.
constexpr std::array kCmHooks{Hook{kPay, Slot::Pay, Map::Pass, kAnswerState, kAnswerMessage, true, true},
                              Hook{kExit, Slot::Exit, Map::Pass, kAnswerState, kAnswerMessage, true, true},
                              Hook{"sdk_Type", Slot::Kind, Map::Pass, "", "", false},
                              Hook{"Type", Slot::Other, Map::Pass, "type-msg:", "", false}};
// _GetPayType and _Type are the game's names; the ops sdk_Type and Type match the hooks. A failure
// in _Type reaches the caller, while one in _GetPayType is logged. Without a callback, _GetPayType
// empties its slot and _Type leaves its own as it is.
constexpr std::array kCmCalls{
    CallSpec{
        .name = kPay, .op = "pay", .elements = kCodeOnly, .slot = Slot::Pay, .failurePrefix = "pay ex -"},
    CallSpec{.name = kExit,
             .op = "exit",
             .slot = Slot::Exit,
             .keep = Keep::EvenNull,
             .failurePrefix = "exit ex -"},
    CallSpec{.name = "_GetPayType",
             .op = "sdk_Type",
             .synchronous = true,
             .slot = Slot::Kind,
             .keep = Keep::EvenNull},
    CallSpec{.name = "_Type", .op = "Type", .slot = Slot::Other, .guard = Guard::None}};
constexpr ChannelSpec kCmBilling{.className = "AndroidPaymentCmBillingPlugin",
                                 .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerCMBilling",
                                 .hooks = kCmHooks,
                                 .calls = kCmCalls,
                                 .registration = Guard::Logged,
                                 .registrationPrefix = "AndroidPaymentCmBillingPlugin.initialize ex -",
                                 .payCodes = kCmCodes,
                                 .testPayCodes = kCmCodes};

// ---- MmBilling: its success answer is a record, whose trade id goes on.
constexpr std::array<std::string_view, 11> kMmCodes{"30000897550319",
                                                    "30000897550320",
                                                    "30000897550328",
                                                    "30000897550332",
                                                    "",
                                                    "30000897550333",
                                                    "",
                                                    "30000897550336",
                                                    "",
                                                    "30000897550334",
                                                    "30000897550335"};
// For state 0 MmTrade reads the message as a record and hands on its tradeId. Other states go on
// with their message unchanged, so the callback still hears of a failure, which AnzhiOrder would
// stop.
constexpr std::array kMmHooks{Hook{kPay, Slot::Pay, Map::MmTrade, "", "", false}};
constexpr std::array kMmCalls{CallSpec{.name = kPay,
                                       .op = "pay",
                                       .elements = kCodeOnly,
                                       .slot = Slot::Pay,
                                       .keep = Keep::EvenNull,
                                       .failurePrefix = "mmpay ex: "}};
constexpr ChannelSpec kMmBilling{.className = "AndroidPaymentMmBillingPlugin",
                                 .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerMmBilling",
                                 .hooks = kMmHooks,
                                 .calls = kMmCalls,
                                 .registration = Guard::Logged,
                                 .registrationPrefix = "AndroidPaymentMmBillingPlugin.initialize ex -",
                                 .payCodes = kMmCodes,
                                 .testPayCodes = kMmCodes};

// ---- Telecom: known pay states go on and others as -1; an exit is Confirm (1) or Cancel (2).
constexpr std::array<std::string_view, 11> kTelecomCodes{
    "TOOL15", "TOOL16", "TOOL24", "TOOL26", "TOOL21", "TOOL27", "TOOL28", "TOOL31", "", "TOOL29", "TOOL30"};
// Exit state 1 stays 1 and any other becomes 2, so even 0 counts as Cancel. For pay, 0, -1, -2 and
// -3 pass, while 5 or -7 becomes -1, so the callback has just four values to deal with.
constexpr std::array kTelecomHooks{
    Hook{kExit, Slot::Exit, Map::ConfirmIsOne, kAnswerState, kAnswerMessage, true, true},
    Hook{kPay, Slot::Pay, Map::TelecomPay, kAnswerState, kAnswerMessage, true, true}};
constexpr std::array kTelecomCalls{
    CallSpec{
        .name = kPay, .op = "pay", .elements = kCodeOnly, .slot = Slot::Pay, .failurePrefix = "pay ex -"},
    CallSpec{.name = kExit,
             .op = "exit",
             .slot = Slot::Exit,
             .keep = Keep::EvenNull,
             .failurePrefix = "exit ex -"},
    CallSpec{.name = "moreGame", .op = "moreGame", .slot = Slot::Other, .keep = Keep::EvenNull}};
// Registration keeps the default Guard::None, so a failure reaches the caller, where kCmBilling
// and kMmBilling log it.
constexpr ChannelSpec kTelecom{.className = "AndroidPaymentTelecomPlugin",
                               .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerTelecomPayment",
                               .hooks = kTelecomHooks,
                               .calls = kTelecomCalls,
                               .payCodes = kTelecomCodes,
                               .testPayCodes = kTelecomCodes};

// ---- Union
constexpr std::array<std::string_view, 7> kUnionCodes{"018", "019", "027", "031", "024", "029", "030"};
// Gift-bag answers go to Slot::Other, so they cannot reach a payment's callback, nor a payment's
// answer theirs.
constexpr std::array kUnionHooks{
    Hook{kPay, Slot::Pay, Map::Pass, "Pay:state=", ",message="},
    Hook{"monthGiftBag", Slot::Other, Map::Pass, "_MonthGiftBag:state=", ",message="}};
// The name MonthGiftBag begins with a capital and the op monthGiftBag does not; the op is what
// matches the hook. The call has no elements, so no code from kUnionCodes goes with it.
constexpr std::array kUnionCalls{CallSpec{.name = kPay,
                                          .op = "pay",
                                          .elements = kCodeOnly,
                                          .slot = Slot::Pay,
                                          .keep = Keep::AfterBuild,
                                          .failurePrefix = "union pay ex -"},
                                 CallSpec{.name = "MonthGiftBag",
                                          .op = "monthGiftBag",
                                          .slot = Slot::Other,
                                          .failurePrefix = "union pay ex -"}};
// The seven codes cover the pay points 0 to 6, fewer than the eleven of kTelecom.
constexpr ChannelSpec kUnion{.className = "AndroidPaymentUnionPlugin",
                             .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerUnionPayment",
                             .hooks = kUnionHooks,
                             .calls = kUnionCalls,
                             .payCodes = kUnionCodes,
                             .testPayCodes = kUnionCodes};

// ---- HaoMeng: the only one of them that is told a description.
constexpr std::array<std::string_view, 4> kHaoMengCodes{"TOOL15", "TOOL16", "TOOL17", "TOOL10"};
// Exit states are mapped as in kTelecomHooks, but pay states pass unmapped, so the callback may
// see values other than those four.
constexpr std::array kHaoMengHooks{
    Hook{kExit, Slot::Exit, Map::ConfirmIsOne, kAnswerState, kAnswerMessage, true, true},
    Hook{kPay, Slot::Pay, Map::Pass, kAnswerState, kAnswerMessage, true, true}};
constexpr std::array kHaoMengCalls{CallSpec{.name = kPay,
                                            .op = "pay",
                                            .elements = kCodeAndDescription,
                                            .slot = Slot::Pay,
                                            .keep = Keep::AfterBuild,
                                            .failurePrefix = "pay ex -"},
                                   CallSpec{.name = kExit,
                                            .op = "exit",
                                            .slot = Slot::Exit,
                                            .keep = Keep::EvenNull,
                                            .failurePrefix = "exit ex -"}};
constexpr ChannelSpec kHaoMeng{.className = "AndroidPaymentHaoMengPlugin",
                               .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerHaoMengPayment",
                               .hooks = kHaoMengHooks,
                               .calls = kHaoMengCalls,
                               .payCodes = kHaoMengCodes,
                               .testPayCodes = kHaoMengCodes};

// ---- The signed Meizu plugin: its payment is code (SignedMeizuPlugin); its other calls are plain.
constexpr std::array kSignedMeizuHooks{
    Hook{kLogin, Slot::Login, Map::Pass, "SDKLogin.Callback->state:", kOldSeparator},
    Hook{kPay, Slot::Pay, Map::ZeroOnly, kOldPay, kOldSeparator}};
// No entry is named kPay, yet kSignedMeizuHooks has a pay path, where ZeroOnly lets just state 0
// through: a payment's callback hears nothing of other states. The calls here all have
// Guard::None, so their failures reach the caller.
constexpr std::array kSignedMeizuCalls{
    CallSpec{.name = kLogin,
             .op = "login",
             .synchronous = true,
             .slot = Slot::Login,
             .keep = Keep::EvenNull,
             .guard = Guard::None},
    CallSpec{.name = kExit, .op = "exit", .synchronous = true, .guard = Guard::None},
    CallSpec{.name = "showBannerAd", .op = "showBannerAd", .guard = Guard::None},
    CallSpec{.name = "showInterstitialAd", .op = "showInterstitialAd", .guard = Guard::None}};
// SpecNamed compares whole names, so a lookup has to use this very spelling; "AndroidPaymentMeiZu"
// finds kMeiZu instead.
constexpr ChannelSpec kSignedMeizu{.className = "AndroidPaymenyMeizu",
                                   .prefix = "com.kz.fishing.android.allv3.invoke.MethodInvokerMZPayment",
                                   .hooks = kSignedMeizuHooks,
                                   .calls = kSignedMeizuCalls};

// The size is written out, so a new spec needs its entry here and a higher number. Too many
// entries do not compile; too few leave null pointers at the end, which SpecFor and SpecNamed
// would follow. If two specs claim one channel value, the earlier wins.
constexpr std::array<const ChannelSpec*, 33> kSpecs{
    &kBaidu,     &kQihoo,   &kOppo,   &kMi,          &kSsjj,       &kHuawei,   &kUc,
    &kFsk,       &kMeiZu,   &kVivo,   &kAnzhi,       &kHtc,        &kIqiyi,    &kJinli,
    &kKuGou,     &kKupai,   &kLenovo, &kLtbl,        &kMzw,        &kNineGame, &kPyw,
    &kSamsung,   &kWexo,    &kWdj,    &kYingYongBao, &kYiqisan,    &kYouku,    &kCmBilling,
    &kMmBilling, &kTelecom, &kUnion,  &kHaoMeng,     &kSignedMeizu};

}  // namespace

// The span views the constant array and copies nothing, so it and the pointers in it stay valid
// for the whole run.
std::span<const ChannelSpec* const> AllSpecs() {
    return kSpecs;
}

// uc and wdj both give kUc. The values nil, yybb, ios, tavor, rudo_raradaze and max are in no spec
// and give null, so a caller has to test the result before using it.
const ChannelSpec* SpecFor(PayType_Online channel) {
    for (const ChannelSpec* spec : kSpecs) {
        // A dormant spec has an empty span, so this loop does not run for it and it cannot be
        // returned.
        for (const PayType_Online served : spec->channels) {
            if (served == channel) return spec;
        }
    }
    return nullptr;
}

// The comparison is exact and minds upper and lower case. It covers the dormant specs too, so it
// finds those that SpecFor cannot. An unknown name gives null.
const ChannelSpec* SpecNamed(std::string_view className) {
    for (const ChannelSpec* spec : kSpecs) {
        if (spec->className == className) return spec;
    }
    return nullptr;
}

}  // namespace nv::channels
