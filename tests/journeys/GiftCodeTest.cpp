// Gift codes typed in the settings, against the codes that the live configuration ships.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/TextInput.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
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

}  // namespace
}  // namespace nv
