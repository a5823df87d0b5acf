// The live configuration's recharge gift runs from 2027-01-01 00:00:00 to 2027-12-31 23:59:59 under tag 1. A
// game left open across its start or its end opens or closes it in the jewel shop as the moment passes, and a
// purchase counts toward the run that held its approval at the server, in that game and at the next start.

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "game/activities/windows/FullGiftActivity.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

const DateTime kStart{2027, 1, 1, 0, 0, 0};
const DateTime kEnd{2027, 12, 31, 23, 59, 59};

PilotOptions LiveAt(DateTime date, const TemporaryFolder& data) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    PilotOptions options{.date = date, .save = PreparedSave::Named("returning")};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    options.game.dataDirectory = data.Path();
    return options;
}

bool GiftShown() {
    return Sight::Find("ViewTiny_BuyJewel/**/fullGift") != nullptr;
}

std::string Paid() {
    return Sight::TextOf("ViewTiny_BuyJewel/**/fullGift/**/total");
}

std::string PaidText(int yuan) {
    return LocalizationFish::Get(FullGiftActivity::CURRENT_MONEY, yuan);
}

// The 60-yuan pack, which the live offer makes 900 jewels, approved at the sheet; then the shop again.
void BuySixtyYuan(Pilot& pilot) {
    pilot.Run(
        "tap ViewTiny_BuyJewel/**/Item4/bgBtn\nawait PaySheet/**/approve\npay approve\n"
        "await ViewTiny_CDKShow/**/sure 10\ntap ViewTiny_CDKShow/**/sure\nwait 1");
    if (!Sight::Find("ViewTiny_BuyJewel/**/Item4/bgBtn")) pilot.Run("open jewels\nwait 1");
}

// A game started 20 seconds before the New Year, still open, buys the 60-yuan pack after midnight: the gift
// opened with the year, in the shop that was open, and the purchase counts there, and at the next start.
TEST(RechargeGiftJourney, AGameOpenOnNewYearsEveCountsWhatItPaysAfterMidnight) {
    const TemporaryFolder data;
    {
        Pilot pilot(LiveAt(kStart.AddSeconds(-20), data));
        pilot.Run("home\nwait 1\nopen jewels\nwait 1");
        ASSERT_LT(DateTime::Now(), kStart) << "the journey is to start before midnight";
        EXPECT_FALSE(GiftShown()) << "not yet";
        pilot.Run("skip 45\nwait 2");
        EXPECT_TRUE(GiftShown()) << "opened at midnight, in the shop that was open";
        EXPECT_EQ(Paid(), PaidText(0));
        const int jewels = UserInfo::UserData().Jewel();
        BuySixtyYuan(pilot);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 900);
        EXPECT_EQ(UserInfo::Instance().RechargeAmount(), 60);
        EXPECT_EQ(Paid(), PaidText(60));
        EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/tier0/claim")) << "6 CNY reached";
        EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/tier1/claim")) << "30 CNY reached";
        pilot.Run("quit");
    }
    const PilotRun next =
        PilotRun::Of({"--data-dir", data.Path().string(), "--date", "2027-01-01 00:10:00", "--server-config",
                      standin::ServerConfig::ShippedFile().string()},
                     "home\nwait 1\nopen jewels\nwait 1\ntree ViewTiny_BuyJewel/**/fullGift\nquit");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find(PaidText(60)), std::string::npos) << next.output;
}

// At the end, the mirror: a game open across it closes the gift, whose glowing chests pay nothing from then
// on, and a purchase approved after the end counts toward nothing; what was paid within it stays its run's.
TEST(RechargeGiftJourney, AGameOpenAcrossTheEndCountsNothingPaidAfterIt) {
    const TemporaryFolder data;
    Pilot pilot(LiveAt(kEnd.AddSeconds(-40), data));
    pilot.Run("home\nwait 1\nopen jewels\nwait 1");
    ASSERT_LT(DateTime::Now(), kEnd) << "the journey is to start before the end";
    ASSERT_TRUE(GiftShown());
    BuySixtyYuan(pilot);
    ASSERT_LT(DateTime::Now(), kEnd) << "bought before the end";
    EXPECT_EQ(UserInfo::Instance().RechargeAmount(), 60);
    EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/tier0/claim"));
    pilot.Run("skip 60\nwait 2");
    EXPECT_FALSE(GiftShown()) << "closed at its end, in the shop that was open";
    EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/FirstPayGo_Net")) << "the first purchase's place again";
    EXPECT_FALSE(UserInfo::Instance().IsFullGiftActivity);
    const int jewels = UserInfo::UserData().Jewel();
    BuySixtyYuan(pilot);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 900);
    EXPECT_EQ(UserInfo::Instance().RechargeAmount(), 60) << "paid after the end";
    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(0).empty()) << "no chest is paid once the gift is over";
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 900);
}

