// Binding the save to a phone number behind an SMS check, and syncing it onto another device, against the
// stand-in server and the desktop phone, as a developer plays it with the account switch on.

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "game/net/CloudFile.h"
#include "game/net/PhonePlugin.h"
#include "game/net/ThirdUser.h"
#include "game/net/windows/PhoneCheckWindow.h"
#include "game/platform/SMSSDK.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/phone/SmsCenter.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr const char* kNumber = "13912345678";
constexpr int kReward = 10;

std::string OpenTheBinding() {
    return "home\nwait 1\ntap withHead/avatar\nwait 1\ntap ViewTiny_Setting/**/Phone\nwait 1\n";
}

// Types a number, asks for its code and types the one that the banner shows.
std::string Check(const std::string& window, const std::string& number) {
    return "tap " + window + "/**/number\ntype " + number + "\ntap " + window +
           "/**/getCode\nwait 0.5\ntap " + window + "/**/code\nsms\n";
}

std::vector<std::string> Arguments(const TemporaryFolder& data, const std::string& server = {}) {
    std::vector<std::string> arguments{"--data-dir", data.Path().string(), "--language", "zh", "--dev",
                                       "accounts"};
    if (!server.empty()) arguments.insert(arguments.end(), {"--server", server});
    return arguments;
}

PilotOptions InChinese(const TemporaryFolder& data, std::string server = "embedded") {
    PilotOptions options;
    options.game.dataDirectory = data.Path();
    options.game.language = "zh";
    options.game.server = std::move(server);
    options.game.devSwitches = {"accounts"};
    return options;
}

std::string Message() {
    return Sight::TextOf("ViewTiny_Common/**/content");
}

// Binding and syncing serve Chinese players alone: in another language the buttons stay away, as in the
// shipped game, where they would do nothing. The WeChat binding, which nothing answers here, never shows.
TEST(Account, TheAccountButtonsComeOutOnlyInTheLanguageThatTheyServe) {
    for (const auto [language, shown] : {std::pair{"zh", true}, {"zh-Hant", false}, {"en", false}}) {
        SCOPED_TRACE(language);
        const TemporaryFolder data;
        PilotOptions options = InChinese(data);
        options.game.language = language;
        Pilot pilot(options);
        pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1");
        for (const char* button : {"Phone", "Sync"})
            EXPECT_EQ(Sight::PointToPress(std::string("ViewTiny_Setting/**/") + button).has_value(), shown)
                << button;
        EXPECT_FALSE(Sight::Find("ViewTiny_Setting/**/Bind"));
        EXPECT_TRUE(Sight::PointToPress("ViewTiny_Setting/**/feedback"));
    }
}

// The game is killed in the frame after "绑定成功": the jewels and the record that they were paid are on
// disk, and the server holds the binding. A binding that the server confirms again pays nothing more.
TEST(Account, ABindingPaysItsJewelsOnceAndAKillRightAfterLosesNone) {
    const TemporaryFolder data;
    const PilotRun first = PilotRun::Of(
        [&] {
            std::vector<std::string> arguments = Arguments(data);
            arguments.insert(arguments.end(), {"--save", "rich"});
            return arguments;
        }(),
        OpenTheBinding() + Check("ViewTiny_BindPhone", kNumber) +
            "tap ViewTiny_BindPhone/**/go\nawait ViewTiny_Common/**/reward\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Pilot pilot(InChinese(data));
    pilot.Run("await bottomRight/aquarium");
    const int jewels = PreparedSave::Named("rich").jewels + kReward;
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
    EXPECT_EQ(UserInfo::UserData().m_strBindRewardPhone, kNumber);
    EXPECT_EQ(LocalFile::BindState(), 1);

    // As if the kill had come before the bound state was stored.
    LocalFile::SetBindState(0);
    PhonePlugin::m_PhoneNumToServer = kNumber;
    CloudFile::Bind(ThirdUser{});
    pilot.Wait(1);
    EXPECT_EQ(Message(), "绑定成功");
    EXPECT_FALSE(Sight::Find("ViewTiny_Common/**/reward"));
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
    EXPECT_EQ(LocalFile::BindState(), 1);
    EXPECT_FALSE(ViewMask::IsLock());
}

// The binding's jewels are the player's at once, and fly in once the message that the phone is bound has been
// read: over it, they would hide it.
TEST(Account, TheBindingsJewelsFlyInAfterItsMessage) {
    const TemporaryFolder data;
    Pilot pilot(InChinese(data));
    const auto flyIns = [] {
        return UISceneManager::IViewTiny()->GetComponentsInChildren<GiveGiftAnimation>().size();
    };
    pilot.Run(OpenTheBinding());
    const int jewels = UserInfo::UserData().Jewel();
    pilot.Run(Check("ViewTiny_BindPhone", kNumber) +
              "tap ViewTiny_BindPhone/**/go\nawait ViewTiny_Common/**/reward");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kReward);
    pilot.Wait(1);
    EXPECT_EQ(flyIns(), 0u) << "over the message";
    pilot.Run("tap ViewTiny_Common/**/ok\nwait 0.5");
    EXPECT_EQ(flyIns(), 1u);
    pilot.Wait(4);
    EXPECT_EQ(flyIns(), 0u);
}

