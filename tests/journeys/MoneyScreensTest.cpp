// The windows where a player spends money, as a new player and a buyer meet them with the live
// configuration: what a window names is what the sheet charges and what the player gets.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/ui/HitTest.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_FirstPayGift.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/ServerConfig.h"
#include "support/PhoneKeeping.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

std::string LiveConfig() {
    return (std::filesystem::path(Assets::PathOf("config")) / "server.jsonc").string();
}

// The first number in a text: 5 of "¥5.00", 30 of "Was 30 CNY".
float Number(const std::string& text) {
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stof(text.substr(digit));
}

float Charged() {
    return Number(Sight::TextOf("PaySheet/**/amount"));
}

// A new player's first steps at the lake: the first quest, the welcome, the first cast and five catches,
// and then home.
constexpr std::string_view kFirstTripHome = R"(await ViewTiny_Quest
wait 1
back
wait 3
tap ViewTiny_TutComplete/**/sure
wait 1
tap ViewTiny_TutComplete/**/sure
await overReel/text
tap 320 450
fish 5
wait 1
tap back
)";

class FirstComeHome : public testing::TestWithParam<const char*> {};

// The Angler Pack opens by itself as a new player first comes home, before the server's prices may have
// come: once it stands, its price is the server's, which the sheet then charges.
TEST_P(FirstComeHome, TheAnglerPackNamesThePriceThatTheSheetCharges) {
    Pilot pilot({.game = {.language = GetParam(), .serverConfig = LiveConfig()}});
    pilot.Run(kFirstTripHome);
    pilot.Run("await ViewTiny_FailedChest 20\nwait 1.5");
    const std::string shown = Sight::TextOf("ViewTiny_FailedChest/**/price/now");
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Run("await PaySheet/**/approve");
    EXPECT_FLOAT_EQ(Number(shown), Charged()) << shown;
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, FirstComeHome, testing::Values("en", "zh"));

class WelcomeGift : public testing::TestWithParam<const char*> {};

