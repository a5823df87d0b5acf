// The live configuration's recharge gift runs from 2027-01-01 00:00:00 to 2027-12-31 23:59:59 under tag 1. A
// game left open across its start or its end opens or closes it in the jewel shop as the moment passes, and a
// purchase counts toward the run that held its approval at the server, in that game and at the next start.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "game/activities/windows/FullGiftActivity.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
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

}  // namespace
}  // namespace nv