TEST(Account, TheChecksRefuseWhatIsNoNumberOrNoCodeBeforeTheServiceIsAsked) {
    const TemporaryFolder data;
    Pilot pilot(InChinese(data));
    pilot.Run(OpenTheBinding());
    const int jewels = UserInfo::UserData().Jewel();
    const struct {
        const char* number;
        const char* code;
        const char* press;
        const char* message;
    } cases[] = {
        {"1391234567", "", "getCode", "手机号格式不对！！"},
        {kNumber, "123", "go", "验证码格式不正确！！"},
        {kNumber, "0000", "go", "绑定失败！"},  // a wrong code: the service refuses it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.code);
        pilot.Run(std::string("tap ViewTiny_BindPhone/**/number\ntype ") + c.number +
                  "\ntap ViewTiny_BindPhone/**/code\ntype " + c.code + "\ntap ViewTiny_BindPhone/**/" +
                  c.press + "\nwait 1");
        EXPECT_EQ(Message(), c.message);
        pilot.Run("tap ViewTiny_Common/**/ok\nwait 0.5");
        // Inputs are cleared for the next case.
        for (const char* field : {"number", "code"}) {
            Sight::Find(std::string("ViewTiny_BindPhone/**/") + field)
                ->GetComponent<TextInput>()
                ->SetValue("");
        }
    }
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
    EXPECT_EQ(LocalFile::BindState(), 0);
}

// The count-down follows the real time that passed, and a window opened again late shows what is left.
TEST(Account, TheCodeCanBeAskedForAgainOnlyThirtySecondsLaterWhateverTheWindowDoesMeanwhile) {
    const TemporaryFolder data;
    Pilot pilot(InChinese(data));
    pilot.Run(OpenTheBinding() + "tap ViewTiny_BindPhone/**/number\ntype " + kNumber +
              "\ntap ViewTiny_BindPhone/**/getCode\nwait 10\ntap ViewTiny_BindPhone/**/close\nwait 12");
    pilot.Run("tap ViewTiny_Setting/**/Phone\nwait 0.5");
    EXPECT_THAT(Sight::TextOf("ViewTiny_BindPhone/**/getCode/text"), testing::HasSubstr("(8s)"));
    pilot.Wait(9);
    EXPECT_EQ(Sight::TextOf("ViewTiny_BindPhone/**/getCode/text"), "发送验证码");
}

TEST(Account, TheVerifiedNumberIsTheOneThatTheServiceAnsweredWith) {
    EXPECT_EQ(PhoneCheckWindow::ParsingJson(R"({"Phone":"13912345678","country":"86"})"), kNumber);
    for (const char* odd :
         {"", "{}", R"({"Phone":""})", R"({"Phone":"139"})", "Phone", R"({"Phone":13912345678})"}) {
        EXPECT_EQ(PhoneCheckWindow::ParsingJson(odd), "") << odd;
    }
}

// Each window registers itself with the SMS service as it is made. A result goes to the window that asked
// for it; one that asked and was replaced before the answer came, and one that never asked, hear nothing.
TEST(Account, AnSmsResultReachesOnlyTheWindowThatAskedForIt) {
    const TemporaryFolder data;
    Pilot pilot(InChinese(data));
    pilot.Run("home");
    std::vector<std::string> heardByFirst, heardBySecond;
    const auto handler = [](std::vector<std::string>& heard) {
        return SMSSDK::Handler{
            .onComplete = [&heard](int action,
                                   const std::string&) { heard.push_back(Format("ok {0}", action)); },
            .onError = [&heard](int action,
                                const std::string&) { heard.push_back(Format("failed {0}", action)); }};
    };
    SMSSDK& sms = SMSSDK::Instance();
    sms.setHandler(handler(heardByFirst));
    sms.getCode(SMSSDK::kTextCode, kNumber, "86");
    sms.commitCode(kNumber, "86", "0000");
    sms.setHandler(handler(heardBySecond));  // the other window opens before the answers come
    pilot.Wait(2);
    EXPECT_THAT(heardByFirst, testing::IsEmpty());
    EXPECT_THAT(heardBySecond, testing::IsEmpty());

    sms.commitCode(kNumber, "86", "0000");
    pilot.Wait(2);
    EXPECT_THAT(heardBySecond, testing::ElementsAre("failed 2"));
    EXPECT_THAT(heardByFirst, testing::IsEmpty());
}

