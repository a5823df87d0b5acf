#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/Lifecycle.h"
#include "engine/io/KeyValueStore.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing_ui/CatchResult.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/Regist.h"
#include "game/player/AutoSave.h"
#include "game/player/DataProtect.h"
#include "game/player/LocalFile.h"
#include "game/player/SaveFile.h"
#include "game/player/trades/MsgManager.h"
#include "game/quests/AchievementInfo.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/startup/PreStart.h"
#include "game/support/TestPlayer.h"
#include "support/NoDescriptorsLeft.h"

namespace nv {
namespace {

namespace fs = std::filesystem;
using SaveFile::PathOf;

constexpr std::array kParts{SaveFile::kMain, SaveFile::kSub, SaveFile::kAqua, SaveFile::kAchv,
                            SaveFile::kSet};

// Once what is on its way is written, and what waited for it has run, as the frames after a save see it.
void AfterTheDisk() {
    DiskWriter::WaitForAll();
    DiskWriter::RunWhatWasWaiting();
}

std::map<std::string, std::string> FilesOnDisk() {
    AfterTheDisk();
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(UserInfo::RootPath())) {
        if (!entry.is_regular_file()) continue;  // the previous generations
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
    AfterTheDisk();
}

// A whole save, and whether it replaced the files.
bool SavedOnTheDisk() {
    std::optional<bool> onTheDisk;
    UserInfo::SaveNow();
    UserInfo::WhenSaved([&](bool saved) { onTheDisk = saved; });
    AfterTheDisk();
    return onTheDisk.value();
}

int FailedWritesOfASave() {
    int failures = 0;
    const int listener = Log::AddListener(
        [&](Log::Level, const std::string& line) { failures += line.starts_with("cannot write"); });
    UserInfo::SaveNow();
    AfterTheDisk();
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

// Two hours back and forward again give what the five minutes gave, through restarts and a full bar alike. A
// clock set back by more than a day is taken for one that had run ahead: the player waits no longer than
// that.
TEST(Saving, AClockSetBackGivesNoEnergyTwiceAndStallsItAtMostADay) {
    struct Case {
        const char* name;
        bool fullBeforehand;
        TimeSpan back;
        int energyFiveMinutesOn;
    };
    for (const Case& c : {Case{"spent, then two hours back", false, TimeSpan(2, 0, 0), 11},
                          Case{"full, then two hours back", true, TimeSpan(2, 0, 0), 11},
                          Case{"spent, then thirty days back", false, TimeSpan::FromDays(30), 11}}) {
        TestPlayer player;
        const DateTime start = DateTime::Now();
        player.data.SetEnergy(c.fullBeforehand ? UserInfo::DefaultEnergy : 10);
        player.user.RefreshEnergy();
        UserInfo::SaveNow();

        Calendar::Simulate(start - c.back);
        player.Restart();
        player.user.RefreshEnergy();
        player.data.SetEnergy(10);
        UserInfo::SaveNow();

        // Across the day's bound the clock counts from the set-back moment again.
        const DateTime later = c.back > UserInfo::kEnergyClockLead ? start - c.back : start;
        Calendar::Simulate(later + TimeSpan(0, 5, 0));
        player.Restart();
        player.user.RefreshEnergy();
        EXPECT_EQ(player.data.Energy(), c.energyFiveMinutesOn) << c.name;
    }
}

// A clock that ran far ahead while the game was open, with the bar full or filling, and is then put right:
// the energy comes again as it does after a restart, not once the wrong date comes round.
TEST(Saving, AClockPutRightAfterRunningFarAheadStallsNoLongerThanARestartWould) {
    for (const bool fullAhead : {true, false}) {
        TestPlayer player;
        const DateTime start = DateTime::Now();
        player.data.SetEnergy(fullAhead ? UserInfo::DefaultEnergy : 10);
        player.user.RefreshEnergy();

        Calendar::Simulate(start + TimeSpan::FromDays(365));
        player.user.RefreshEnergy();
        EXPECT_EQ(player.data.Energy(), UserInfo::DefaultEnergy) << fullAhead;

        Calendar::Simulate(start);
        player.user.RefreshEnergy();
        player.data.SetEnergy(10);
        player.user.RefreshEnergy();
        Calendar::Advance(TimeSpan(0, 5, 0));
        player.user.RefreshEnergy();
        EXPECT_EQ(player.data.Energy(), 11) << fullAhead;
    }
}

// Loaded from the generation before it, or else from its defaults; either way nothing goes up to the cloud
// until its copy has been compared with what was loaded, also after a restart.
TEST(Saving, ADamagedPartIsKeptAsideAndLoadedFromItsPreviousGenerationOrItsDefaults) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto sound = FilesOnDisk();
    int number = 0;
    for (const std::string part : kParts) {
        const std::string& stored = sound.at(part);
        const std::string plain = DataProtect::DecryptTextStr(stored).value();
        const std::array<std::string, 7> damages{"",
                                                 stored.substr(0, stored.size() / 2),
                                                 std::string(300, '\xff'),
                                                 plain.substr(0, plain.size() - 1),
                                                 DataProtect::EncryptTextStr("[1]"),
                                                 "{}",
                                                 DataProtect::EncryptTextStr("{}")};
        number = 0;
        for (const std::string& damaged : damages) {
            for (const bool previousToo : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, damage {}{}", part, number + 1, previousToo ? ", twice" : ""));
                for (const auto& [name, bytes] : sound) ASSERT_TRUE(SaveFile::WriteAndWait(name, bytes));
                ASSERT_TRUE(SaveFile::WriteAndWait(part, damaged));
                if (previousToo) ASSERT_TRUE(SaveFile::WriteAndWait(part, damaged));
                SaveFile::ReleaseUploads();
                player.Restart();
                ++number;
                const bool lost = previousToo;
                EXPECT_EQ(player.data.Level(), lost && part == SaveFile::kMain ? 1 : 7);
                EXPECT_EQ(player.play.m_nCatchCnt, lost && part == SaveFile::kSub ? 0 : 8);
                EXPECT_TRUE(SaveFile::AreUploadsHeld());
                EXPECT_EQ(SaveFile::WasAPartLost(), lost);
                EXPECT_EQ(Files::Read(PathOf(fmt::format("{}.damaged{}", part, number))), damaged);

                player.Restart();  // before any save: the previous generation is still there to load
                EXPECT_EQ(player.data.Level(), lost && part == SaveFile::kMain ? 1 : 7);
                EXPECT_TRUE(SaveFile::AreUploadsHeld());
                UserInfo::SaveNow();
                EXPECT_EQ(SaveFile::Read(part).state, LFileState::Ok);
            }
        }
    }
    SaveFile::ReleaseUploads();
    player.Restart();
    EXPECT_FALSE(SaveFile::AreUploadsHeld());
}

// A part gone with its previous generation while others are there, or the whole save gone for a player whom
// the server knows, is lost progress and not a new player: nothing goes up until the cloud copy has been
// compared.
TEST(Saving, AMissingPartOrTheMissingSaveOfAKnownPlayerHoldsUploadsBack) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto sound = FilesOnDisk();
    for (const std::string part : kParts) {
        SCOPED_TRACE(part);
        for (const auto& [name, bytes] : sound) ASSERT_TRUE(SaveFile::Write(name, bytes));
        SaveFile::ReleaseUploads();
        player.Restart();
        ASSERT_FALSE(SaveFile::AreUploadsHeld());
        fs::remove(PathOf(part));
        fs::remove(fs::path(UserInfo::RootPath()) / SaveFile::kPreviousFolder / part);
        player.Restart();
        EXPECT_TRUE(SaveFile::AreUploadsHeld());
        EXPECT_TRUE(SaveFile::WasAPartLost());
    }
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "a known player" : "a new player");
        fs::remove_all(UserInfo::RootPath());
        LocalFile::PlayerKnownAtStart = known;
        player.Restart();
        EXPECT_EQ(SaveFile::AreUploadsHeld(), known);
        EXPECT_EQ(SaveFile::WasAPartLost(), known);
        EXPECT_EQ(player.data.Level(), 1);
    }
    LocalFile::PlayerKnownAtStart = false;
}

