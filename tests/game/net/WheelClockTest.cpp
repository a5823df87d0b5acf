// The fortune wheel against a server whose clock is not the device's, as phones' clocks are not.

#include <string>

#include "OnlineGame.h"
#include "game/foundation/WexoUtil.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"

namespace nv {
namespace {

class WheelClock : public OnlineGame {
protected:
    // Opens the wheel on the device's `date` after the day's free turn, while the server tells `serverTime`.
    void OpenTheWheel(DateTime date, const std::string& serverTime) {
        PilotOptions options;
        options.game.server = server.Address();
        options.game.dataDirectory = data.Path();
        options.date = date;
        options.save =
            PreparedSave{.level = 10, .jewels = 50, .adjust = [](SaveData_UserInfo& user, FishingPlayData&) {
                             user.m_LastSavedFortuneWheelFreeTurnDate =
                                 WexoUtil::DateToStr(DateTime(2027, 3, 1, 10, 0, 0));
                         }};
        server.Say("gettime", serverTime + ".000");
        pilot.emplace(options);
        Await("the home scene", UISceneManager::IsInMain, Pilot::kPatience);
        Wait(1);
        pilot->Run("rewards wheel");
        Wait(1.5);
        ASSERT_TRUE(ViewTiny_FortuneWheel::Instance);
        EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    }

    // Taps "Spin once", and gives the jewels that the turn took.
    int TapOnce() {
        SaveData_UserInfo& user = UserInfo::UserData();
        const int jewels = user.Jewel();
        const size_t turns = user.m_listFWRewardHistory.size();
        pilot->Tap("bt_roll_once");
        Wait(6);
        EXPECT_EQ(user.m_listFWRewardHistory.size(), turns + 1);
        const GeneralKVI& prize = user.m_listFWRewardHistory.back();
        return (prize.ID == "Ie_jewel_01" ? prize.Val : 0) - (user.Jewel() - jewels);
    }

    static DateTime FreeTurnDay() {
        return WexoUtil::StringToDate(UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate).Date();
    }

    // A device a few seconds ahead: its countdown ends before the server's midnight, and the server then
    // still tells the old day; the tap comes when the server tells `now`.
    int TapAfterTheDevicesMidnightWhenTheServerTells(const std::string& now) {
        OpenTheWheel({2027, 3, 1, 23, 59, 30}, "2027-03-01 23:59:26");
        server.Say("gettime", "2027-03-01 23:59:57.000");
        pilot->Skip(30);
        Wait(0.5f);
        EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
        server.Say("gettime", now + ".000");
        Wait(1);
        return TapOnce();
    }
};

// A tap on "Spin once" a moment after the server told the old day asks again: free once the server's new day
// has begun, however soon after that first answer it comes, and 20 jewels while the server still tells the
// old day.
TEST_F(WheelClock, ATapAfterTheServersMidnightIsFreeThoughTheServerToldTheOldDayJustBefore) {
    EXPECT_EQ(TapAfterTheDevicesMidnightWhenTheServerTells("2027-03-02 00:00:01"), 0);
    EXPECT_EQ(FreeTurnDay(), DateTime(2027, 3, 2, 0, 0, 0));
}

TEST_F(WheelClock, ATapWhileTheServerStillTellsTheOldDayPays) {
    EXPECT_EQ(TapAfterTheDevicesMidnightWhenTheServerTells("2027-03-01 23:59:59"), 20);
    EXPECT_EQ(FreeTurnDay(), DateTime(2027, 3, 1, 0, 0, 0));
}

// A device clock set back an hour: the server's midnight comes while the device's countdown still runs, and
// the new day's free turn is offered then, by the time that has passed since the server last told it.
TEST_F(WheelClock, ADeviceClockBehindTheServersStillOffersTheNewDaysFreeTurnAtTheServersMidnight) {
    OpenTheWheel({2027, 3, 1, 23, 0, 0}, "2027-03-01 23:59:50");
    server.Say("gettime", "2027-03-02 00:00:01.000");
    Wait(12);
    EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    EXPECT_EQ(TapOnce(), 0);
    EXPECT_EQ(FreeTurnDay(), DateTime(2027, 3, 2, 0, 0, 0));
}

// A device clock a day ahead of the server's: the countdown runs by the server's clock, as the turn is
// charged, and does not stand at zero while a turn costs jewels.
TEST_F(WheelClock, ADeviceClockADayAheadCountsDownByTheServersClock) {
    OpenTheWheel({2027, 3, 2, 12, 0, 0}, "2027-03-01 12:00:00");
    Wait(10);
    EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    const std::string label = Sight::TextOf("nextFree/timer");
    EXPECT_NE(label.find("11:59:"), std::string::npos) << label;
    EXPECT_EQ(TapOnce(), 20);
}

}  // namespace
}  // namespace nv