// The server is down when the number goes to it; the next press binds it, and pays once.
TEST(Account, ABindingThatFoundNoServerSucceedsOnceWhenTriedAgain) {
    const TemporaryFolder data;
    Pilot pilot(InChinese(data));
    pilot.Run(OpenTheBinding() + Check("ViewTiny_BindPhone", kNumber) +
              "server down\ntap ViewTiny_BindPhone/**/go\nwait 8");
    const int jewels = UserInfo::UserData().Jewel();
    EXPECT_EQ(Message(), "绑定失败，请检查您的网络环境");
    EXPECT_FALSE(ViewMask::IsLock());
    pilot.Run(
        "tap ViewTiny_Common/**/ok\nserver up\nwait 31\ntap ViewTiny_BindPhone/**/getCode\nwait 0.5\n"
        "tap ViewTiny_BindPhone/**/code\nsms");
    // Two presses in one frame: one check, one binding.
    const Ref<ClickDad> go = Sight::Find("ViewTiny_BindPhone/**/go")->GetComponent<ClickDad>();
    go->CallClick();
    go->CallClick();
    pilot.Wait(2);
    EXPECT_EQ(Message(), "绑定成功");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kReward);
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 2) << "the settings and the message; the binding window has closed";
    pilot.Run("tap ViewTiny_Common/**/ok\nwait 1");
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(Sight::TextOf("ViewTiny_Setting/**/Phone/text"), "已绑定手机");
}

// A second device syncs from the number that the first one bound: it is offered the other account, takes it
// over, reloads into the first device's save and keeps it through a restart. The first device, no longer
// the one the copy belongs to, is told to sync at its next upload.
TEST(Account, ASecondDeviceTakesOverTheAccountOfABoundNumber) {
    const TemporaryFolder serverFolder;
    standin::Server server({.database = serverFolder.Path() / standin::Server::kDatabaseName,
                            .config = standin::ServerConfig::QuietFile()});
    const TemporaryFolder first;
    const PilotRun bound = PilotRun::Of(
        [&] {
            std::vector<std::string> arguments = Arguments(first, server.Address());
            arguments.insert(arguments.end(), {"--save", "rich"});
            return arguments;
        }(),
        OpenTheBinding() + Check("ViewTiny_BindPhone", kNumber) +
            "tap ViewTiny_BindPhone/**/go\nawait ViewTiny_Common/**/reward\ntap ViewTiny_Common/**/ok\nwait "
            "3\nquit");
    ASSERT_EQ(bound.exitCode, 0) << bound.output;

    const TemporaryFolder second;
    {
        Pilot pilot(InChinese(second, server.Address()));
        pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1\ntap ViewTiny_Setting/**/Sync\nwait 1\n" +
                  Check("ViewTiny_SyncPhone", kNumber) + "tap ViewTiny_SyncPhone/**/go\nwait 2");
        ASSERT_TRUE(Sight::Find("ViewTiny_SyncBUser")) << Sight::Tree();
        EXPECT_EQ(Sight::TextOf("ViewTiny_SyncBUser/**/cloud/**/level"), "20");
        pilot.Run("tap ViewTiny_SyncBUser/**/ok\nwait 4");
        EXPECT_EQ(UserInfo::UserData().Level(), 20);
        EXPECT_EQ(UserInfo::UserData().Jewel(), PreparedSave::Named("rich").jewels + kReward);
        EXPECT_EQ(LocalFile::BindState(), 1);
        pilot.Run("quit");
    }
    const PilotRun restarted =
        PilotRun::Of(Arguments(second, server.Address()), "wait 5\nexpect level == 20\nquit");
    EXPECT_EQ(restarted.exitCode, 0) << restarted.output;

    const PilotRun told =
        PilotRun::Of(Arguments(first, server.Address()), "wait 5\nawait ViewTiny_SyncForce 20\nquit");
    EXPECT_EQ(told.exitCode, 0) << told.output;
}