// Whatever a start does in place of a part's own file, one line of the log says so, and names the file.
TEST(Saving, APartMissingOrDamagedAtTheStartGetsOneLine) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto sound = FilesOnDisk();
    struct Case {
        const char* fault;
        const char* said;
    };
    for (const std::string part : kParts) {
        for (const auto& [fault, said] : {Case{"missing", "is loaded from its previous generation"},
                                          Case{"gone twice", "starts from its defaults"},
                                          Case{"damaged", "a damaged save file is kept as"}}) {
            SCOPED_TRACE(fmt::format("{} {}", part, fault));
            for (const auto& [name, bytes] : sound) ASSERT_TRUE(SaveFile::WriteAndWait(name, bytes));
            ASSERT_TRUE(SaveFile::WriteAndWait(part, sound.at(part)));  // a previous generation to load
            if (std::string_view(fault) == "damaged") {
                ASSERT_TRUE(SaveFile::WriteAndWait(part, "garbled"));
            } else {
                fs::remove(PathOf(part));
            }
            if (std::string_view(fault) == "gone twice")
                fs::remove(fs::path(UserInfo::RootPath()) / SaveFile::kPreviousFolder / part);
            std::vector<std::string> lines;
            const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
                if (line.find(PathOf(part)) != std::string::npos) lines.push_back(line);
            });
            player.Restart();
            Log::RemoveListener(listener);
            ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
            EXPECT_THAT(lines[0], testing::HasSubstr(said));
            SaveFile::ReleaseUploads();
        }
    }
}

