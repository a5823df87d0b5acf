// The competition's rules in the game: who may enter, which registrations are paid and from which session,
// the bands of places, and a prize that a kill cannot pay twice.

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/TestPlayer.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/activities/GameEntry.h"
#include "game/activities/windows/ViewTiny_GameEntryGetReward.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

GameEntryInfo Session(const char* day, int number, int state = -1) {
    return {.DateTime = day,
            .Session = number,
            .StartTime = "12:00",
            .EndTime = "14:00",
            .GameIcon = "AllIcon",
            .GameName = "Cup",
            .GameState = state,
            .GameType = 1,
            .GetRewardTime = "30",
            .GameRewardList = {"50_6200", "30_3000", "20_1500", "10_800", "5_400", "2_200"}};
}

// Once what is on its way is written, and what waited for it has run, as the next frame sees it.
void AfterTheDisk() {
    DiskWriter::WaitForAll();
    DiskWriter::RunWhatWasWaiting();
}

UserInfoM Registration(const char* name, int place, const char* start = "2027-03-01 12:10:00") {
    return {.UserID = "7",
            .GameName = name,
            .StartTime = start,
            .CanReward = true,
            .UserRankScore = place,
            .GameOver = true};
}

TEST(CompetitionRules, PlacesFallInBandsAndLocationsInRegions) {
    for (const auto& [place, band] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 0}, {9, 1}, {10, 2}, {999, 4}, {1000, 5}, {100000000, -1}})
        EXPECT_EQ(Competition::RankBand(place), band) << place;
    EXPECT_EQ(Competition::RegionOf("内蒙古呼和浩特"), MyPlaceType::HuaBei);
    EXPECT_EQ(Competition::RegionOf("香港"), MyPlaceType::HuaNan);
    EXPECT_EQ(Competition::RegionOf("重庆"), MyPlaceType::XiBu);
    EXPECT_EQ(Competition::RegionOf("somewhere"), MyPlaceType::HuaZhong);
    EXPECT_EQ(Competition::RewardText({"1", "2"}, 4), "---") << "fewer prizes than bands";
    EXPECT_EQ(Competition::WindowEnd("2027-03-01 13:50:00", "2027-03-01 14:00:00"), "2027-03-01 14:00:00");
}

TEST(CompetitionRules, EachDueRegistrationIsPaidFromItsOwnSessionAndAPlaceIsNeeded) {
    TestPlayer player;
    GameEntryInfoList reply{.GameTime = "2027-03-01 15:00:00", .CanGoIt = 0};
    reply.GameEntryInfos = {Session("y", 1), Session("y", 2), Session("t", 1), Session("t", 2)};
    reply.GameUserInfoM = {Registration("HuaNan_0_0", 3), Registration("HuaNan_0_1", 0),
                           Registration("HuaNan_0_1", 12, "2027-02-28 12:05:00")};
    const GameEntry::Decision decision = GameEntry::Decide(reply, GameEntryType::Middle, 7, {});
    EXPECT_FALSE(decision.enters) << "level 7 is for the first tier";
    EXPECT_STREQ(decision.refusal, "_GameEntry_LevelNotEnough");
    ASSERT_EQ(decision.rewards.size(), 2u) << "place 0 earns nothing; the refusal keeps what is due";
    EXPECT_EQ(decision.rewards[0].session.DateTime, "t");
    EXPECT_EQ(decision.rewards[0].session.Session, 1);
    EXPECT_EQ(decision.rewards[1].session.DateTime, "y") << "yesterday's registration, yesterday's session";
    EXPECT_EQ(decision.rewards[1].session.Session, 2);

    reply.CanGoIt = 2;
    EXPECT_STREQ(GameEntry::Decide(reply, GameEntryType::Primary, 7, {}).refusal, "_GameEntry_HaveOtherGame");
    reply.CanGoIt = 0;
    EXPECT_TRUE(GameEntry::Decide(reply, GameEntryType::Primary, 16, {}).enters);
}

TEST(CompetitionRules, AUsedWindowOfARunningSessionComesBackWithItsEnd) {
    TestPlayer player;
    TUI_WorldSphere::m_GameEntryType = GameEntryType::Primary;
    GameEntryInfoList reply{.GameTime = "2027-03-01 13:55:00", .CanGoIt = 1};
    reply.GameEntryInfos = {Session("t", 2, 0)};
    reply.GameUserInfoM = {Registration("HuaNan_0_1", 4, "2027-03-01 13:50:00")};
    reply.GameUserInfoM[0].CanReward = false;
    GameEntry::Decide(reply, GameEntryType::Primary, 7, {});
    EXPECT_EQ(player.user.m_strGameStartTime, "2027-03-01 13:50:00");
    EXPECT_EQ(player.user.m_strGameEndTime, "2027-03-01 14:00:00") << "clipped to the session's end";
    TUI_WorldSphere::m_GameEntryType = GameEntryType::None;
}

