// The red packets of the New Year, reached from its hub on a day of the festival.

#include <string>

#include <gtest/gtest.h>

#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/shell/framework/SingleView.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// Must stay the same day as the date strings in the first test, which look up the table row and
// the saved entry.
const DateTime kSecondDay{2027, 2, 6, 10, 0, 0};
// The knots are given before the window opens, and the first test counts its price down from these
// 25.
constexpr const char* kToThePackets =
    "home\nwait 1\ndismiss\nnewyear knots 25\ntap newYear\nwait 1\ntap RedPackets\nwait 1.5\n";

// Without a folder the game starts from the "rich" save. With one, no save is named, so the game
// loads what an earlier run left there.
PilotOptions Live(const std::filesystem::path& data = {}) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    PilotOptions options{.date = kSecondDay};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    options.game.dataDirectory = data;
    if (data.empty()) options.save = PreparedSave::Named("rich");
    return options;
}

int Knots() {
    return UserInfo::UserData().m_CountKnot;
}

TEST(RedPacket, TodaysPacketOpensForItsKnotsOnceAndStaysOpenedAfterARestart) {
    const TemporaryFolder data;
    const PreparedSave rich = PreparedSave::Named("rich");
    const std::string today = "2027-02-06";
    {
        // This run is a separate process, so the flag set in Live does not reach it and the script
        // turns the call board off itself. It ends with kill instead of quit: whatever the next
        // start finds must already have been stored when the reward window appeared.
        const PilotRun first = PilotRun::Of(
            {"--data-dir", data.Path().string(), "--save", "rich", "--date", "2027-02-06 10:00:00",
             "--server-config", standin::ServerConfig::ShippedFile().string()},
            "callboard off\n" + std::string(kToThePackets) +
                "tap packet00/**/exchange\nawait ViewTiny_RedpacketReward\nkill");
        ASSERT_EQ(first.exitCode, 0) << first.output;
    }
    Pilot pilot(Live(data.Path()));
    pilot.Run("home\nwait 1\ndismiss");
    const SaveData_UserInfo& saved = UserInfo::UserData();
    const RedPackData* packet = nullptr;
    // The row's address is kept because the cards are later matched to it by pointer, not by date.
    for (const auto& row : GameData::m_ListRedPack) {
        if (row->RP_date == today) packet = &*row;
    }
    ASSERT_TRUE(packet);
    // The price and the rewards come from the table row, so the checks follow the table if its
    // amounts change. Knots, for one, must be 25 less the row's price.
    EXPECT_EQ(Knots(), 25 - packet->RP_ConsumeCount);
    EXPECT_TRUE(saved.DicRedPack.Find(today));
    EXPECT_EQ(saved.Jewel(), rich.jewels + packet->RP_JewelCount);
    EXPECT_EQ(saved.m_CountFireWork, packet->RP_FireworkCount);

    pilot.Run("tap newYear\nwait 1\ntap RedPackets\nwait 1.5");
    const Ref<ViewTiny_RedpacketActivity> window = SingleView<ViewTiny_RedpacketActivity>::Existing();
    ASSERT_TRUE(window);
    bool shownOpened = false;
    for (const Ref<RedPackItem>& card : window->Cards()) {
        if (card->Data() == packet) shownOpened = card->State() == RedPackState::OpenedToday;
        // No card may offer an exchange now, today's included, since its packet is already opened.
        EXPECT_FALSE(card->CanExchange()) << card->Data()->RP_date;
    }
    EXPECT_TRUE(shownOpened);
    // The unopened packet of today leads the list as packet00, as the other test shows. Once it is
    // opened, a later day's card comes first, and a missed one is last.
    EXPECT_EQ(window->Cards().front()->State(), RedPackState::Later);
    EXPECT_EQ(window->Cards().back()->State(), RedPackState::Missed);
}

TEST(RedPacket, TooFewKnotsLeaveTheButtonCoveredAndNothingChanges) {
    Pilot pilot(Live());
    // The script is written out here because kToThePackets would give 25 knots, and 9 must fall
    // short of the price.
    pilot.Run("home\nwait 1\ndismiss\nnewyear knots 9\ntap newYear\nwait 1\ntap RedPackets\nwait 1.5");
    const Ref<ViewTiny_RedpacketActivity> window = SingleView<ViewTiny_RedpacketActivity>::Existing();
    ASSERT_TRUE(window);
    const Ref<RedPackItem> first = window->Cards().front();
    EXPECT_EQ(first->State(), RedPackState::Today);
    EXPECT_FALSE(first->CanExchange());
    // The card is still today's, but its button must offer no point that a press could reach.
    EXPECT_FALSE(Sight::PointToPress("packet00/**/exchange"));
    EXPECT_EQ(Knots(), 9);
}

}  // namespace
}  // namespace nv