// The preferences file lost, emptied, cut short, garbled or of another shape: the player stays who the save
// says, at the save's version, so that the order ids issued to them and their cloud copy are still theirs.
TEST(Saving, ALostPreferencesFileLeavesThePlayerWhoTheSaveSays) {
    TestPlayer player(PreparedSave::Named("level7"));
    const TemporaryFolder elsewhere;
    const fs::path home = Files::DataDirectory();
    const fs::path preferences = home / "preferences.json";
    Regist::SetUID(4242);
    LocalFile::SetVer(17);
    Settle();
    const std::string kept = Files::Read(preferences).value();
    for (const std::optional<std::string>& damage : std::initializer_list<std::optional<std::string>>{
             std::nullopt, "", kept.substr(0, kept.size() / 2), std::string(64, '\x9c'), "[]"}) {
        SCOPED_TRACE(damage ? fmt::format("{:?}", *damage) : "missing");
        Regist::SetUID(0);
        DiskWriter::WaitForAll();  // what the game wrote lands before the damage
        if (damage) {
            ASSERT_TRUE(Files::WriteAtomic(preferences, *damage));
        } else {
            fs::remove(preferences);
        }
        // The next start reads the file afresh.
        Files::SetDataDirectory(elsewhere.Path());
        KeyValueStore::HasKey("a key");
        Files::SetDataDirectory(home);
        LocalFile::ReadAtStart();
        EXPECT_EQ(Regist::UID(), 4242);
        EXPECT_EQ(LocalFile::Ver(), 17);
        EXPECT_TRUE(LocalFile::PlayerKnownAtStart);
    }
    Regist::SetUID(0);
    LocalFile::PlayerKnownAtStart = false;
}