// Players set a phone's clock back. On the embedded server the device's calendar is the server's: moved back
// ten minutes across the start the gift closes, and on again it opens with the 60 yuan paid within it, as the
// server recorded them; a start before the start and one within it show them too, and the claimed chest
// stays claimed.
TEST(RechargeGiftJourney, ACalendarMovedBackAcrossTheStartKeepsWhatWasPaidWithinTheGift) {
    const TemporaryFolder data;
    {
        Pilot pilot(LiveAt(kStart.AddSeconds(3), data));
        pilot.Run("home\nwait 1\nopen jewels\nwait 1");
        ASSERT_TRUE(GiftShown());
        BuySixtyYuan(pilot);
        ASSERT_EQ(Paid(), PaidText(60));
        pilot.Run("tap ViewTiny_BuyJewel/**/tier0/claim\nwait 1\ntry tap ViewTiny_CDKShow/**/sure\nwait 1");
        pilot.Run("skip -600\nwait 8");
        EXPECT_FALSE(GiftShown()) << "before its start again";
        pilot.Run("skip 600\nwait 8");
        if (!GiftShown()) pilot.Run("open jewels\nwait 1");
        ASSERT_TRUE(GiftShown()) << "open again";
        EXPECT_EQ(Paid(), PaidText(60));
        EXPECT_FALSE(Sight::Find("ViewTiny_BuyJewel/**/tier0/claim")) << "claimed once";
        pilot.Run("skip -600\nwait 8\nquit");
    }
    for (const char* date : {"2026-12-31 23:55:00", "2027-01-01 00:20:00"}) {
        SCOPED_TRACE(date);
        const PilotRun next = PilotRun::Of(
            {"--data-dir", data.Path().string(), "--date", date, "--server-config",
             standin::ServerConfig::ShippedFile().string()},
            "home\nwait 1\nskip 600\nwait 8\nopen jewels\nwait 1\ntree ViewTiny_BuyJewel/**/fullGift\n"
            "quit");
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_NE(next.output.find(PaidText(60)), std::string::npos) << next.output;
    }
}

// A device an hour behind its server, which keeps the true time (here the live configuration's New Year): the
// game takes its order ids ten seconds before the start, opens the gift as the server's clock passes it, and
// buys the 60-yuan pack 3 s after the start. The sheet's notice says when the phone approved it, by the
// phone's wrong clock, and that it went at once: the server places the approval on its own clock, within the
// gift.
TEST(RechargeGiftJourney, ADeviceAnHourBehindItsServerCountsWhatItPaysWithinTheGift) {
    const TemporaryFolder data;
    const TemporaryFolder serverFolder;
    Calendar::StartAt(kStart.AddSeconds(-10));
    standin::Server server({.database = serverFolder.Path() / standin::Server::kDatabaseName,
                            .config = standin::ServerConfig::ShippedFile()});
    const std::filesystem::path ready = serverFolder.Path() / "ready.png";
    const std::filesystem::path go = serverFolder.Path() / "go";
    const std::string script = Format(
        "home\nwait 3\ndismiss\nshot {0}\nhold {1} 60\nskip 20\nwait 8\nopen jewels\nwait 1\n"
        "tap ViewTiny_BuyJewel/**/Item4/bgBtn\nawait PaySheet/**/approve\npay approve\n"
        "await ViewTiny_CDKShow/**/sure 10\ntap ViewTiny_CDKShow/**/sure\nwait 1\n"
        "try open jewels\nwait 1\ntree ViewTiny_BuyJewel/**/fullGift\nquit\n",
        ready.string(), go.string());
    std::future<PilotRun> game = std::async(std::launch::async, [&] {
        return PilotRun::Of(
            {"--data-dir", data.Path().string(), "--server", server.Address(), "--server-config",
             standin::ServerConfig::ShippedFile().string(), "--save", "returning", "--date",
             kStart.AddSeconds(-10).AddHours(-1).ToString("yyyy-MM-dd HH:mm:ss")},
            script);
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(ready));
    Calendar::StartAt(kStart.AddSeconds(3));
    ASSERT_TRUE(Files::WriteAtomic(go, "go"));
    const PilotRun run = game.get();
    Calendar::UseSystemClock();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The game is another process, whose English texts this one has not read.
    EXPECT_NE(run.output.find(R"(total "Paid: 60 CNY")"), std::string::npos) << run.output;
    const std::vector<JsonValue> paid =
        standin::Database(serverFolder.Path() / standin::Server::kDatabaseName)
            .Run("SELECT fullgift FROM orders WHERE status = 7");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.front().at("fullgift"), 1) << "within the gift's run, by the server's clock";
}

}  // namespace
}  // namespace nv
