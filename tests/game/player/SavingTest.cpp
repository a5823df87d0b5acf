#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/Lifecycle.h"
#include "game/player/AutoSave.h"
#include "game/player/DataProtect.h"
#include "game/player/SaveFile.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/startup/PreStart.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

namespace fs = std::filesystem;
using SaveFile::PathOf;

constexpr std::array kParts{SaveFile::kMain, SaveFile::kSub, SaveFile::kAqua, SaveFile::kAchv,
                            SaveFile::kSet};

std::map<std::string, std::string> FilesOnDisk() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(UserInfo::RootPath())) {
        files[entry.path().filename()] = Files::Read(entry.path()).value();
    }
    return files;
}

std::vector<std::string> StateInMemory() {
    std::vector<std::string> parts;
    using enum FileCType;
    for (const FileCType kind : {Main, Sub, Set, Aqua, Achv})
        parts.push_back(UserInfo::Instance().GetFileData(kind));
    return parts;
}

// Saves once more after a load, so that the defaults which reading fills in are on disk too.
void Settle() {
    UserInfo::SaveNow();
    TestPlayer::Restart();
    UserInfo::SaveNow();
}

int FailedWritesOfASave() {
    int failures = 0;
    const int listener = Log::AddListener(
        [&](Log::Level, const std::string& line) { failures += line.starts_with("cannot write"); });
    UserInfo::SaveNow();
    Log::RemoveListener(listener);
    return failures;
}