// Every file of the player there and sound, but none can be opened now (no descriptor left): none is set
// aside, the load stops, and nothing is written over them; the next start finds them all as they were.
TEST(Saving, AFileThatCannotBeOpenedNowIsNotTakenForADamagedOne) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    TestPlayer player(PreparedSave::Named("level7"));
    const fs::path home = Files::DataDirectory();
    const TemporaryFolder elsewhere;
    Regist::SetUID(4242);
    Settle();
    const auto before = FilesOnDisk();
    const std::optional<std::string> preferences = Files::Read(home / "preferences.json");
    Files::SetDataDirectory(elsewhere.Path());  // the next start reads the preferences afresh
    KeyValueStore::HasKey("a key");
    Files::SetDataDirectory(home);
    {
        NoDescriptorsLeft exhausted;
        for (const char* part : kParts) {
            SCOPED_TRACE(part);
            const SaveFile::Reading reading = SaveFile::Read(part);
            EXPECT_TRUE(reading.cannotOpenNow);
            EXPECT_THAT(reading.reason, testing::HasSubstr("Too many open files"));
        }
        LocalFile::ReadAtStart();
        EXPECT_THROW(UserInfo::LoadSettingData(), std::runtime_error);
        EXPECT_THROW(player.user.LoadX(), std::runtime_error);
    }
    UserInfo::SaveNow("FightingEnd");
    UserInfo::Instance().SaveX_Aqua();
    EXPECT_EQ(FilesOnDisk(), before) << "nothing set aside, nothing written over";
    EXPECT_EQ(Files::Read(home / "preferences.json"), preferences);

    EXPECT_EQ(KeyValueStore::GetInt("reguid"), 4242) << "the device knows its player";
    player.Restart();
    EXPECT_EQ(player.data.Level(), 7);
    EXPECT_FALSE(SaveFile::AreUploadsHeld());
    Regist::SetUID(0);
}

TEST(Saving, AKillDuringASaveLeavesEveryFileWholeAndTheSetOfThemOfOneSave) {
    TestPlayer player(PreparedSave::Named("late"));
    Settle();
    const int gold = player.data.Gold();
    const int apart = gold - player.play.m_nCatchCnt;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) {
            player.data.SetGold(player.data.Gold() + 1);
            player.play.m_nCatchCnt += 1;
            UserInfo::SaveNow();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 730 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (const char* part : kParts) ASSERT_EQ(SaveFile::Read(part).state, LFileState::Ok) << part;
        player.Restart();
        ASSERT_EQ(player.data.Gold() - player.play.m_nCatchCnt, apart) << "round " << round;
    }
    EXPECT_GE(player.data.Gold(), gold);
}

// What each of the six files holds of one save, as the game loads it.
auto LoadedParts() {
    TestPlayer::Restart();
    const UserAquaData& tanks = UserInfo::AquaData();
    std::size_t fish = 0;
    for (const FishingAquarium& tank : tanks.m_ListData) fish += tank.m_listAquaFish.size();
    return std::tuple(UserInfo::UserData().Gold(), UserInfo::PlayData().m_nCatchCnt, fish,
                      UserInfo::AchvData().IsClaimed(GameData::m_listAchivData.front()->m_strCjId),
                      UserInfo::SetData().Name(), Files::Read(PathOf(SaveFile::kVersion)).value_or(""));
}

// Puts back the files of a save, and nothing else, all written a minute ago.
void Restore(const std::map<std::string, std::string>& files) {
    fs::remove_all(UserInfo::RootPath());
    const fs::file_time_type written = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(Files::WriteAtomic(PathOf(name), bytes));
        fs::last_write_time(PathOf(name), written);
    }
}

constexpr int kStopped = 3;