// The Welcome Gift's text counts what its grant gives: the lines, and the lures of each kind.
TEST_P(WelcomeGift, ItsTextNamesWhatItGives) {
    Pilot pilot({.game = {.language = GetParam()}, .save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 1\nopen firstpay\nwait 1");
    const std::string text = Sight::TextOf("ViewTiny_FirstPayGift/**/desc");
    std::map<std::string, int> before;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) before[item.m_strPropID] += item.m_nCount;
    SingleView<ViewTiny_FirstPayGift>::Existing()->GiveGift();
    int lines = 0;
    std::map<int, int> lureKindsByCount;
    std::map<std::string, int> after;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) after[item.m_strPropID] += item.m_nCount;
    for (const auto& [id, count] : after) {
        const int gained = count - before[id];
        if (gained == 0) continue;
        if (PropCommon::TryType(id) == PropType::PT_Line) lines += gained;
        if (PropCommon::TryType(id) == PropType::PT_Lure) ++lureKindsByCount[gained];
    }
    ASSERT_EQ(lureKindsByCount.size(), 1u);
    const auto [each, kinds] = *lureKindsByCount.begin();
    if (std::string(GetParam()) == "en") {
        EXPECT_NE(text.find(Format("{0} lines", lines)), std::string::npos) << text;
        EXPECT_NE(text.find(Format("{0} each of {1} lures", each, kinds)), std::string::npos) << text;
    } else {
        EXPECT_NE(text.find(Format("鱼线{0}份", lines)), std::string::npos) << text;
        EXPECT_NE(text.find(Format("{0}种鱼饵各{1}份", kinds, each)), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, WelcomeGift, testing::Values("en", "zh"));

class JewelsOnOffer : public testing::TestWithParam<const char*> {};

// The live configuration's offer gives 900 jewels for the 60-yuan pack, which its tile shows: the sheet names
// those 900, and they are granted.
TEST_P(JewelsOnOffer, TheSheetNamesTheJewelsThatThePackGives) {
    Pilot pilot({.game = {.language = GetParam(), .serverConfig = LiveConfig()},
                 .save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 3\nopen jewels\nwait 1.5");
    const std::string tile = Sight::TextOf("ViewTiny_BuyJewel/**/Item4/**/AddCount");
    ASSERT_EQ(tile, "900");
    const int jewels = UserInfo::UserData().Jewel();
    pilot.Tap("ViewTiny_BuyJewel/**/Item4/bgBtn");
    pilot.Run("await PaySheet/**/approve");
    EXPECT_FLOAT_EQ(Charged(), 60);
    const std::string product = Sight::TextOf("PaySheet/**/details/product");
    EXPECT_EQ(product, Format(LocalizationFish::Get("_PaySheet_Jewels"), 900)) << product;
    pilot.Run("pay approve\nwait 6");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 900);
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, JewelsOnOffer, testing::Values("en", "zh"));

// The live offer on the 60-yuan pack runs to the end of 2099: its count-down names the days that are left,
// in the form the coupons use with the days on a line of their own, and ticks on in that form.
TEST_P(JewelsOnOffer, TheCountdownOfALongOfferNamesItsDays) {
    Pilot pilot({.game = {.language = GetParam(), .serverConfig = LiveConfig()},
                 .date = {2027, 5, 11, 10, 0, 0},
                 .save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 3\nopen jewels\nwait 1.5");
    const auto timer = [] { return Sight::TextOf("ViewTiny_BuyJewel/**/Item4/**/countDown/timer"); };
    const DateTime end(2099, 12, 31, 23, 59, 59);
    const TimeSpan left = end - DateTime::Now();
    const std::string days =
        LocalizationFish::Get("_Day_Hour_Minutes_Lines", left.Days(), left.Hours(), left.Minutes());
    EXPECT_EQ(timer(), days);
    pilot.Wait(2);
    EXPECT_EQ(timer(), days) << "the tick writes the same form";
}

// The long offer's plate, days and all, stands inside its pack's card at both shapes, clear of the next card.
TEST_P(JewelsOnOffer, TheCountdownOfALongOfferStaysOnItsCard) {
    for (const glm::ivec2 size : {glm::ivec2{640, 1136}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(size.x);
        Pilot pilot({.game = {.language = GetParam(), .size = size, .serverConfig = LiveConfig()},
                     .date = {2027, 5, 11, 10, 0, 0},
                     .save = PreparedSave::Named("returning")});
        pilot.Run("home\nwait 3\nopen jewels\nwait 1.5");
        const Ref<Node> plate = Sight::Find("ViewTiny_BuyJewel/**/Item4/**/countDown/plate");
        const Ref<Node> card = Sight::Find("ViewTiny_BuyJewel/**/Item4/bgBtn");
        ASSERT_TRUE(plate && card);
        const Rect on = *ScreenRect(*plate);
        const Rect within = *ScreenRect(*card);
        EXPECT_GE(on.x, within.x);
        EXPECT_LE(on.x + on.width, within.x + within.width);
    }
}

// An operator's offer written otherwise than the live one: its jewels as text, and a second offer on the same
// pack after it. The game grants by the first, reading the text as a number; the sheet names just that.
TEST(JewelsOnOffer, TheSheetReadsTheOffersAsTheGameGrantsThem) {
    const TemporaryFolder folder;
    const std::filesystem::path quiet = standin::ServerConfig::QuietFile();
    JsonValue config = standin::ServerConfig::ParseFile(quiet, *Files::Read(quiet));
    config["activities"]["payactivitys"] = JsonValue::parse(R"([
        {"version": 1, "name": "jewel_60_ol", "ActivityType": 2, "addCount": "900", "price": 60, "baseCount": 120,
         "icon": "PayDoubleSign", "start_time": "2020-01-01 00:00:00", "end_time": "2099-12-31 23:59:59",
         "payCode": "", "productDescription": ""},
        {"version": 1, "name": "jewel_60_ol", "ActivityType": 2, "addCount": 800, "price": 60, "baseCount": 20,
         "icon": "PayDoubleSign", "start_time": "2020-01-01 00:00:00", "end_time": "2099-12-31 23:59:59",
         "payCode": "", "productDescription": ""}])");
    for (const char* beside : {"players.jsonc"})
        std::filesystem::copy_file(quiet.parent_path() / beside, folder.Path() / beside);
    const std::filesystem::path file = folder.Path() / "offers.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(file, PrintJson(config)));

    Pilot pilot({.game = {.language = "en", .serverConfig = file.string()},
                 .save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 3\nopen jewels\nwait 1.5");
    const int jewels = UserInfo::UserData().Jewel();
    pilot.Tap("ViewTiny_BuyJewel/**/Item4/bgBtn");
    pilot.Run("await PaySheet/**/approve");
    EXPECT_EQ(Sight::TextOf("PaySheet/**/details/product"),
              Format(LocalizationFish::Get("_PaySheet_Jewels"), 900));
    pilot.Run("pay approve\nwait 6");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 900);
}

// Fireworks serve the New Year's event: in a window that opened before its end (2027-02-13 00:00) they sell
// until then, and not a moment after, for they would be of no use.
TEST(Fireworks, AreSoldForMoneyUntilTheirEventEndsAndNoLonger) {
    Pilot pilot({.game = {.language = "en", .serverConfig = LiveConfig()},
                 .date = {2027, 2, 12, 23, 58, 0},
                 .save = PreparedSave::Named("late")});
    pilot.Run("home\nwait 2\ndismiss\nwait 1\ntap newYear\nwait 1.5\ntap Fireworks\nwait 1.5");
    EXPECT_NE(Sight::TextOf("ViewTiny_FireWorkActicity/**/period").find("2027/02/13 00:00"),
              std::string::npos);
    pilot.Run("tap buy\nwait 1.5\ntap ViewTiny_BuyFireWork/**/buy\nawait PaySheet/**/decline 10");
    EXPECT_FLOAT_EQ(Charged(), 3);
    pilot.Run("pay decline\nwait 2");

    // The packs that were open when the sale ended refuse, and say why until the player has read it.
    pilot.Skip(150);
    pilot.Wait(0.5f);
    pilot.Tap("ViewTiny_BuyFireWork/**/buy");
    pilot.Wait(3);
    EXPECT_FALSE(Sight::Find("PaySheet"));
    EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"),
              LocalizationFish::Get("_XinChun_FireworksNoLongerSold"));
    EXPECT_FALSE(Sight::Find("ViewTiny_BuyFireWork")) << "the packs go";
    pilot.Run("tap ViewTiny_Common/**/ok\nwait 1");

    // Behind them, and in a window opened after the end, Buy is greyed and takes no tap; the period has given
    // way to the word that the fireworks held are still lit.
    const auto buyIsOff = [&pilot](const char* which) {
        SCOPED_TRACE(which);
        const Ref<Node> buy = Sight::Find("ViewTiny_FireWorkActicity/**/buy");
        ASSERT_TRUE(buy);
        EXPECT_FALSE(buy->GetComponent<ClickDad>()->IsEnabled());
        pilot.Run("try tap ViewTiny_FireWorkActicity/**/buy\nwait 0.3");
        EXPECT_FALSE(Sight::Find("ViewTiny_BuyFireWork"));
        EXPECT_FALSE(Sight::Find("UIReminder/**/WeXo_Label")) << "nothing flits by";
        EXPECT_EQ(Sight::TextOf("ViewTiny_FireWorkActicity/**/period"),
                  LocalizationFish::Get("_XinChun_FireworksOver"));
    };
    buyIsOff("in the window open across the end");
    pilot.Run("tap ViewTiny_FireWorkActicity/**/close\nwait 1\ntap Fireworks\nwait 1.5");
    buyIsOff("in a window opened after it");
    EXPECT_TRUE(Sight::PointToPress("ViewTiny_FireWorkActicity/**/lightOne"));
}

// The second Sky Dragon Pack, bought with jewels at levels 16 to 30, at the server's price: a price list that
// comes after the window opened re-prices its plate, which then names what the purchase takes.
TEST(SkyDragonPack, ItsJewelPlateFollowsTheServersPrice) {
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave{.level = 20, .jewels = 2000}});
    pilot.Run("home\nwait 1\nopen tenglong\nwait 1.5");
    const auto plate = [] { return Sight::TextOf("ViewTiny_TengLongGift/**/price/now"); };
    ASSERT_EQ(plate(), std::to_string(ViewTiny_TengLongGift::SecondGiftPrice()));
    const int before = ViewTiny_TengLongGift::SecondGiftPrice();
    auto& prices = UserInfo::Instance().m_ListGiftPrice;
    std::erase_if(prices, [](const auto& entry) { return entry.name == "TengLongGiftTwo"; });
    prices.push_back({.name = "TengLongGiftTwo", .price = static_cast<float>(before - 20)});
    pilot.Wait(0.2f);
    EXPECT_EQ(ViewTiny_TengLongGift::SecondGiftPrice(), before - 20);
    EXPECT_EQ(plate(), std::to_string(before - 20));
}

class FireworksAfterTheEnd : public testing::TestWithParam<const char*> {};

// A sheet of fireworks opened before the event's end and approved after it: the server refuses the notice,
// so the sheet ends the payment as failed, nothing is taken and no fireworks come, now or at a later start.
TEST_P(FireworksAfterTheEnd, AnApprovalAfterTheEndTakesNothing) {
    Pilot pilot({.game = {.language = GetParam(), .serverConfig = LiveConfig()},
                 .date = {2027, 2, 12, 23, 58, 0},
                 .save = PreparedSave::Named("late")});
    pilot.Run("home\nwait 2\ndismiss\nwait 1\ntap newYear\nwait 1.5\ntap Fireworks\nwait 1.5");
    const int held = UserInfo::UserData().m_CountFireWork;
    pilot.Run("tap buy\nwait 1.5\ntap ViewTiny_BuyFireWork/**/buy\nawait PaySheet/**/approve 10");
    pilot.Skip(150);
    pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
    EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
    pilot.Run("wait 12");
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, held);
}

// The fireworks window of a player with their own data folder, open before the event's end; then the sheet of
// one firework.
PilotOptions BeforeTheEnd(const std::filesystem::path& data, const char* language) {
    return {.game = {.dataDirectory = data, .language = language, .serverConfig = LiveConfig()},
            .date = {2027, 2, 12, 23, 58, 0},
            .save = PreparedSave::Named("late")};
}
constexpr const char* kFireworksSheet =
    "home\nwait 2\ndismiss\nwait 1\ntap newYear\nwait 1.5\ntap Fireworks\nwait 1.5\n"
    "tap buy\nwait 1.5\ntap ViewTiny_BuyFireWork/**/buy\nawait PaySheet/**/approve 10";

// The next start, the morning after the event's end, in a process of its own as a player's would be: it
// checks what the player holds of fireworks once the search for paid orders has settled.
void TheMorningAfterHolds(const std::filesystem::path& data, const char* language, int fireworks) {
    const PilotRun run = PilotRun::Of({"--data-dir", data.string(), "--language", language, "--server-config",
                                       LiveConfig(), "--date", "2027-02-13 08:00:00"},
                                      Format("home\nwait 10\nexpect fireworks == {0}", fireworks));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Approved before the end with the server down: the notice is kept, and the money taken. Sent again at the
// next start, after the end, it still brings what was paid for, once.
TEST_P(FireworksAfterTheEnd, AnApprovalBeforeTheEndThatTheServerHearsOfAfterItIsDelivered) {
    const TemporaryFolder data;
    int held = 0;
    {
        Pilot pilot(BeforeTheEnd(data.Path(), GetParam()));
        pilot.Run(kFireworksSheet);
        held = UserInfo::UserData().m_CountFireWork;
        pilot.Run("server down\npay approve\nawait PaySheet/**/outcome 15");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        pilot.Run("wait 3\nquit");
        EXPECT_EQ(UserInfo::UserData().m_CountFireWork, held);
    }
    EXPECT_EQ(KeptNotices(data.Path()), 1);
    TheMorningAfterHolds(data.Path(), GetParam(), held + 1);
    EXPECT_EQ(KeptNotices(data.Path()), 0);
    TheMorningAfterHolds(data.Path(), GetParam(), held + 1);
}

// Approved after the end in a sheet that opened before it, with the server down: nothing is taken, though the
// disk could keep the notice, and nothing comes at a later start.
TEST_P(FireworksAfterTheEnd, AnApprovalAfterTheEndWithTheServerDownTakesNothing) {
    const TemporaryFolder data;
    int held = 0;
    {
        Pilot pilot(BeforeTheEnd(data.Path(), GetParam()));
        pilot.Run(kFireworksSheet);
        held = UserInfo::UserData().m_CountFireWork;
        pilot.Run("server down");
        pilot.Skip(150);
        pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
        pilot.Run("wait 3\nquit");
    }
    TheMorningAfterHolds(data.Path(), GetParam(), held);
}

// Bought at 23:59 with a notice that reaches the server 30 s late, after the game's 20 s of asking: the
// fireworks come at the next start, after the event's end. The player is told where they went, and lights
// them from the home menu's New Year button, which stays for the fireworks held.
TEST_P(FireworksAfterTheEnd, ALateNoticeBringsFireworksThatAreStillLitAfterTheEnd) {
    const TemporaryFolder data;
    int held = 0;
    std::string told;
    std::string over;
    {
        Pilot pilot(BeforeTheEnd(data.Path(), GetParam()));
        pilot.Run(kFireworksSheet);
        held = UserInfo::UserData().m_CountFireWork;
        pilot.Skip(50);
        pilot.Run("pay late 30\nwait 40\nquit");
        EXPECT_EQ(UserInfo::UserData().m_CountFireWork, held) << "not heard of within the run";
        told = LocalizationFish::Get("_XinChun_FireworksArrived", 1);
        over = LocalizationFish::Get("_XinChun_FireworksOver");
    }
    // The next morning, in a process of its own.
    const PilotRun run = PilotRun::Of(
        {"--data-dir", data.Path().string(), "--language", GetParam(), "--server-config", LiveConfig(),
         "--date", "2027-02-13 08:00:00"},
        Format(
            "await ViewTiny_Common/**/ok 30\ntree ViewTiny_Common/**/content\nexpect fireworks == {0}\n"
            "tap ViewTiny_Common/**/ok\nwait 1\ndismiss\nwait 1\ntap newYear\nwait 1.5\n"
            "tree ViewTiny_FireWorkActicity/**/period\ntap ViewTiny_FireWorkActicity/**/lightOne\nwait 1.5\n"
            "tap ViewTiny_IgniteFireWork/**/ignite\nwait 4\nexpect fireworks == {1}",
            held + 1, held));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(told), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(over), std::string::npos) << run.output;
}

// Killed as the late fireworks are granted at the start after the end, at each change that their save makes
// to the folder: the next start holds them once.
TEST(Fireworks, ALateDeliveryKilledOnItsWayIsHeldOnceAtTheNextStart) {
    const TemporaryFolder data;
    int held = 0;
    {
        Pilot pilot(BeforeTheEnd(data.Path(), "en"));
        pilot.Run(kFireworksSheet);
        held = UserInfo::UserData().m_CountFireWork;
        pilot.Skip(50);
        pilot.Run("pay late 30\nwait 40\nquit");
    }
    for (const char* kill : {"killsave 1", "killsave 2", "killsave 3", "killon granted, and now confirmed"}) {
        const TemporaryFolder copy;
        std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        const std::vector<std::string> arguments{"--data-dir",      copy.Path().string(),
                                                 "--server-config", LiveConfig(),
                                                 "--date",          "2027-02-13 08:00:00"};
        PilotRun::Of(arguments, Format("{0}\nawait goFishing 30\nwait 10\nquit", kill));
        const PilotRun next =
            PilotRun::Of(arguments, Format("await goFishing 30\nwait 10\nexpect fireworks == {0}", held + 1));
        EXPECT_EQ(next.exitCode, 0) << kill << "\n" << next.output;
    }
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, FireworksAfterTheEnd, testing::Values("en", "zh"));

// Approved late a moment before the end: the notice reaches the server after it, and brings the fireworks.
TEST(Fireworks, AnApprovalLateBeforeTheEndIsDeliveredAfterIt) {
    const TemporaryFolder data;
    Pilot pilot(BeforeTheEnd(data.Path(), "en"));
    pilot.Run(kFireworksSheet);
    const int held = UserInfo::UserData().m_CountFireWork;
    pilot.Skip(90);
    pilot.Run("pay late");
    pilot.Skip(60);
    pilot.Run("wait 20");
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, held + 1);
}

}  // namespace
}  // namespace nv
