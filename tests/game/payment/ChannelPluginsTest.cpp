// Every store's plugin driven through a scripted bridge: what each call sends, in which money form and with
// which code, and what each answer reaches.

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/PayAttr.h"
#include "game/payment/Vivo.h"
#include "game/payment/channels/StoreLogins.h"
#include "game/payment/channels/StorePlugins.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/PluginsManager.h"
#include "game/shell/resources/BetaMode.h"
#include "support/Frames.h"

namespace nv {
namespace {

using channels::SpecNamed;

// The store's side of the phone: keeps what it was sent, and answers only when told.
class ScriptedPhone : public Phone {
public:
    // The path names the store's method, and the parameters are the JSON text of its argument
    // list, empty if the call had none.
    struct Sent {
        std::string path;
        std::string parameters;
    };

    // Records invoke and invokeAsync alone, so other traffic over the bridge does not shift what a
    // test finds at the back of the list. Only invoke gives a text back; the real answers come
    // later through the fixture's Answer.
    JsonValue Call(std::string_view method, const JsonValue& arguments) override {
        if (method == "invoke" || method == "invokeAsync")
            sent.push_back({arguments.at(0), arguments.size() > 1 ? arguments.at(1).get<std::string>() : ""});
        return method == "invoke" ? JsonValue("") : JsonValue();
    }
    std::string DeviceId() override { return "scripted"; }
    Reachability InternetReachability() override { return Reachability::ViaLocalNetwork; }
    void OpenUrl(const std::string&) override {}

    std::vector<Sent> sent;
};

// Collects the answers in the order they come. The callback holds a pointer to this object, so a
// Heard has to stay in place for as long as a plugin may still call it.
struct Heard {
    std::vector<std::pair<int, std::string>> answers;
    ChannelPlugin::Answer Callback() {
        return [this](int state, const std::string& message) { answers.emplace_back(state, message); };
    }
};

class ChannelPlugins : public testing::Test {
protected:
    // The members exist by the time this body runs, so the phone is complete when the bridge gets
    // its address.
    ChannelPlugins() {
        Bridge::Connect(&phone);
        bridge.PreInit("boot");
    }
    // Bridge and BetaMode keep their state outside the fixture. The phone is disconnected here
    // because it is about to be destroyed, and the beta flag is put back so that the next test
    // starts as a live build.
    ~ChannelPlugins() override {
        Bridge::Connect(nullptr);
        BetaMode::IsBeta = false;
    }

    // Builds a plugin by its class name over the fixture's bridge, so that its calls land in
    // phone.sent. This also reaches stores that no channel value makes. Some plugins send a call
    // while they are made, so a test that counts calls has to take its count first.
    std::unique_ptr<channels::TablePlugin> Make(std::string_view className) {
        const channels::ChannelSpec* spec = SpecNamed(className);
        EXPECT_TRUE(spec) << className;
        return channels::MakePlugin(*spec, bridge);
    }

    // The price is in fen, a hundredth of a yuan: 600 is 6 yuan. The index picks the product's
    // code in the stores that have a code table.
    static PayAttr Attempt(int fen, int index = 2) {
        PayAttr attr;
        attr.strOrderId = "G1";
        attr.strProductId = "P";
        attr.price = fen;
        attr.amount = 1;
        attr.productTitle = "购买";
        attr.productDescription = "D";
        attr.index = index;
        return attr;
    }

    // The list that the last payment sent, or null if it sent none.
    JsonValue LastPayment(channels::TablePlugin& plugin, const PayAttr& attr) {
        // Compared with the count after Pay, because a payment without a code sends nothing; the
        // back of the list would then be an older call, such as a login.
        const std::size_t before = phone.sent.size();
        plugin.Pay(attr, {});
        if (phone.sent.size() == before) return nullptr;
        return ParseJson(phone.sent.back().parameters);
    }

    // Takes the way of a real answer: one JSON text into the bridge, which finds the stored
    // callback by the path in "method".
    void Answer(const std::string& path, int state, const std::string& message) {
        bridge.onResponse(PrintJson(JsonValue{{"method", path}, {"state", state}, {"message", message}}));
    }