TEST(Saving, ANewPlayerHasTheStarterGearAndSixFiles) {
    TestPlayer player;
    EXPECT_EQ(player.data.Level(), 1);
    EXPECT_EQ(player.data.Energy(), 75);
    EXPECT_EQ(player.data.m_nBagSlot, 15);
    EXPECT_EQ(player.user.GetProp(player.data.m_EquipOnEquip.m_nReelUID)->m_strPropID, "Sr_0001_01");
    EXPECT_FALSE(player.user.CheckCastingEquip().Any());

    UserInfo::SaveNow();
    auto files = FilesOnDisk();
    EXPECT_EQ(files.size(), 6);
    EXPECT_EQ(files["d_ver.wtf"], "1.5");
    EXPECT_THAT(files["d_main.wtf"], testing::MatchesRegex("[0-9a-f]{32}[0-9]{2}[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(LocalFile::GetSaveData("d_main.wtf"), player.user.GetFileData(FileCType::Main));
}

TEST(Saving, AChangedPlayerIsTheSameAfterARestart) {
    TestPlayer player;
    Settle();
    player.data.SetGold(1234);
    player.data.SetEnergy(70);
    player.data.m_fPointCount1 = 0.1f;
    player.play.m_nCatchCnt = 17;
    RewardItem rod;
    rod.m_eRewardType = RewardType::EtcItem;
    rod.m_strItemId = "Rod_0012_01";
    rod.m_iUpgrade = 3;
    player.user.AddItem_EnhanceV2(rod);
    player.user.EquipItem(player.user.FindItem(rod.m_strItemId)->m_nPropUID);
    player.user.CouponBoxSaveAndCtrl(player.user.MakeCoupon("Coupon_refit"));
    FishingRecord fish;
    fish.m_strFishID = "Fish_01_01_01";
    fish.m_fFishWeight = 1.7f;
    player.user.AppendFish(fish);
    UserInfo::SetData().SetName("渔夫 \"Bo\" \\");
    UserInfo::SaveNow();
    const std::vector<std::string> saved = StateInMemory();

    player.data.SetGold(0);
    player.Restart();
    EXPECT_EQ(StateInMemory(), saved);
    EXPECT_EQ(player.data.Gold(), 1234);
    EXPECT_EQ(UserInfo::SetData().Name(), "渔夫 \"Bo\" \\");
}

TEST(Saving, PreparedSavesLoadAsDescribed) {
    TestPlayer player;
    for (const std::string& name : PreparedSave::Names()) {
        const PreparedSave save = PreparedSave::Named(name);
        save.Write();
        player.Restart();
        EXPECT_EQ(player.data.Level(), save.level) << name;
        EXPECT_EQ(player.data.Energy(), UserInfo::DefaultEnergy) << name;
        EXPECT_EQ(player.play.m_nCatchCnt, save.catches) << name;
        EXPECT_EQ(player.data.m_listRecord.size(), save.species) << name;
    }
}

TEST(Saving, EnergyComesBackByTheCalendarAcrossARestart) {
    TestPlayer player;
    player.data.SetEnergy(10);
    player.data.SetChristmasEnergy(0);
    Calendar::Advance(TimeSpan::FromSeconds(100));
    player.user.RefreshEnergy();
    UserInfo::SaveNow();

    Calendar::Advance(TimeSpan::FromSeconds(500));
    player.Restart();
    player.user.RefreshEnergy();
    EXPECT_EQ(player.data.Energy(), 13);
    EXPECT_EQ(UserInfo::EnergySceond(), 60);

    Calendar::Advance(TimeSpan::FromHours(6));
    player.user.RefreshEnergy();
    player.user.RefreshChristmasEnergy();
    EXPECT_EQ(player.data.Energy(), 75);
    EXPECT_EQ(player.data.ChristmasEnergy(), 3);

    player.data.SetEnergy(80);
    EXPECT_EQ(player.user.RefreshEnergy(), UserInfo::EnergyState::Full);
    EXPECT_EQ(player.data.Energy(), 80);
}

TEST(Saving, AClockSetBackTakesNoEnergyAndStallsItOnlyUntilARestart) {
    TestPlayer player;
    player.data.SetEnergy(10);
    Calendar::Advance(TimeSpan::FromDays(-30));
    EXPECT_EQ(player.user.RefreshEnergy(), UserInfo::EnergyState::NotUpdate);
    UserInfo::SaveNow();
    player.Restart();
    Calendar::Advance(TimeSpan::FromSeconds(180));
    player.user.RefreshEnergy();
    EXPECT_EQ(player.data.Energy(), 11);
}

TEST(Saving, ADamagedPartIsKeptAsideAndTheOthersLoad) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto sound = FilesOnDisk();
    for (const std::string part : kParts) {
        const std::string& stored = sound.at(part);
        const std::string plain = DataProtect::DecryptTextStr(stored).value();
        const std::array<std::string, 5> damages{"", stored.substr(0, stored.size() / 2),
                                                 std::string(300, '\xff'), plain.substr(0, plain.size() - 1),
                                                 DataProtect::EncryptTextStr("[1]")};
        int number = 0;
        for (const std::string& damaged : damages) {
            SCOPED_TRACE(fmt::format("{}, damage {}", part, ++number));
            for (const auto& [name, bytes] : sound)
                ASSERT_TRUE(SaveFile::Write(name, name == part ? damaged : bytes));
            player.Restart();
            EXPECT_EQ(player.data.Level(), part == SaveFile::kMain ? 1 : 7);
            EXPECT_EQ(player.play.m_nCatchCnt, part == SaveFile::kSub ? 0 : 8);
            UserInfo::SaveNow();
            EXPECT_EQ(SaveFile::Read(part).state, LFileState::Ok);
            EXPECT_EQ(Files::Read(PathOf(fmt::format("{}.damaged{}", part, number))), damaged);
        }
    }
}

TEST(Saving, AKillDuringASaveLeavesEveryFileWhole) {
    TestPlayer player(PreparedSave::Named("late"));
    Settle();
    const int gold = player.data.Gold();
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) {
            player.data.SetGold(player.data.Gold() + 1);
            UserInfo::SaveNow();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 730 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (const char* part : kParts) ASSERT_EQ(SaveFile::Read(part).state, LFileState::Ok) << part;
    }
    player.Restart();
    EXPECT_GE(player.data.Gold(), gold);
}

TEST(Saving, AFullDiskLeavesTheOldFilesAndIsReported) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto before = FilesOnDisk();
    player.data.SetGold(1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const int failures = FailedWritesOfASave();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_GE(failures, 6);
    EXPECT_EQ(FilesOnDisk(), before);
    EXPECT_EQ(FailedWritesOfASave(), 0);
}

