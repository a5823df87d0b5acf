// The fortune wheel, opened as the list of events opens it.

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr const char* kOpen = "home\nwait 1\nrewards wheel\nwait 1.5\n";

// Taps "Spin once" as the day's second turn, which takes no jewels: only a prize of jewels adds to them.
void SpinOnceFree(Pilot& pilot) {
    SaveData_UserInfo& data = UserInfo::UserData();
    const int jewels = data.Jewel();
    pilot.Run("tap bt_roll_once\nwait 6");
    ASSERT_EQ(data.m_listFWRewardHistory.size(), 2);
    const GeneralKVI& prize = data.m_listFWRewardHistory.back();
    EXPECT_EQ(data.Jewel() - jewels, prize.ID == "Ie_jewel_01" ? prize.Val : 0);
}

TEST(Wheel, AFreeTurnADayTenTurnsFor180AndTheHistoryOfBoth) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(kOpen);
    SaveData_UserInfo& data = UserInfo::UserData();
    const int jewels = data.Jewel();
    ASSERT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());

    pilot.Run("tap bt_roll_once\nwait 6");
    EXPECT_EQ(data.Jewel() - jewels, data.m_listFWRewardHistory.back().ID == "Ie_jewel_01"
                                         ? data.m_listFWRewardHistory.back().Val
                                         : 0);
    EXPECT_EQ(data.m_listFWRewardHistory.size(), 1);
    EXPECT_FALSE(data.m_LastSavedFortuneWheelFreeTurnDate.empty());
    EXPECT_TRUE(Sight::Find("once/prize"));
    pilot.Run("tap once/ok\nwait 0.5");
    EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    EXPECT_NE(Sight::TextOf("nextFree/timer"), "");

    const int before = data.Jewel();
    pilot.Run("tap bt_roll_ten\nwait 6");
    int jewelsWon = 0;
    for (size_t i = 1; i < data.m_listFWRewardHistory.size(); ++i) {
        if (data.m_listFWRewardHistory[i].ID == "Ie_jewel_01") jewelsWon += data.m_listFWRewardHistory[i].Val;
    }
    EXPECT_EQ(data.Jewel(), before - 180 + jewelsWon);
    EXPECT_EQ(data.m_listFWRewardHistory.size(), 11);
    EXPECT_EQ(ViewTiny_FortuneWheel::Instance->RollerAngle(),
              FortuneWheel::SectorAngle(ViewTiny_FortuneWheel::Instance->LastDraws().front()));
    pilot.Run("tap ten/ok\nwait 0.5\ntap history\nwait 0.5");
    EXPECT_EQ(std::ranges::count(Sight::TextOf("history/**/lines"), '\n'), 10);

    // The next server day, the single turn is free again.
    pilot.Run("tap history/**/close\ntap second/**/close\nwait 1\nskip 86400\n" +
              std::string("rewards wheel\nwait 1.5"));
    EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
}

// The prizes are granted and saved at the tap, but the top bar shows them only when the wheel stops on them:
// while it turns, the bar shows the charge alone.
TEST(Wheel, TheTopBarShowsThePrizesWhenTheWheelStops) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(kOpen);
    const SaveData_UserInfo& data = UserInfo::UserData();
    const auto bar = [] {
        return Sight::TextOf("info/Gold/text") + " " + Sight::TextOf("info/Jewel/text") + " " +
               Sight::TextOf("info/Energy/text");
    };
    const auto shown = [&](int gold, int jewels, int energy) {
        return WexoUtil::GetMoneyI32(gold) + " " + WexoUtil::GetJewelI32(jewels) + " " +
               Format("{0}/{1}", energy, UserInfo::DefaultEnergy);
    };
    const int gold = data.Gold();
    const int jewels = data.Jewel();
    const int energy = data.Energy();
    ASSERT_EQ(bar(), shown(gold, jewels, energy));

    pilot.Run("tap bt_roll_ten\nwait 2");
    ASSERT_TRUE(ViewTiny_FortuneWheel::Instance->IsSpinning());
    ASSERT_NE(shown(data.Gold(), data.Jewel(), data.Energy()), shown(gold, jewels - 180, energy))
        << "the ten draws won no gold, jewels or energy";
    EXPECT_EQ(bar(), shown(gold, jewels - 180, energy));

    pilot.Run("wait 4");
    ASSERT_FALSE(ViewTiny_FortuneWheel::Instance->IsSpinning());
    EXPECT_EQ(bar(), shown(data.Gold(), data.Jewel(), data.Energy()));
}

