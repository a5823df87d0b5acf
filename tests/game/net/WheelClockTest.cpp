// The fortune wheel against a server whose clock is a few seconds behind the device's, as phones' clocks are.

#include <string>

#include "OnlineGame.h"
#include "game/foundation/WexoUtil.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"

namespace nv {
namespace {

// The device's countdown ends a few seconds before the server's midnight, and the server then still tells the
// old day. A tap on "Spin once" that comes a moment later asks again: free once the server's new day has
// begun, however soon after that first answer it comes, and 20 jewels while the server still tells the old
// day.
class WheelClock : public OnlineGame {
protected:
    // Taps "Spin once" when the server tells `now`, and gives the jewels that the turn took.
    int TapWhenTheServerTells(const std::string& now) {
        PilotOptions options;
        options.game.server = server.Address();
        options.game.dataDirectory = data.Path();
        options.date = {2027, 3, 1, 23, 59, 30};
        options.save =
            PreparedSave{.level = 10, .jewels = 50, .adjust = [](SaveData_UserInfo& user, FishingPlayData&) {
                             user.m_LastSavedFortuneWheelFreeTurnDate =
                                 WexoUtil::DateToStr(DateTime(2027, 3, 1, 10, 0, 0));
                         }};
        server.Say("gettime", "2027-03-01 23:59:26.000");
        pilot.emplace(options);
        Await("the home scene", UISceneManager::IsInMain, Pilot::kPatience);
        Wait(1);
        pilot->Run("rewards wheel");
        Wait(1.5);
        EXPECT_TRUE(ViewTiny_FortuneWheel::Instance);
        EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());

        // The device's midnight: the countdown ends and the server, asked, still tells the old day.
        server.Say("gettime", "2027-03-01 23:59:57.000");
        pilot->Skip(30);
        Wait(0.5f);
        EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());

        server.Say("gettime", now + ".000");
        Wait(1);
        SaveData_UserInfo& user = UserInfo::UserData();
        const int jewels = user.Jewel();
        const size_t turns = user.m_listFWRewardHistory.size();
        pilot->Tap("bt_roll_once");
        Wait(6);
        EXPECT_EQ(user.m_listFWRewardHistory.size(), turns + 1);
        const GeneralKVI& prize = user.m_listFWRewardHistory.back();
        return (prize.ID == "Ie_jewel_01" ? prize.Val : 0) - (user.Jewel() - jewels);
    }
};

TEST_F(WheelClock, ATapAfterTheServersMidnightIsFreeThoughTheServerToldTheOldDayJustBefore) {
    EXPECT_EQ(TapWhenTheServerTells("2027-03-02 00:00:01"), 0);
    EXPECT_EQ(WexoUtil::StringToDate(UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate).Date(),
              DateTime(2027, 3, 2, 0, 0, 0));
}

TEST_F(WheelClock, ATapWhileTheServerStillTellsTheOldDayPays) {
    EXPECT_EQ(TapWhenTheServerTells("2027-03-01 23:59:59"), 20);
    EXPECT_EQ(WexoUtil::StringToDate(UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate).Date(),
              DateTime(2027, 3, 1, 0, 0, 0));
}

}  // namespace
}  // namespace nv
