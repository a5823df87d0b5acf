// Gift codes typed in the settings, against the codes that the live configuration ships.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/TextInput.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr const char* kOpenSettings = "home\nwait 1\ndismiss\ntap withHead/avatar\nwait 1\n";

std::string TypeAndRedeem(const std::string& code) {
    return "tap code\ntype " + code + "\nwait 0.2\ntap exchange\nwait 1\n";
}

PilotOptions Live(const std::filesystem::path& data = {}) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    return {.game = {.dataDirectory = data, .serverConfig = standin::ServerConfig::ShippedFile()},
            .save = data.empty() ? std::optional(PreparedSave::Named("rich")) : std::nullopt};
}

// The message that the gift-code line has put up, which its button then closes.
std::string Message(Pilot& pilot) {
    pilot.Await("ViewTiny_Common/**/ok");
    const std::string text = ViewTiny_Common::Instance->m_lblContent->Text();
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Wait(0.5f);
    return text;
}

TEST(GiftCodeRestart, TheItemsOfACodeAreKeptThoughTheGameIsKilledBeforeTheListIsConfirmed) {
    const TemporaryFolder data;
    const PilotRun first =
        PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich", "--server-config",
                      standin::ServerConfig::ShippedFile().string()},
                     "callboard off\n" + std::string(kOpenSettings) + TypeAndRedeem("nuvifin2027") +
                         "await ViewTiny_CDKShow/**/sure\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Pilot pilot(Live(data.Path()));
    pilot.Run("home\nwait 1\ndismiss");
    const SaveData_UserInfo& saved = UserInfo::UserData();
    const PreparedSave rich = PreparedSave::Named("rich");
    EXPECT_EQ(saved.Jewel(), rich.jewels + 200);
    EXPECT_EQ(saved.Gold(), rich.gold + 20000);
    EXPECT_EQ(saved.BoxKey_Copper(), 3);

    // The server has it spent.
    pilot.Run(std::string("tap withHead/avatar\nwait 1\n") + TypeAndRedeem("NUVIFIN2027"));
    EXPECT_EQ(Message(pilot), LocalizationFish::Get("_CDK_HadGive"));
    EXPECT_EQ(saved.Jewel(), rich.jewels + 200);
}

// The uses of a code that the server holds, each with the key that the game sent with it.
std::vector<std::string> Uses(const std::filesystem::path& data, const std::string& code) {
    standin::Database database(data / "server.sqlite");
    std::vector<std::string> keys;
    for (const JsonValue& row : database.Run("SELECT requestKey FROM giftCodeUses WHERE code = ?", code))
        keys.push_back(row.at("requestKey").is_string() ? row.at("requestKey").get<std::string>() : "");
    return keys;
}

int Count(const std::string& id) {
    return static_cast<int>(
        std::ranges::count(UserInfo::UserData().m_listProp, id, &GeneralProp::m_strPropID));
}

// Killed before the code went out, after the server spent it, and after the grant but before its save: the
// next start that reaches the server asks again under the same key, and grants the items once. A code typed
// again after that is refused as ever.
TEST(GiftCodeRestart, AKillAtEachStepOfTheExchangeGrantsTheItemsOnceAtALaterStart) {
    const struct {
        const char* moment;
        const char* killOn;
        bool spent;           // the server has spent the code when the game dies
        bool serverDownNext;  // the next start finds no server, and leaves the code noted for the one after
        bool codeGoneNext =
            false;  // the code has left the configuration by the next start (its campaign ended)
    } kills[] = {
        {"before the code is sent", "gift code NUVIFIN2027 noted as sent", false, false},
        {"after the server spent it", "gift code NUVIFIN2027 answered with state 1", true, false},
        {"after the grant, before its save", "gift code NUVIFIN2027 granted, and now saved", true, false},
        {"after the server spent it, and no server at the next start", "gift code NUVIFIN2027 answered", true,
         true},
        {"after the grant, before its save, and the code gone at the next start",
         "gift code NUVIFIN2027 granted, and now saved", true, false, true},
    };
    const std::vector<std::string> live{"--server-config", standin::ServerConfig::ShippedFile().string()};
    // The live configuration, whose first gift code has ended and left it.
    const TemporaryFolder ended;
    const std::filesystem::path shipped = standin::ServerConfig::ShippedFile();
    for (const char* beside : {"players.jsonc", "socket-test-key.pem"})
        std::filesystem::copy_file(shipped.parent_path() / beside, ended.Path() / beside);
    std::string config = Files::Read(shipped).value();
    const size_t code = config.find(R"("code": "NUVIFIN2027")");
    ASSERT_NE(code, std::string::npos);
    config.replace(code, 21, R"("code": "NUVIFIN2026")");
    ASSERT_TRUE(Files::WriteAtomic(ended.Path() / "server.jsonc", config));
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.moment);
        const TemporaryFolder data;
        std::vector<std::string> arguments{"--data-dir", data.Path().string()};
        arguments.insert(arguments.end(), live.begin(), live.end());
        std::vector<std::string> first = arguments;
        first.insert(first.end(), {"--save", "rich"});
        const PilotRun killed =
            PilotRun::Of(first, "callboard off\n" + std::string(kOpenSettings) + "killon " + kill.killOn +
                                    "\n" + TypeAndRedeem("nuvifin2027") + "wait 5\nexpect popups == 99");
        ASSERT_EQ(killed.exitCode, 0) << killed.output;
        ASSERT_EQ(Uses(data.Path(), "NUVIFIN2027").size(), kill.spent ? 1 : 0);
        if (kill.serverDownNext) {
            std::vector<std::string> verbose = arguments;
            verbose.push_back("--verbose");
            const PilotRun offline = PilotRun::Of(verbose, "server down\nwait 6\nquit");
            ASSERT_EQ(offline.exitCode, 0) << offline.output;
            EXPECT_NE(offline.output.find("gift code NUVIFIN2027 is still unanswered"), std::string::npos);
        }
        std::vector<std::string> next = arguments;
        if (kill.codeGoneNext) next.back() = (ended.Path() / "server.jsonc").string();
        const PilotRun settled = PilotRun::Of(next, "wait 6\nquit");
        ASSERT_EQ(settled.exitCode, 0) << settled.output;

        Pilot pilot(Live(data.Path()));
        pilot.Run("home\nwait 1\ndismiss");
        const SaveData_UserInfo& saved = UserInfo::UserData();
        const PreparedSave rich = PreparedSave::Named("rich");
        EXPECT_EQ(saved.Jewel(), rich.jewels + 200);
        EXPECT_EQ(saved.Gold(), rich.gold + 20000);
        EXPECT_EQ(saved.BoxKey_Copper(), 3);
        EXPECT_EQ(Count("Rod_0012_01"), 1);
        EXPECT_TRUE(saved.m_listGiftCodesSent.empty());
        const std::vector<std::string> uses = Uses(data.Path(), "NUVIFIN2027");
        ASSERT_EQ(uses.size(), 1);
        EXPECT_FALSE(uses[0].empty()) << "the use holds the game's key";

        pilot.Run(std::string("tap withHead/avatar\nwait 1\n") + TypeAndRedeem("NUVIFIN2027"));
        EXPECT_EQ(Message(pilot), LocalizationFish::Get("_CDK_HadGive"));
        EXPECT_EQ(saved.Jewel(), rich.jewels + 200);
        EXPECT_TRUE(saved.m_listGiftCodesSent.empty());
    }
}