// A claim stopped at each of its steps: killed before its save is on the disk, once the save is there, once
// the claimed list is too; and a save that the disk refuses. The prize is paid once whatever the step, and
// listed as claimed only once the save that pays it is on the disk.
TEST(CompetitionRules, APrizeIsPaidOnceWhereverItsClaimStops) {
    enum class Stop { BeforeTheDisk, AfterTheSave, AfterTheList, DiskRefuses };
    const struct {
        const char* what;
        Stop stop;
        bool paid;
    } cases[] = {
        {"killed before its save is on the disk", Stop::BeforeTheDisk, false},
        {"killed once its save is on the disk", Stop::AfterTheSave, true},
        {"killed once the claimed list is on the disk too", Stop::AfterTheList, true},
        {"a disk that refuses its save", Stop::DiskRefuses, false},
    };
    const UserInfoM first = Registration("HuaNan_0_1", 1);
    const std::string key = Competition::RewardKey(first);
    for (const auto& [what, stop, paid] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player;
        UserInfo::SaveNow();
        AfterTheDisk();
        const int jewels = player.data.Jewel();
        const int gold = player.data.Gold();
        const pid_t child = fork();
        if (child == 0) {
            if (stop == Stop::BeforeTheDisk) DiskWriter::Hand([] { pause(); });  // a disk that never answers
            if (stop == Stop::DiskRefuses) {
                // Too small for a part of the save, big enough for the claimed list.
                const rlimit full{200, RLIM_INFINITY};
                std::signal(SIGXFSZ, SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &full);
            }
            ViewTiny_GameEntryGetReward::Grant(first, Session("t", 2));
            if (stop == Stop::BeforeTheDisk) _exit(0);
            DiskWriter::WaitForAll();
            if (stop == Stop::AfterTheSave) _exit(0);
            AfterTheDisk();  // the frame that learns of the save
            DiskWriter::WaitForAll();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        TestPlayer::Restart();
        EXPECT_EQ(player.data.Jewel(), jewels + (paid ? 50 : 0));
        EXPECT_EQ(GameRewardList::Load().Has(key), stop == Stop::AfterTheList);
        EXPECT_EQ(ViewTiny_GameEntryGetReward::Grant(first, Session("t", 2)).has_value(), !paid)
            << "due until its save is on the disk, and then never again";
        AfterTheDisk();
        DiskWriter::WaitForAll();
        TestPlayer::Restart();
        EXPECT_EQ(player.data.Jewel(), jewels + 50);
        EXPECT_EQ(player.data.Gold(), gold + 6200);
        EXPECT_EQ(GameRewardList::Load().Has(key), stop != Stop::AfterTheSave)
            << "the record in the save stands for a list that a kill kept from the disk";
    }
}

// A list of claimed prizes that cannot be read now (here: it may not be read) is no damaged one: a claim does
// not write a list of its own over it, and the save's record of the prize keeps it from being paid twice.
TEST(CompetitionRules, AClaimedListThatCannotBeReadNowIsNotWrittenOver) {
    TestPlayer player;
    const std::filesystem::path file = GameRewardList::File();
    const std::string listed = R"({"m_strkey":["HuaNan_0_1 earlier"]})";
    ASSERT_TRUE(Files::WriteAtomic(file, listed));
    for (const std::filesystem::path& folder : {file.parent_path().parent_path(), file.parent_path()})
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Permissions do not hold for the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
    GameRewardList::Add("HuaNan_0_1 now");
    DiskWriter::WaitForAll();
    ASSERT_EQ(seteuid(self), 0);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Files::Read(file), listed);
}

TEST(CompetitionRules, APlaceAndABandWithAPrizeAreNeeded) {
    TestPlayer player;
    const int jewels = player.data.Jewel();
    EXPECT_FALSE(ViewTiny_GameEntryGetReward::Grant(Registration("HuaNan_0_2", 0), Session("t", 3)))
        << "no place, no prize";
    GameEntryInfo short_ = Session("t", 3);
    short_.GameRewardList.resize(1);
    EXPECT_FALSE(ViewTiny_GameEntryGetReward::Grant(Registration("HuaNan_0_2", 40), short_))
        << "a band without a prize grants nothing";
    EXPECT_EQ(player.data.Jewel(), jewels);
}

TEST(CompetitionRules, AMarkerShowsTheDaysHoursAndItsTiersFirstPrize) {
    TestPlayer player;
    const Ref<GameEntry> marker = Instantiate<GameEntry>("UI/Activities/GameEntryMarker");
    marker->Init({.StartTime = "09:00",
                  .EndTime = "22:00",
                  .GameIcon = "AllIcon",
                  .GameRewardList = "50_6200-100_37000-150_96000"},
                 1);
    EXPECT_EQ(marker->GetNode().FindDescendant("time")->GetComponent<Label>()->Text(), "Today：09:00-22:00");
    EXPECT_EQ(marker->GetNode().FindDescendant("prize")->GetComponent<Label>()->Text(), "100");
    marker->InitNull();
    EXPECT_EQ(marker->GetNode().FindDescendant("prize")->GetComponent<Label>()->Text(), "---");
}

}  // namespace
}  // namespace nv