// The counts turn round with their sectors but stand upright wherever the wheel stops, also on its lower
// half.
TEST(Wheel, TheCountsStandUprightWhereverTheWheelStops) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(kOpen);
    const auto expectUpright = [](const char* when) {
        const Ref<Node> roller = Sight::Find("Roller");
        ASSERT_TRUE(roller);
        int counts = 0;
        for (const Ref<Node>& slot : roller->Children()) {
            const Ref<Node> count = slot->Find("count");
            if (!count) continue;
            ++counts;
            const float z =
                std::fmod(count->EulerAngles().z - roller->Parent()->EulerAngles().z + 360, 360.f);
            EXPECT_TRUE(z < 0.5f || z > 359.5f) << when << ": " << slot->Name() << " stands at " << z;
        }
        EXPECT_EQ(counts, 10);
    };
    expectUpright("before a spin");
    pilot.Run("tap bt_roll_ten\nwait 2");
    expectUpright("during the spin");
    pilot.Run("wait 4");
    EXPECT_NE(std::fmod(ViewTiny_FortuneWheel::Instance->RollerAngle(), 360.f), 0);
    expectUpright("where it stopped");
}

// Every opening shuffles the wheel, but the template's first sector always stands in the last place.
TEST(Wheel, EachOpeningShufflesTheSectorsWithTheTemplatesFirstLast) {
    std::set<std::string> orders;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Pilot pilot({.seed = seed, .save = PreparedSave::Named("rich")});
        pilot.Run(kOpen);
        const auto& sectors = ViewTiny_FortuneWheel::Instance->Sectors();
        ASSERT_EQ(sectors.size(), 10);
        EXPECT_EQ(sectors.back()->GetNode().Name(), "sector0") << seed;
        std::string order;
        for (const Ref<FishingFortuneWheelSector>& sector : sectors) order += sector->GetNode().Name().back();
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1);
}

// The free turn is dated by the server's time at the turn: past midnight it is the new day's. Without an
// answer the turn is still free and paid, and the day's free turn stays open.
TEST(Wheel, TheFreeTurnIsDatedByTheServerTimeAskedAtTheTurn) {
    {
        Pilot pilot({.date = {2027, 3, 1, 23, 58, 0}, .save = PreparedSave::Named("rich")});
        pilot.Run(std::string(kOpen) + "wait 4\nskip 180\ntap bt_roll_once\nwait 6");
        const SaveData_UserInfo& data = UserInfo::UserData();
        EXPECT_EQ(data.m_listFWRewardHistory.size(), 1);
        EXPECT_EQ(WexoUtil::StringToDate(data.m_LastSavedFortuneWheelFreeTurnDate).Date(),
                  DateTime(2027, 3, 2, 0, 0, 0));
    }
    {
        Pilot pilot({.save = PreparedSave::Named("rich")});
        pilot.Run(std::string(kOpen) + "server down\nwait 4\ntap bt_roll_once\nwait 6");
        const SaveData_UserInfo& data = UserInfo::UserData();
        EXPECT_EQ(data.m_listFWRewardHistory.size(), 1);
        EXPECT_EQ(data.m_LastSavedFortuneWheelFreeTurnDate, "");
        EXPECT_TRUE(Sight::Find("once/prize"));
    }
}