// In a process of its own: changes every part, then sells a fish from the tank, which saves. The process ends
// before the given change to the folder, as if killed; without one it ends once the save is done.
int SellAFishAndStopAt(int stop) {
    const pid_t child = fork();
    if (child == 0) {
        int changes = 0;
        SaveFile::SetBeforeEachChange([&] {
            if (++changes == stop) _exit(kStopped);
        });
        UserInfo::PlayData().m_nCatchCnt += 1;
        UserInfo::AchvData().RecordClaim(GameData::m_listAchivData.front()->m_strCjId);
        UserInfo::SetData().SetName("Changed");
        BuildManager::InitConfig("", "", "1.6", "1", "1");
        MsgManager::SaleAllFish(UserInfo::AquaData().m_strMainAquaID, {0}, 500, 0);
        DiskWriter::WaitForAll();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sold fish must not come back beside its price, nor a claimed achievement beside its reward.
TEST(Saving, AKillBetweenAnyTwoFilesLeavesTheWholeOldSaveOrTheWholeNew) {
    TestPlayer player(PreparedSave::Named("level7"));
    player.user.AquaData().AddFish(player.user.AquaData().m_strMainAquaID,
                                   std::make_shared<FishingAquaFish>());
    Settle();
    const auto sound = FilesOnDisk();
    const auto old = LoadedParts();
    ASSERT_EQ(SellAFishAndStopAt(0), 0);
    const auto saved = LoadedParts();
    ASSERT_EQ(std::get<0>(saved), std::get<0>(old) + 500);
    ASSERT_EQ(std::get<2>(saved), std::get<2>(old) - 1);
    EXPECT_EQ(FilesOnDisk().size(), 6);

    int olds = 0;
    int news = 0;
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(fmt::format("stopped before change {}", stop));
        Restore(sound);
        LoadedParts();
        const int exit = SellAFishAndStopAt(stop);
        ASSERT_TRUE(exit == kStopped || exit == 0) << exit;
        const auto loaded = LoadedParts();
        olds += loaded == old;
        news += loaded == saved;
        EXPECT_THAT(loaded, testing::AnyOf(old, saved));
        EXPECT_EQ(FilesOnDisk().size(), 6) << "nothing is left beside the files";
        if (exit == 0) break;
    }
    EXPECT_GE(olds, 6) << "a kill before every part is whole on disk";
    EXPECT_GE(news, 6) << "a kill while the parts take their places";
}

// What the tanks and the purse hold, as the game loads them.
auto LoadedTanksAndPurse(std::string_view fishId) {
    TestPlayer::Restart();
    const UserAquaData& tanks = UserInfo::AquaData();
    std::size_t fish = 0;
    for (const FishingAquarium& tank : tanks.m_ListData) fish += tank.m_listAquaFish.size();
    const auto& records = UserInfo::UserData().m_listRecord;
    return std::tuple(UserInfo::UserData().Gold(), tanks.GetUserAqua().size(), fish,
                      std::ranges::count(records, fishId, &FishingRecord::m_strFishID));
}

// In a process of its own, stopped before the given change to the folder as if killed; without one it ends
// once the act is done.
int ActAndStopAt(int stop, const Action& act) {
    const pid_t child = fork();
    if (child == 0) {
        int changes = 0;
        SaveFile::SetBeforeEachChange([&] {
            if (++changes == stop) _exit(kStopped);
        });
        act();
        DiskWriter::WaitForAll();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A tank is never had without its price, nor a kept fish without its catch.
TEST(Saving, AKillLeavesATankWithItsPriceAndAKeptFishWithItsCatch) {
    constexpr const char* kFish = "Fish_04_01_10";
    CatchResult kept;
    kept._strFishID = kFish;
    kept._iFishGold = 12;
    const struct {
        const char* what;
        Action act;
    } acts[] = {
        {"a tank bought",
         [] { MsgManager::BuyAqua("Aq_0002_01", false, 300, [] { UserInfo::SaveNow("buyaqua"); }); }},
        {"a fish kept", [&] { kept.SellOrKeep(false); }},
    };
    for (const auto& [what, act] : acts) {
        SCOPED_TRACE(what);
        TestPlayer player(PreparedSave::Named("level7"));
        kept.fish = GameData::GetFish(kFish);
        player.data.SetGold(1000);
        ASSERT_FALSE(UserInfo::GetMyBestRecord(kFish));
        Settle();
        const auto sound = FilesOnDisk();
        const auto old = LoadedTanksAndPurse(kFish);
        ASSERT_EQ(ActAndStopAt(0, act), 0);
        const auto done = LoadedTanksAndPurse(kFish);
        ASSERT_NE(done, old);

        int stops = 0;
        for (int stop = 1;; ++stop) {
            SCOPED_TRACE(fmt::format("stopped before change {}", stop));
            Restore(sound);
            LoadedTanksAndPurse(kFish);
            const int exit = ActAndStopAt(stop, act);
            ASSERT_TRUE(exit == kStopped || exit == 0) << exit;
            EXPECT_THAT(LoadedTanksAndPurse(kFish), testing::AnyOf(old, done));
            if (exit == 0) break;
            ++stops;
        }
        EXPECT_GE(stops, 6);
    }
}

// A tank bought while the disk refuses its save waits for the disk, and its next save is a whole one, even
// one of the tanks alone (choosing the main tank): the tank never lands without its price.
TEST(Saving, ATankWhoseSaveFailedLandsOnlyWithItsPrice) {
    TestPlayer player(PreparedSave::Named("level7"));
    player.data.SetGold(1000);
    Settle();
    const auto old = LoadedTanksAndPurse("");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    MsgManager::BuyAqua("Aq_0002_01", false, 300, [] { UserInfo::SaveNow("buyaqua"); });
    DiskWriter::WaitForAll();
    setrlimit(RLIMIT_FSIZE, &usual);
    DiskWriter::RunWhatWasWaiting();  // the set failed, and the disk takes files again
    UserInfo::AquaData().SetMainAqua(UserInfo::AquaData().m_strMainAquaID);
    AfterTheDisk();
    const auto [gold, tanks, fish, records] = LoadedTanksAndPurse("");
    EXPECT_EQ(tanks, std::get<1>(old) + 1);
    EXPECT_EQ(gold, 700) << "the tank with its price";
}

// A save of a tank sale cut off after its commit file, once the main part had taken its place.
class CutOffSave : public testing::Test {
protected:
    void SetUp() override {
        player.user.AquaData().AddFish(player.user.AquaData().m_strMainAquaID,
                                       std::make_shared<FishingAquaFish>());
        Settle();
        sound = FilesOnDisk();
        old = LoadedParts();
        ASSERT_EQ(SellAFishAndStopAt(0), 0);
        saved = LoadedParts();

        Restore(sound);
        LoadedParts();
        ASSERT_EQ(SellAFishAndStopAt(9), kStopped);
        cutOff = FilesOnDisk();
        ASSERT_TRUE(cutOff.contains(SaveFile::kCommit));
        ASSERT_TRUE(cutOff.contains(sub));
    }

    TestPlayer player{PreparedSave::Named("level7")};
    const std::string sub = std::string(SaveFile::kSub) + SaveFile::kNextSuffix;
    std::map<std::string, std::string> sound;
    std::map<std::string, std::string> cutOff;
    decltype(LoadedParts()) old;
    decltype(LoadedParts()) saved;
};

TEST_F(CutOffSave, IsFinishedByTheNextStart) {
    Restore(cutOff);
    EXPECT_EQ(LoadedParts(), saved);
    EXPECT_EQ(FilesOnDisk().size(), 6);
}

TEST_F(CutOffSave, WithADamagedCommitFileIsFinishedByThePartsOwnChecks) {
    struct Damage {
        std::string commit;
        bool subToo;
    };
    const std::string& commit = cutOff.at(SaveFile::kCommit);
    std::string flipped = commit;
    flipped[3] ^= 1;
    for (const Damage& damage :
         {Damage{"", false}, Damage{commit.substr(0, commit.size() / 2), false}, Damage{flipped, false},
          Damage{std::string(40, '\xff'), false}, Damage{"", true}}) {
        SCOPED_TRACE(fmt::format("{:?}{}", damage.commit, damage.subToo ? ", and a damaged part" : ""));
        Restore(cutOff);
        ASSERT_TRUE(Files::WriteAtomic(PathOf(SaveFile::kCommit), damage.commit));
        if (damage.subToo) ASSERT_TRUE(Files::WriteAtomic(PathOf(sub), cutOff.at(sub).substr(1)));
        auto expected = saved;
        if (damage.subToo) std::get<1>(expected) = std::get<1>(old);
        EXPECT_EQ(LoadedParts(), expected);
        EXPECT_EQ(FilesOnDisk().size(), 6);
    }
}

// A folder where the commit file goes stopped every save before its commit: the parts beside the old files
// were never a save.
TEST_F(CutOffSave, IsThrownAwayWhenAFolderStandsWhereItsCommitFileGoes) {
    auto uncommitted = sound;
    for (const auto& [name, bytes] : cutOff)
        if (name.ends_with(SaveFile::kNextSuffix)) uncommitted[name] = bytes;
    Restore(uncommitted);
    fs::create_directories(fs::path(PathOf(SaveFile::kCommit)) / "stray");
    EXPECT_EQ(LoadedParts(), old);
    EXPECT_EQ(FilesOnDisk(), sound);
    EXPECT_TRUE(fs::is_directory(PathOf(SaveFile::kCommit) + ".damaged1"));
}

// As when an older build, which knows nothing of sets, was started after the crash and saved.
TEST_F(CutOffSave, IsThrownAwayOnceALaterSaveHasWrittenTheFiles) {
    Restore(cutOff);
    for (const auto& [name, bytes] : sound) ASSERT_TRUE(SaveFile::WriteAndWait(name, bytes));
    EXPECT_EQ(LoadedParts(), old);
    EXPECT_EQ(FilesOnDisk(), sound);
}

// The files that the set had not replaced yet were saved while the clock stood an hour ahead, and it was put
// back before this save: they are dated after the commit file, though nothing has written them since.
TEST_F(CutOffSave, IsFinishedThoughTheClockWasSetBackSinceTheFilesBeforeItWereWritten) {
    Restore(cutOff);
    const fs::file_time_type ahead = fs::file_time_type::clock::now() + std::chrono::hours(1);
    for (const auto& [name, bytes] : cutOff) {
        if (name.ends_with(SaveFile::kNextSuffix))
            fs::last_write_time(PathOf(name.substr(0, name.size() - std::strlen(SaveFile::kNextSuffix))),
                                ahead);
    }
    EXPECT_EQ(LoadedParts(), saved);
    EXPECT_EQ(FilesOnDisk().size(), 6);
}

TEST(Saving, APartThatCannotBeWrittenKeepsTheWholeOldSave) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    const auto before = FilesOnDisk();
    const fs::path inTheWay = PathOf(std::string(SaveFile::kAchv) + SaveFile::kNextSuffix);
    fs::create_directories(inTheWay / "full");
    player.data.SetGold(1);
    player.play.m_nCatchCnt = 99;

    EXPECT_EQ(FailedWritesOfASave(), 1);
    fs::remove_all(inTheWay);
    EXPECT_EQ(FilesOnDisk(), before);
    UserInfo::SaveNow();
    player.Restart();
    EXPECT_EQ(std::tuple(player.data.Gold(), player.play.m_nCatchCnt), std::tuple(1, 99));
}

// Marks a file immutable while it lives, as `chattr +i` does; the superuser's right on most file systems.
class Immutable {
public:
    explicit Immutable(fs::path path) : m_path(std::move(path)) { m_set = Mark(true); }
    ~Immutable() {
        if (m_set) Mark(false);
    }
    Immutable(const Immutable&) = delete;
    bool IsSet() const { return m_set; }

private:
    bool Mark(bool on) const {
        const int file = open(m_path.c_str(), O_RDONLY);
        int flags = 0;
        bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0) close(file);
        return done;
    }

    fs::path m_path;
    bool m_set = false;
};

// Something in the way of one part must not let the others take their places without it: the old tanks beside
// the new purse.
TEST(Saving, ASetReplacesEveryFileOrNoneAndSetsAsideWhatStandsInItsWay) {
    const struct {
        const char* what;
        const char* file;
        bool folder;
    } cases[] = {
        {"a folder where a part goes", SaveFile::kAqua, true},
        {"a folder where the commit file goes", SaveFile::kCommit, true},
        {"a part that may not be replaced", SaveFile::kAqua, false},
    };
    for (const auto& [what, file, folder] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player(PreparedSave::Named("level7"));
        Settle();
        const auto before = FilesOnDisk();
        const auto old = LoadedParts();
        const fs::path path = PathOf(file);
        std::optional<Immutable> immutable;
        if (folder) {
            fs::remove(path);
            fs::create_directories(path / "stray");
        } else if (!immutable.emplace(path).IsSet()) {
            GTEST_SKIP() << "this file system, or this user, cannot mark a file immutable";
        }
        player.data.SetGold(1);
        player.play.m_nCatchCnt = 99;
        player.user.AquaData().AddFish(player.user.AquaData().m_strMainAquaID,
                                       std::make_shared<FishingAquaFish>());

        EXPECT_EQ(SavedOnTheDisk(), folder);
        if (folder) {
            EXPECT_TRUE(fs::is_directory(path.string() + ".damaged1")) << "set aside, not thrown away";
            EXPECT_EQ(FilesOnDisk().size(), 6);
        } else {
            EXPECT_EQ(FilesOnDisk(), before);
        }
        const auto loaded = LoadedParts();
        EXPECT_EQ(std::get<0>(loaded), folder ? 1 : std::get<0>(old));
        EXPECT_EQ(std::get<1>(loaded), folder ? 99 : std::get<1>(old));
        EXPECT_EQ(std::get<2>(loaded), std::get<2>(old) + (folder ? 1 : 0));

        immutable.reset();
        player.data.SetGold(2);
        EXPECT_TRUE(UserInfo::SaveNow()) << "the next save, once the way is clear";
        player.Restart();
        EXPECT_EQ(player.data.Gold(), 2);
    }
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

// The frame hands a save over and goes on; what waits for it learns only once the writer has done with it,
// and whether the files were replaced: on a full disk they were not.
TEST(Saving, WhatWaitsForASaveLearnsOnlyOnceTheWriterIsDoneAndWhetherTheFilesWereReplaced) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    std::atomic<bool> diskBusy = true;
    DiskWriter::Hand([&] {
        while (diskBusy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    player.data.SetGold(77);
    ASSERT_TRUE(UserInfo::SaveNow());
    std::optional<bool> told;
    UserInfo::WhenSaved([&](bool onTheDisk) { told = onTheDisk; });
    DiskWriter::RunWhatWasWaiting();
    EXPECT_FALSE(told.has_value()) << "the frames go on while the disk is busy";
    diskBusy = false;
    AfterTheDisk();
    EXPECT_EQ(told, true);
    TestPlayer::Restart();
    EXPECT_EQ(player.data.Gold(), 77);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    player.data.SetGold(78);
    EXPECT_FALSE(SavedOnTheDisk());
    setrlimit(RLIMIT_FSIZE, &usual);
    TestPlayer::Restart();
    EXPECT_EQ(player.data.Gold(), 77);
}

TEST(Saving, AReadOnlyFolderLosesNothingEvenWhenItOpensUpLater) {
    TestPlayer player(PreparedSave::Named("level7"));
    Settle();
    ASSERT_TRUE(SaveFile::WriteAndWait(SaveFile::kSub, "damaged"));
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
    AfterTheDisk();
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

    ASSERT_TRUE(SaveFile::WriteAndWait(SaveFile::kAqua, ""));
    ASSERT_TRUE(SaveFile::WriteAndWait(SaveFile::kSet, std::string(50, '0')));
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