TEST(GiftCode, EachRefusalHasItsMessageAndChangesNothing) {
    Pilot pilot(Live());
    pilot.Run(kOpenSettings);
    const int jewels = UserInfo::UserData().Jewel();
    const struct {
        const char* code;
        const char* message;
    } cases[] = {{"OLDTIDE", "_CDK_OutDate"},
                 {"springtide", "_CDK_DateNotCome"},
                 {"NOSUCHCODE", "_CDK_CheckInput"},
                 {"礼包", "_CDK_CheckInput"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        pilot.Run(TypeAndRedeem(c.code));
        EXPECT_EQ(Message(pilot), LocalizationFish::Get(c.message));
        // The refused code stays for correction.
        const Ref<TextInput> field = Sight::Find("ViewTiny_CDK/**/code")->GetComponent<TextInput>();
        EXPECT_FALSE(field->Value().empty());
        field->SetValue({});
    }
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
}

TEST(GiftCode, ASilentServerEndsInTheNetworkMessageAndClearsTheField) {
    Pilot pilot(Live());
    pilot.Run(std::string(kOpenSettings) + "server down\n" + TypeAndRedeem("FIRSTCAST"));
    EXPECT_EQ(Message(pilot), LocalizationFish::Get("_NetError_CDK"));
    EXPECT_EQ(Sight::TextOf("code/text"), "");
    pilot.Run("server up\n" + TypeAndRedeem("FIRSTCAST"));
    pilot.Run("await ViewTiny_CDKShow/**/sure\ntap ViewTiny_CDKShow/**/sure\nwait 1");
    EXPECT_EQ(UserInfo::UserData().Jewel(), PreparedSave::Named("rich").jewels + 100);
}

// The server spends a code as it answers, so a code whose note the disk refuses is not sent: the player is
// told, and once the disk takes files again the same code gives its items.
TEST(GiftCode, ADiskThatRefusesTheNoteSendsNothingAndTheCodeStillGivesLater) {
    Pilot pilot(Live());
    pilot.Run(kOpenSettings);
    const int jewels = UserInfo::UserData().Jewel();
    const std::filesystem::path inTheWay = UserInfo::RootPath() + "d_main.wtf.next";
    std::filesystem::create_directories(inTheWay / "full");
    pilot.Run(TypeAndRedeem("nuvifin2027"));
    EXPECT_EQ(Message(pilot), LocalizationFish::Get("_Save_Failed"));
    EXPECT_FALSE(Sight::Find("ViewTiny_Common")) << "told once";
    EXPECT_FALSE(Sight::Find("ViewTiny_CDKShow"));
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
    EXPECT_TRUE(UserInfo::UserData().m_listGiftCodesSent.empty());

    std::filesystem::remove_all(inTheWay);
    Sight::Find("ViewTiny_CDK/**/code")->GetComponent<TextInput>()->SetValue({});
    pilot.Run(TypeAndRedeem("nuvifin2027"));
    pilot.Run("await ViewTiny_CDKShow/**/sure\ntap ViewTiny_CDKShow/**/sure\nwait 1");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 200);
}

}  // namespace
}  // namespace nv