// With the window open across the server's midnight after the day's free turn, the countdown ends at zero and
// the new day's free turn is offered there and then: a tap that comes as it ends, or later, takes no jewels.
TEST(Wheel, TheCountdownEndsAtMidnightWithTheNewDaysFreeTurn) {
    for (const char* tapAt : {"wait 2\n", ""}) {
        SCOPED_TRACE(*tapAt ? "a tap later" : "a tap as the countdown ends");
        Pilot pilot({.date = {2027, 5, 11, 23, 50, 0}, .save = PreparedSave{.level = 10, .jewels = 50}});
        pilot.Run(std::string(kOpen) + "tap bt_roll_once\nwait 6\ntap once/ok\nwait 1\nskip 580\nwait 0.1");
        ASSERT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
        const std::string beforeMidnight = Sight::TextOf("nextFree/timer");
        EXPECT_NE(beforeMidnight.find("00:00:"), std::string::npos) << beforeMidnight;

        pilot.Run("skip 320\n" + std::string(tapAt));
        if (*tapAt) {
            EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
            EXPECT_FALSE(Sight::Find("nextFree/timer"));
        }
        SpinOnceFree(pilot);
        EXPECT_EQ(WexoUtil::StringToDate(UserInfo::UserData().m_LastSavedFortuneWheelFreeTurnDate).Date(),
                  DateTime(2027, 5, 12, 0, 0, 0));
    }
}

// The server cannot be reached as the countdown ends: once it can again, the window hears the new day by
// itself and offers its free turn, which the first tap takes.
TEST(Wheel, TheNewDaysFreeTurnComesOnceTheServerIsBackAfterMidnight) {
    Pilot pilot({.date = {2027, 5, 11, 23, 50, 0}, .save = PreparedSave{.level = 10, .jewels = 50}});
    pilot.Run(std::string(kOpen) + "tap bt_roll_once\nwait 6\ntap once/ok\nwait 1\nskip 580\nwait 0.1\n" +
              "server down\nskip 320\nwait 12");
    EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    pilot.Run("server up\nwait 8");
    EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    EXPECT_FALSE(Sight::Find("nextFree/timer"));
    SpinOnceFree(pilot);
}

TEST(Wheel, TooFewJewelsForTenOpenTheShortageOfferEvenWithAFreeTurn) {
    Pilot pilot({.save = PreparedSave{.level = 10, .jewels = 100}});
    pilot.Run(kOpen);
    pilot.Run("tap bt_roll_ten\nwait 1");
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    EXPECT_EQ(UserInfo::UserData().Jewel(), 100);
    EXPECT_TRUE(UserInfo::UserData().m_listFWRewardHistory.empty());
    EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
}

// Closed, or killed, in the middle of a spin: what it drew is paid and kept, and so is the day's free turn.
TEST(WheelAfterAKill, ASpinCutShortKeepsItsPrizesAndItsFreeTurn) {
    for (const char* end : {"tap second/**/close\nwait 1\nkill", "kill"}) {
        SCOPED_TRACE(end);
        const TemporaryFolder data;
        const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                            std::string(kOpen) + "tap bt_roll_ten\nwait 1\n" + end);
        ASSERT_EQ(first.exitCode, 0) << first.output;

        Pilot pilot({.game = {.dataDirectory = data.Path()}});
        pilot.Run(kOpen);
        const SaveData_UserInfo& saved = UserInfo::UserData();
        EXPECT_EQ(saved.m_listFWRewardHistory.size(), 10);
        int jewelsWon = 0;
        for (const GeneralKVI& entry : saved.m_listFWRewardHistory) {
            if (entry.ID == "Ie_jewel_01") jewelsWon += entry.Val;
        }
        EXPECT_EQ(saved.Jewel(), PreparedSave::Named("rich").jewels - 180 + jewelsWon);
        EXPECT_TRUE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
    }
}

TEST(WheelAfterAKill, TheFreeTurnOfTheDayIsNotGivenTwice) {
    const TemporaryFolder data;
    const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                        std::string(kOpen) + "tap bt_roll_once\nwait 0.5\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run(kOpen);
    EXPECT_EQ(UserInfo::UserData().m_listFWRewardHistory.size(), 1);
    EXPECT_FALSE(ViewTiny_FortuneWheel::Instance->isFreeAvailale());
}

}  // namespace
}  // namespace nv