// Copies the folder's files into another, in place of what that holds.
void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(
        from, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Device A binds the account and device B syncs it; while B plays on, A takes the account back through the
// forced dialog, and B buys the six-yuan pack. B's upload is refused, and its device change brings the
// account's copy, which lacks the order: the goods paid for on B go into that copy, once, and reach the
// account, however the change is stopped on its way.
TEST(Account, APurchaseOnADeviceWhoseAccountHasMovedIsKeptByItsDeviceChange) {
    const TemporaryFolder serverFolder;
    const std::filesystem::path database = serverFolder.Path() / standin::Server::kDatabaseName;
    std::optional<standin::Server> server;
    server.emplace(
        standin::ServerOptions{.database = database, .config = standin::ServerConfig::QuietFile()});
    const TemporaryFolder first;
    const TemporaryFolder second;
    const PilotRun bound = PilotRun::Of(
        [&] {
            std::vector<std::string> arguments = Arguments(first, server->Address());
            arguments.insert(arguments.end(), {"--save", "rich"});
            return arguments;
        }(),
        OpenTheBinding() + Check("ViewTiny_BindPhone", kNumber) +
            "tap ViewTiny_BindPhone/**/go\nawait ViewTiny_Common/**/reward\ntap ViewTiny_Common/**/ok\nwait "
            "3\nquit");
    ASSERT_EQ(bound.exitCode, 0) << bound.output;
    // The forced dialog, its device change, and the restart that it asks for.
    const std::string takeBack =
        "wait 5\nawait ViewTiny_SyncForce 20\ntap ViewTiny_SyncForce/**/ok\nwait 3\nawait ViewTiny_SyncForce "
        "10\n";
    const std::string restart = "tap ViewTiny_SyncForce/**/ok\n";
    constexpr int kPack = 60;
    {
        Pilot pilot(InChinese(second, server->Address()));
        pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1\ntap ViewTiny_Setting/**/Sync\nwait 1\n" +
                  Check("ViewTiny_SyncPhone", kNumber) +
                  "tap ViewTiny_SyncPhone/**/go\nwait 2\ntap ViewTiny_SyncBUser/**/ok\nwait 4");
        ASSERT_EQ(UserInfo::UserData().Level(), 20);

        const PilotRun tookBack = PilotRun::Of(Arguments(first, server->Address()), takeBack + restart);
        ASSERT_EQ(tookBack.exitCode, 0) << tookBack.output;

        const int jewels = UserInfo::UserData().Jewel();
        pilot.Run(
            "shortage 1\nwait 1\ntap ViewTiny_NotEnoughJewel/**/buy\nwait 1\npay approve\nawait "
            "ViewTiny_SyncForce 10");
        ASSERT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
        pilot.Run("quit");
    }
    server.reset();
    const int cloud = standin::Database(database).Run("SELECT Jewel FROM saves").at(0).at("Jewel").get<int>();
    const TemporaryFolder atTheServer;
    const TemporaryFolder atA;
    const TemporaryFolder atB;
    CopyInto(serverFolder.Path(), atTheServer.Path());
    CopyInto(first.Path(), atA.Path());
    CopyInto(second.Path(), atB.Path());

    const struct {
        const char* moment;
        std::string script;
    } changes[] = {
        {"killed before its save begins", "killsave 1\n" + takeBack},
        {"killed in the midst of its save", "killsave 3\n" + takeBack},
        {"killed at the dialog that asks for a restart", takeBack + "kill\n"},
        {"restarted as asked", takeBack + restart},
    };
    for (const auto& [moment, script] : changes) {
        SCOPED_TRACE(moment);
        CopyInto(atTheServer.Path(), serverFolder.Path());
        CopyInto(atA.Path(), first.Path());
        CopyInto(atB.Path(), second.Path());
        server.emplace(
            standin::ServerOptions{.database = database, .config = standin::ServerConfig::QuietFile()});
        const std::string expect = Format("wait 8\nexpect jewels == {0}\nquit", cloud + kPack);
        for (const std::string& run : {script, expect, expect}) {
            const PilotRun b = PilotRun::Of(Arguments(second, server->Address()), run);
            EXPECT_EQ(b.exitCode, 0) << b.output;
        }
        // The account holds it: A, told that the account has moved, takes it back with the goods.
        for (const std::string& run : {takeBack + restart, expect}) {
            const PilotRun a = PilotRun::Of(Arguments(first, server->Address()), run);
            EXPECT_EQ(a.exitCode, 0) << a.output;
        }
        const JsonValue orders =
            standin::Database(database).Run("SELECT status, delivered FROM orders WHERE status = 7");
        EXPECT_EQ(orders.size(), 1u);
        server.reset();
    }
}

}  // namespace
}  // namespace nv