TEST(Saving, AReadOnlyFolderLosesNothingEvenWhenItOpensUpLater) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    ASSERT_TRUE(SaveFile::Write(SaveFile::kSub, "damaged"));
    const auto before = FilesOnDisk();

    // Permissions do not hold for the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    fs::permissions(Files::DataDirectory(), fs::perms::all);
    fs::permissions(UserInfo::RootPath(), static_cast<fs::perms>(0555));
    ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
    player.user.LoadX();
    const int failures = FailedWritesOfASave();
    ASSERT_EQ(seteuid(self), 0);
    fs::permissions(UserInfo::RootPath(), fs::perms::all);

    EXPECT_GE(failures, 5);
    EXPECT_EQ(FilesOnDisk(), before);
    UserInfo::SaveNow();
    EXPECT_EQ(Files::Read(PathOf("d_sub.wtf.damaged1")), "damaged");
}

TEST(Saving, NothingIsWrittenOverASaveThatHasNotBeenLoaded) {
    TemporaryFolder folder;
    Files::SetDataDirectory(folder.Path());
    PreparedSave::Named("rich").Write();
    const auto before = FilesOnDisk();
    AutoSave::SaveData("Quit");
    EXPECT_EQ(FilesOnDisk(), before);
}

TEST(Saving, APauseSavesWhenSomethingChangedAndQuittingAlways) {
    TestPlayer player;
    Node::Create("evt")->AddComponent<AutoSave>();
    PreStart::GameLoadPercent = 0.3f;
    const auto goldOnDisk = [] { return SaveFile::Read(SaveFile::kMain).json["t4"].i(); };

    player.data.SetGold(5);
    Lifecycle::Pause(true);
    EXPECT_EQ(goldOnDisk(), 5);
    player.data.SetGold(6);
    UserInfo::SaveNot();
    Lifecycle::Pause(true);
    EXPECT_EQ(goldOnDisk(), 5);
    Lifecycle::Quit();
    EXPECT_EQ(goldOnDisk(), 6);
}

TEST(Saving, OnlyAnUploadRaisesTheSaveVersion) {
    TestPlayer player;
    UserInfo::SaveNow("QuestSkip");
    EXPECT_FALSE(player.user.SaveMain("upgradecost")) << "there is no server id";
    EXPECT_EQ(LocalFile::Ver(), 0);
    UserInfo::SaveNow("FightingEnd");
    LocalFile::ReadAtStart();
    EXPECT_EQ(LocalFile::Ver(), 1);
}

TEST(Saving, TheLocalCheckGivesHeadlinesOrTheLastFault) {
    TestPlayer player(PreparedSave::Named("level7"));
    LocalFile::ReadAtStart();
    EXPECT_EQ(LocalFile::State, LFileState::Ok);
    EXPECT_EQ(std::tie(LocalFile::Lv, LocalFile::Gold, LocalFile::Jewel), std::tuple(7, 3000, 50));

    ASSERT_TRUE(SaveFile::Write(SaveFile::kAqua, ""));
    ASSERT_TRUE(SaveFile::Write(SaveFile::kSet, std::string(50, '0')));
    LocalFile::CheckFile();
    EXPECT_EQ(LocalFile::State, LFileState::ErrDecrypt);
    fs::remove(PathOf(SaveFile::kMain));
    LocalFile::CheckFile();
    EXPECT_EQ(LocalFile::State, LFileState::NotExist);
}

TEST(Saving, ADownloadIsTakenWholeOrNotAtAll) {
    TestPlayer player;
    int told = 0;
    player.data.OnGoldChange.Add([&](int gold) { told = gold; });
    EXPECT_THROW(player.user.ReadSaveData({{"main", R"({"t4":9})"}, {"sub", R"({"t4":)"}}), JsonError);
    EXPECT_EQ(player.data.Gold(), 0);
    player.user.ReadSaveData({{"main", R"({"t4":9})"}, {"sub", R"({"t4":17})"}});
    EXPECT_EQ(told, 9);
    EXPECT_EQ(player.play.m_nCatchCnt, 17);
}

TEST(Saving, VersionsCompareByMajorAndThenMinor) {
    BuildManager::InitConfig("", "", "1.5", "1", "1");
    for (const char* older : {"1.4", "0.9", "", "junk"})
        EXPECT_TRUE(UserInfo::CompareVersion(older)) << older;
    for (const char* other : {"1.5", "1.10", "2.0"}) EXPECT_FALSE(UserInfo::CompareVersion(other)) << other;
}

}  // namespace
}  // namespace nv