    // Made first and destroyed last, so the save is there for as long as the phone and the bridge
    // are.
    TestPlayer player{PreparedSave::Named("returning")};
    ScriptedPhone phone;
    AndroidPluginSdk bridge;
};

// Where each store keeps the amount, and what 600, 650 and 1999 fen become there.
struct MoneyCase {
    const char* className;
    // Points into the argument list: "/1" is its second entry, and "/0/price" the price member of
    // an object in first place.
    JsonValue::json_pointer where;
    // Text and number are told apart, so "600" does not match 600. A table that checks 600 alone
    // leaves the other two null.
    JsonValue at600, at650, at1999;
};

// The three amounts tell the forms apart. 1999 fen becomes "19.99" in yuan, "19" in whole yuan,
// which shows that the rest is cut and not rounded to 20, "1999" in fen and "199" in tenths of a
// yuan. 650 shows that the decimal form drops its last zero: "6.5", not "6.50".
TEST_F(ChannelPlugins, EachStoreSendsThePriceInItsOwnForm) {
    const MoneyCase cases[] = {
        {"AndroidPaymentBaiduPlugin", "/1"_json_pointer, "6", "6.5", "19.99"},
        {"AndroidPaymentUcPlugin", "/1"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentMeiZu", "/1"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentQiHooPlugin", "/10"_json_pointer, "600", "650", "1999"},
        {"AndroidPaymentFskPlugin", "/2"_json_pointer, "600", "650", "1999"},
        {"AndroidPaymentOppoPlugin", "/0"_json_pointer, 600, 650, 1999},
        {"AndroidPaymentssjjPlugin", "/0"_json_pointer, 600, 650, 1999},
        {"AndroidPaymentHuawei", "/0"_json_pointer, 600, 650, 1999},
        {"AndroidPaymentAnzhi", "/1"_json_pointer, 600, 650, 1999},
        {"AndroidPaymentIqiyiPlugin", "/0"_json_pointer, 6, 6, 19},
        {"AndroidPaymentLenovo", "/3"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentPywPlugin", "/0"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentSamsung", "/4"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentWexo", "/4"_json_pointer, "6", "6", "19"},
        {"AndroidPaymentLtblPlugin", "/3"_json_pointer, "6", "6.5", "19.99"},
        {"AndroidPaymentMzwPlugin", "/2"_json_pointer, "6", "6.5", "19.99"},
        {"AndroidPaymentHtcPlugin", "/0"_json_pointer, "600", "650", "1999"},
        {"AndroidPaymentYiqisanPlugin", "/0"_json_pointer, "600", "650", "1999"},
        {"AndroidPaymentYoukuPlugin", "/1"_json_pointer, "600", "650", "1999"},
        {"AndroidPaymentWdj", "/1"_json_pointer, 600, 650, 1999},
        {"AndroidPaymentYingYongBaoPlugin", "/0/price"_json_pointer, "60", "65", "199"},
    };
    for (const MoneyCase& money : cases) {
        SCOPED_TRACE(money.className);
        const auto plugin = Make(money.className);
        // One plugin makes all three payments, so an amount left over from the one before would
        // show up here.
        EXPECT_EQ(LastPayment(*plugin, Attempt(600)).at(money.where), money.at600);
        EXPECT_EQ(LastPayment(*plugin, Attempt(650)).at(money.where), money.at650);
        EXPECT_EQ(LastPayment(*plugin, Attempt(1999)).at(money.where), money.at1999);
    }
}

TEST_F(ChannelPlugins, ATestBuildSendsTheTestAmountsAndCodes) {
    // Set before any plugin is made, so it holds for both the making and the paying.
    BetaMode::IsBeta = true;
    // Most of these stores send a small fixed amount in place of the 600 fen, in the type and unit
    // each of them expects. MeiZu, Anzhi and Yiqisan send the true price in a test build too: "6",
    // 600 and "600".
    const MoneyCase cases[] = {
        {"AndroidPaymentBaiduPlugin", "/1"_json_pointer, "0.1"},
        {"AndroidPaymentQiHooPlugin", "/10"_json_pointer, "1"},
        {"AndroidPaymentOppoPlugin", "/0"_json_pointer, 1},
        {"AndroidPaymentHuawei", "/0"_json_pointer, 1},
        {"AndroidPaymentssjjPlugin", "/0"_json_pointer, 100},
        {"AndroidPaymentUcPlugin", "/1"_json_pointer, "0.01"},
        {"AndroidPaymentFskPlugin", "/2"_json_pointer, "100"},
        {"AndroidPaymentMeiZu", "/1"_json_pointer, "6"},
        {"AndroidPaymentAnzhi", "/1"_json_pointer, 600},
        {"AndroidPaymentHtcPlugin", "/0"_json_pointer, "1"},
        {"AndroidPaymentIqiyiPlugin", "/0"_json_pointer, 1},
        {"AndroidPaymentWdj", "/1"_json_pointer, 1},
        {"AndroidPaymentJinli", "/0/price"_json_pointer, "0.01"},
        {"AndroidPaymentLenovo", "/3"_json_pointer, "0.01"},
        {"AndroidPaymentYiqisanPlugin", "/0"_json_pointer, "600"},
        {"AndroidPaymentYingYongBaoPlugin", "/0/price"_json_pointer, "1"},
    };
    for (const MoneyCase& money : cases) {
        SCOPED_TRACE(money.className);
        if (std::string_view(money.className) == "AndroidPaymentJinli") continue;  // needs the socket channel
        EXPECT_EQ(LastPayment(*Make(money.className), Attempt(600)).at(money.where), money.at600);
    }
    // The product code changes as well: index 9 is "43226" here and "43180" in a live build.
    EXPECT_EQ(LastPayment(*Make("AndroidPaymentBaiduPlugin"), Attempt(600, 9)).at(0), "43226");
}

TEST_F(ChannelPlugins, CodeTablesAnswerAtTheirEndsAndSendNothingBeyond) {
    // An empty code differs from no code. Samsung at index 7 and MmBilling at 4 still send their
    // payment with "" in the code's place, while Baidu at 12, past its table, sends nothing.
    const struct {
        const char* className;
        int index;
        JsonValue code;  // null: nothing is sent
    } cases[] = {
        {"AndroidPaymentBaiduPlugin", 9, "43180"},
        {"AndroidPaymentBaiduPlugin", 12, nullptr},
        {"AndroidPaymentSamsung", 7, ""},
        {"AndroidPaymentSamsung", 14, nullptr},
        {"AndroidPaymentWexo", 4, "13"},
        {"AndroidPaymentKupaiPlugin", 13, "fish_xinshou"},
        {"AndroidPaymentNineGamePlugin", 10, nullptr},
        {"AndroidPaymentCmBillingPlugin", 3, "031"},
        {"AndroidPaymentCmBillingPlugin", 11, nullptr},
        {"AndroidPaymentMmBillingPlugin", 4, ""},
        {"AndroidPaymentTelecomPlugin", 1, "TOOL16"},
        {"AndroidPaymentUnionPlugin", 7, nullptr},
        {"AndroidPaymentHaoMengPlugin", 1, "TOOL16"},
        {"AndroidPaymentHaoMengPlugin", 4, nullptr},
    };
    for (const auto& [className, index, code] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", className, index));
        const JsonValue sent = LastPayment(*Make(className), Attempt(600, index));
        // Has to come before the look into the list, since a payment that was not sent leaves
        // null, which has no places.
        if (code.is_null()) {
            EXPECT_TRUE(sent.is_null()) << sent;
            continue;
        }
        ASSERT_FALSE(sent.is_null());
        const std::string_view name = className;
        // Where the code stands in the list: fourth for Samsung and Wexo, second for NineGame,
        // first for the rest.
        const int place = name == "AndroidPaymentSamsung" || name == "AndroidPaymentWexo" ? 3
                          : name.find("NineGame") != std::string_view::npos               ? 1
                                                                                          : 0;
        EXPECT_EQ(sent.at(place), code);
    }
    // Telecom sends the bare code, while HaoMeng, checked next, puts the description "D" behind
    // the same code.
    EXPECT_EQ(LastPayment(*Make("AndroidPaymentTelecomPlugin"), Attempt(600, 1)).size(), 1)
        << "no description";
    EXPECT_EQ(LastPayment(*Make("AndroidPaymentHaoMengPlugin"), Attempt(600, 1)), JsonValue({"TOOL16", "D"}));
    // Looks up by code, not by index: "13" is what Wexo sends for index 4 above. The code "3"
    // gives 0 instead of an error.
    EXPECT_EQ(channels::AndroidPaymentWexo::GetPrice("13"), 398);
    EXPECT_EQ(channels::AndroidPaymentWexo::GetPrice("3"), 0);
}

TEST_F(ChannelPlugins, AnswersAreMappedAsEachStoreWants) {
    // The path of an answer is the store's prefix, a dot and the operation, as put together in the
    // loop below.
    const auto prefix = [](std::string_view className) { return std::string(SpecNamed(className)->prefix); };
    struct Case {
        const char* className;
        const char* op;
        int state;
        std::string message;
        // What the callback has to hear, in order; an empty list means that it must not be called
        // at all.
        std::vector<std::pair<int, std::string>> heard;
    };
    // Telecom lets the pay state -2 through but turns 5 and -4 into -1, while its exit state 1
    // stays. HaoMeng turns the exit state 0 into 2. On success MmBilling picks tradeId and Anzhi
    // cpOrderId out of the JSON message. On failure MmBilling passes the message on as it is, and
    // Anzhi tells the callback nothing.
    const Case cases[] = {
        {"AndroidPaymentTelecomPlugin", "pay", -2, "m", {{-2, "m"}}},
        {"AndroidPaymentTelecomPlugin", "pay", 5, "m", {{-1, "m"}}},
        {"AndroidPaymentTelecomPlugin", "pay", -4, "m", {{-1, "m"}}},
        {"AndroidPaymentTelecomPlugin", "exit", 1, "", {{1, ""}}},
        {"AndroidPaymentHaoMengPlugin", "exit", 0, "", {{2, ""}}},
        {"AndroidPaymentCmBillingPlugin", "exit", -1, "", {{-1, ""}}},
        {"AndroidPaymentMmBillingPlugin", "pay", 0, R"({"tradeId":"T9","orderId":"A1"})", {{0, "T9"}}},
        {"AndroidPaymentMmBillingPlugin", "pay", 2, "m", {{2, "m"}}},
        {"AndroidPaymentAnzhi", "pay", 0, R"({"cpOrderId":"G7","orderId":"x","payStatus":1})", {{0, "G7"}}},
        {"AndroidPaymentAnzhi", "pay", 2, R"({"cpOrderId":"G7"})", {}},
        {"AndroidPaymentHtcPlugin", "exit", 0, "", {}},
        {"AndroidPaymentFskPlugin", "pay", 0, "G1", {{0, "G1"}}},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", answer.className, answer.op, answer.state));
        const auto plugin = Make(answer.className);
        Heard heard;
        // The callback has to be handed in by the call that belongs to the operation, or the
        // answer would find none stored.
        if (std::string_view(answer.op) == "pay") {
            plugin->Pay(Attempt(600, 1), heard.Callback());
        } else if (std::string_view(answer.className) == "AndroidPaymentHtcPlugin") {
            plugin->Call("doSdkQuit", heard.Callback());
        } else {
            // Unlike Exit, which takes an action to run, this hands the store's state and message
            // to the callback, so the mapped state can be seen.
            plugin->ExitAnswered(heard.Callback());
        }
        Answer(prefix(answer.className) + "." + answer.op, answer.state, answer.message);
        EXPECT_EQ(heard.answers, answer.heard);
    }
}

// A plugin keeps one pay callback, and a second Pay replaces it. Answers carry the path and not
// the payment they belong to, so "A", though it comes first, goes to the second callback too.
TEST_F(ChannelPlugins, TwoPaymentsBeforeAnyAnswerBothReachTheSecondCallback) {
    for (const char* className : {"AndroidPaymentFskPlugin", "AndroidPaymentYiqisanPlugin"}) {
        SCOPED_TRACE(className);
        const auto plugin = Make(className);
        Heard first;
        Heard second;
        plugin->Pay(Attempt(600), first.Callback());
        // Yiqisan gets a null callback the second time. It is stored like any other and displaces
        // the first, so neither Heard gets an answer; with Fsk the second one gets both.
        const bool keepsNull = std::string_view(className) == "AndroidPaymentYiqisanPlugin";
        plugin->Pay(Attempt(600), keepsNull ? ChannelPlugin::Answer() : second.Callback());
        Answer(plugin->Path("pay"), 0, "A");
        Answer(plugin->Path("pay"), 0, "B");
        EXPECT_TRUE(first.answers.empty());
        EXPECT_EQ(second.answers.size(), keepsNull ? 0u : 2u)
            << "a null callback that is stored hears nothing";
    }
}

// A failed login's message is no token, and no success; a token is never logged.
TEST_F(ChannelPlugins, OnlyASuccessfulLoginHoldsATokenAndTheLogNeverShowsIt) {
    std::vector<std::string> lines;
    // Listens from before the first login, so every line written while the tokens arrive is
    // checked at the end.
    const int listener =
        Log::AddListener([&](Log::Level, const std::string& line) { lines.push_back(line); });
    const auto qihoo = Make("AndroidPaymentQiHooPlugin");
    Heard heard;
    qihoo->Login(heard.Callback());
    // A state other than 0 brings a reason as its message, which must not be taken for a token.
    // The login callback stays stored, so the success that follows reaches it as well.
    Answer(qihoo->Path("login"), 1, "refused");
    EXPECT_TRUE(AndroidPaymentQiHooPlugin::QihooToken.empty());
    Answer(qihoo->Path("login"), 0, "secret-token");
    EXPECT_EQ(AndroidPaymentQiHooPlugin::QihooToken, "secret-token");
    EXPECT_EQ(heard.answers, (std::vector<std::pair<int, std::string>>{{1, "refused"}, {0, "secret-token"}}));

    const auto mi = Make("AndroidPaymentMiPlugin");
    // The token is taken on the way through the login callback, so an answer that nobody asked for
    // leaves it empty.
    Answer(mi->Path("login"), 0, "unasked");
    EXPECT_TRUE(AndroidPaymentMiPlugin::Token.empty()) << "no login callback is stored";

    // Counted before the plugin is made, because making it is what sends the login.
    const std::size_t sent = phone.sent.size();
    const auto huawei = Make("AndroidPaymentHuawei");
    ASSERT_EQ(phone.sent.size(), sent + 1);
    EXPECT_EQ(phone.sent.back().path, huawei->Path("login")) << "it logs in as it is made";
    Answer(huawei->Path("login"), 0, "huawei-token");
    // A failed login after a good one does not take the success back: LoginOk stays true.
    Answer(huawei->Path("login"), 3, "");
    EXPECT_TRUE(AndroidPaymentHuawei::LoginOk);
    // The listener writes into lines, so it has to go before they do.
    Log::RemoveListener(listener);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("huawei-token"), std::string::npos) << line;
    }
}

TEST_F(ChannelPlugins, ExitsRunTheActionAsTheirStoresSay) {
    // The same state means different things: 3 quits at Vivo but not at Baidu, which quits on 0.
    for (const auto& [className, state, quits] : {std::tuple{"AndroidPaymentVivo", 3, true},
                                                  {"AndroidPaymentBaiduPlugin", 3, false},
                                                  {"AndroidPaymentBaiduPlugin", 0, true},
                                                  {"AndroidPaymentUcPlugin", 1, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", className, state));
        const auto plugin = Make(className);
        bool quit = false;
        plugin->Exit([&quit] { quit = true; });
        Answer(plugin->Path("exit"), state, "");
        EXPECT_EQ(quit, quits);
    }

    const auto qihoo = Make("AndroidPaymentQiHooPlugin");
    bool quit = false;
    // Here the quit has steps. After the two answers the last call is the upload of the player's
    // role, and the action has not run yet; the store's destroy call and the action follow within
    // the next 0.6 seconds.
    qihoo->Exit([&quit] { quit = true; });
    Answer(qihoo->Path("exit"), 1, "");
    Answer(qihoo->Path("exit"), 0, "");
    ASSERT_EQ(phone.sent.back().path, qihoo->Path("uploadInfo"));
    const JsonValue role = ParseJson(phone.sent.back().parameters);
    // The list goes by position, so its length is checked as well as the event name that stands
    // first.
    EXPECT_EQ(role.size(), 19);
    EXPECT_EQ(role.at(0), "exitServer");
    EXPECT_FALSE(quit);
    RunSeconds(0.6f);
    EXPECT_EQ(phone.sent.back().path, qihoo->Path("myDestroy"));
    EXPECT_TRUE(quit);
}

TEST_F(ChannelPlugins, TheChannelValuesMakeTheLiveStoresOnly) {
    const auto made = [&](PayType_Online channel) {
        const std::unique_ptr<ChannelPlugin> plugin = ChannelPlugin::Create(channel, bridge);
        // The cast gives null both for no plugin and for one that is not a TablePlugin, so either
        // case reads as an empty name.
        const auto* table = dynamic_cast<const channels::TablePlugin*>(plugin.get());
        return table ? std::string(table->Spec().className) : std::string();
    };
    // The value wdj makes the Uc plugin, although a plugin named AndroidPaymentWdj exists and is
    // tested by name above.
    EXPECT_EQ(made(PayType_Online::wdj), "AndroidPaymentUcPlugin");
    EXPECT_EQ(made(PayType_Online::fsk), "AndroidPaymentFskPlugin");
    EXPECT_EQ(made(PayType_Online::mz), "AndroidPaymentMeiZu");
    EXPECT_EQ(made(PayType_Online::yybb), "");
    EXPECT_EQ(made(PayType_Online::max), "");
    // Stores under the old package prefix can be made by class name, but must not have a channel
    // value that leads to them.
    for (const channels::ChannelSpec* spec : channels::AllSpecs()) {
        if (spec->prefix == channels::kOldPkgName || spec->prefix.starts_with(channels::kOldPkgName))
            EXPECT_TRUE(spec->channels.empty()) << spec->className;
    }
}

TEST_F(ChannelPlugins, TheSignedMeizuOrderSignsItsMembersByNameAndAFailureMayShowAnAdvert) {
    // A different plugin from AndroidPaymentMeiZu: this one sends a single object with a
    // signature, and keeps the decimals, so 650 fen is "6.5" below where the other sends "6".
    const auto meizu = Make("AndroidPaymenyMeizu");
    const JsonValue sent = LastPayment(*meizu, Attempt(600));
    ASSERT_EQ(sent.size(), 1);
    const JsonValue& order = sent.at(0);
    EXPECT_EQ(order.at("product_per_price"), "6");
    EXPECT_EQ(order.at("total_price"), "6");
    EXPECT_EQ(order.at("pay_type"), 0);
    EXPECT_EQ(order.at("uid"), "");
    EXPECT_EQ(order.at("sign_type"), "md5");
    // An MD5 sum written in hexadecimal has 32 characters.
    EXPECT_EQ(order.at("sign").get<std::string>().size(), 32);
    EXPECT_EQ(LastPayment(*meizu, Attempt(650)).at(0).at("total_price"), "6.5");

    // The signature cannot cover itself, so sign and sign_type come off a copy before the text is
    // built again; left in, they would change the text and the sums would differ.
    JsonValue unsigned_ = order;
    unsigned_.erase("sign");
    unsigned_.erase("sign_type");
    const std::string text = channels::SignedMeizuPlugin::SignString(unsigned_, "");
    // The members are joined in the order of their names, so product_subject comes before
    // product_unit. The subject is made of the title, a space, the amount with its unit and the
    // description: "购买", 1, "个" and "D".
    EXPECT_LT(text.find("product_subject=购买 1个D"), text.find("product_unit=个"));
    EXPECT_TRUE(text.ends_with("&user_info=AAAA:"));
    // The second argument goes behind the last member, after a colon.
    EXPECT_TRUE(channels::SignedMeizuPlugin::SignString(unsigned_, "S").ends_with(":S"));
    EXPECT_EQ(order.at("sign"), channels::SignedMeizuPlugin::MD5Encrypt(text));

    Heard heard;
    meizu->Pay(Attempt(600), heard.Callback());
    // With this switch at 1, the failed payment below asks for an advert, and the callback hears
    // nothing of the failure. It stays stored, so the success after it still arrives.
    UserInfo::Instance().ADShow.m_iShowInterstitialPay = 1;
    Answer(meizu->Path("pay"), 3, "");
    EXPECT_TRUE(heard.answers.empty());
    EXPECT_EQ(phone.sent.back().path, meizu->Path("showInterstitialAd"));
    Answer(meizu->Path("pay"), 0, "G1");
    EXPECT_EQ(heard.answers, (std::vector<std::pair<int, std::string>>{{0, "G1"}}));
}

// The ampersand and the equals sign in the description go into the form unescaped. The fields
// follow in the order of their names, with the version last.
TEST(VivoOrder, TheFormIsSignedOverItsValuesAsTheyStand) {
    VivoOrder order;
    order.storeId = "s";
    order.appId = "a";
    order.notifyUrl = "n";
    order.storeOrder = "G1*P";
    order.orderAmount = "6.00";
    order.orderTitle = "购买";
    order.orderDesc = "x&y=z";
    // The time is handed in and written as year to second without separators, 20270301120005, so
    // the form does not hang on the clock and two calls with the same order give the same text.
    const DateTime at{2027, 3, 1, 12, 0, 5};
    const std::string form = Vivo::WriteReqCommon(order, at);
    EXPECT_EQ(form, Vivo::WriteReqCommon(order, at));
    EXPECT_NE(form.find("orderDesc=x&y=z&orderTime=20270301120005"), std::string::npos) << form;
    EXPECT_NE(form.find("&signMethod=MD5&storeId=s&"), std::string::npos);
    EXPECT_TRUE(form.ends_with("&storeOrder=G1*P&version=2.2.41"));
}

}  // namespace
}  // namespace nv
