#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ViewMask.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/ExpectedErrors.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using testing::HasSubstr;

const PilotOptions kGallery{.game = {.firstScene = "Gallery"}};

TEST(Pilot, TapsAndDragsGoThroughTheHitTest) {
    Pilot pilot(kGallery);
    int sold = 0;
    Scene::Find("sell")->GetComponent<Button>()->onClick.Add([&] { ++sold; });
    pilot.Run("tap sell \n tap Gallery/**/sell/text");
    EXPECT_EQ(sold, 2);

    EXPECT_FALSE(Sight::Find("cardBlue"));
    pilot.Run("press cardGold \n drag 0 -40 \n drag 0 -90 \n release \n await cardBlue 1");
    EXPECT_THAT([&] { pilot.Run("wait 2 \n tap shelf/**/card"); },
                testing::ThrowsMessage<PilotFailure>(
                    HasSubstr("line 2 (tap shelf/**/card): shelf/**/card is not on")));
}

// The failure says which lock holds and which lines took and released it last.
TEST(Pilot, InputThatStaysLockedIsAFailure) {
    Pilot pilot(kGallery);
    ViewMask::Lock(true);
    EXPECT_THAT([&] { pilot.Wait(31); },
                testing::ThrowsMessage<PilotFailure>(testing::AllOf(
                    HasSubstr("locked for 30 s: lock 1 held"), HasSubstr("lock on to 1 by PilotTest.cpp:"))));
    ViewMask::Lock(false);
}

// A held game plays on at the machine's pace until the file appears, and fails once its time is out.
TEST(Pilot, AHoldPlaysOnInRealTimeUntilItsFileAppears) {
    Pilot pilot(kGallery);
    const TemporaryFolder folder;
    const std::filesystem::path go = folder.Path() / "go";
    const int before = Time::FrameCount();
    std::thread other([go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(Files::WriteAtomic(go, ""));
    });
    pilot.Run(Format("hold {0} 10", go.string()));
    other.join();
    EXPECT_GE(Time::FrameCount() - before, 20) << "about 30 frames in half a second";
    EXPECT_LE(Time::FrameCount() - before, 120);
    EXPECT_THAT([&] { pilot.Run(Format("hold {0}/never 0.2", folder.Path().string())); },
                testing::ThrowsMessage<PilotFailure>(HasSubstr("never did not appear within 0.2 s")));
}

// A long run passes over a line that a server that dropped out left undone, but never a defect of the game.
TEST(Pilot, ATriedLineIsPassedOverWhenItCannotBeDoneButNotWhenTheGameShowsADefect) {
    Pilot pilot(kGallery);
    ViewMask::Lock(false);  // the gallery has no lock of its own to reset what a test before left
    pilot.Run("try tap nowhere \n try await nowhere 1 \n try swim \n tap sell");
    {
        const ExpectedErrors errors;
        Log::Error("a thrown exception");
        EXPECT_THAT([&] { pilot.Run("try tap nowhere"); },
                    testing::ThrowsMessage<PilotFailure>(HasSubstr("a thrown exception")));
    }
    ViewMask::Lock(true);
    EXPECT_THAT([&] { pilot.Run("try wait 31"); },
                testing::ThrowsMessage<PilotFailure>(HasSubstr("locked for 30 s")));
    ViewMask::Lock(false);
}

// A defect fails the run whatever line shows it: one that plays no frame, and the script's end, at which the
// last screen is read as a window would draw it.
TEST(Pilot, AnErrorFailsTheRunAlsoAtALineThatPlaysNoFrameAndAtTheEnd) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home");
    const ExpectedErrors errors;
    const Ref<Label> shown = Sight::Find("feedback/text")->GetComponent<Label>();
    shown->SetKey("_No_Such_Text");
    EXPECT_THAT([&] { pilot.Run("state\ntree feedback"); },
                testing::ThrowsMessage<PilotFailure>(
                    HasSubstr("line 2 (tree feedback): missing text: \"_No_Such_Text\"")));
    shown->SetKey("_Nor_This_One");
    pilot.Run("state");
    EXPECT_THAT([&] { pilot.End(); }, testing::ThrowsMessage<PilotFailure>(
                                          HasSubstr("as the script ended: missing text: \"_Nor_This_One\"")));
}

// A test scene loads no texts, so a label's key shows there as it is: that fails the run as a key that the
// texts lack does, at the script's end and at a screenshot.
TEST(Pilot, AKeyShownAsItIsWhereNoTextsAreLoadedFailsTheRun) {
    for (const char* script : {"wait 0.2", "wait 0.2\nshot {}"}) {
        const TemporaryFolder folder;
        Pilot pilot({.game = {.firstScene = "TestSounds"}});
        const ExpectedErrors errors;
        Sight::Find("board/title")->GetComponent<Label>()->SetKey("_Click_AnyPart");
        EXPECT_THAT(
            [&] {
                pilot.Run(fmt::format(fmt::runtime(script), (folder.Path() / "shot.png").string()));
                pilot.End();
            },
            testing::ThrowsMessage<PilotFailure>(
                HasSubstr("missing text: \"_Click_AnyPart\" at UI Root/board/title")))
            << script;
    }
}

// The reel offers energy for jewels in place of a cast: the angler says so at once rather than wait for a
// bite, and fishes on once the calendar has brought energy back.
TEST(Pilot, FishingWithoutEnergyFailsAtOnceAndSaysWhy) {
    PreparedSave save = PreparedSave::Named("returning");
    save.adjust = [](SaveData_UserInfo& main, FishingPlayData&) { main.SetEnergy(2); };
    Pilot pilot({.save = save});
    pilot.Run("gofishing 1");
    const double start = Time::RealExact();
    EXPECT_THAT([&] { pilot.Run("fish 1"); },
                testing::ThrowsMessage<PilotFailure>(HasSubstr("no energy for a cast (2 left)")));
    EXPECT_LT(Time::RealExact() - start, 10);

    pilot.Run("skip 3600\nfish 1");
}

// What cannot be sold shows no tick box in the bag's sale of many, and in a new game the starter gear comes
// first: in a full bag whose first screen of rows holds nothing to sell, the angler scrolls down to what
// can be.
TEST(Pilot, TheAnglerScrollsPastWhatCannotBeSoldToMakeRoomInAFullBag) {
    PreparedSave save = PreparedSave::Named("returning");
    save.adjust = [](SaveData_UserInfo& main, FishingPlayData&) {
        for (int64_t uid = 900; uid < 906; ++uid) main.m_listProp.emplace_back("Rod_0001_01", 1, uid);
        for (int64_t uid = 600; std::ssize(main.m_listProp) < main.m_nBagSlot; ++uid)
            main.m_listProp.emplace_back("Line_0002_01", 100, uid);
    };
    Pilot pilot({.save = save});
    pilot.Run("gofishing 1");
    const std::size_t held = UserInfo::UserData().m_listProp.size();
    pilot.Run("fish 1");
    EXPECT_LT(UserInfo::UserData().m_listProp.size(), held);
}

// Bamboo rods sell for nothing: a bag full of them is made bigger, with the jewels of the save.
TEST(Pilot, TheAnglerMakesTheBagBiggerWhenNothingInItCanBeSold) {
    PreparedSave save = PreparedSave::Named("returning");
    save.adjust = [](SaveData_UserInfo& main, FishingPlayData&) {
        for (int64_t uid = 900; std::ssize(main.m_listProp) < main.m_nBagSlot; ++uid)
            main.m_listProp.emplace_back("Rod_0001_01", 1, uid);
    };
    Pilot pilot({.save = save});
    pilot.Run("gofishing 1");
    const SaveData_UserInfo& player = UserInfo::UserData();
    const int slots = player.m_nBagSlot;
    const std::size_t held = player.m_listProp.size();
    pilot.Run("fish 1");
    EXPECT_GT(player.m_nBagSlot, slots);
    EXPECT_GE(player.m_listProp.size(), held);
}

TEST(Pilot, TheSameSeedAndScriptGiveTheSameTreeAndPicture) {
    const TemporaryFolder folder;
    const auto play = [&](const char* seed) {
        const std::filesystem::path shot = folder.Path() / "shot.png";
        const PilotRun run =
            PilotRun::Of({"--scene", "Gallery", "--seed", seed}, "monkey 60\ntree\nshot " + shot.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return std::pair(run.output, Files::Read(shot).value());
    };
    const auto first = play("7");
    EXPECT_TRUE(play("7") == first);
    EXPECT_NE(play("8").first, first.first);
}

pid_t StartPilot(std::vector<std::string> words, const std::string& output) {
    const std::string program = (Files::ProgramDirectory() / "pilot").string();
    words.insert(words.begin(), program);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    pid_t pilot = 0;
    const int failed = posix_spawn(&pilot, program.c_str(), &redirect, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    return failed == 0 ? pilot : 0;
}

// As the game's window ends at SIGTERM: the game quits, keeping what only its end writes (the waiting
// statistics, the save's version part), and the run ends without a failure.
TEST(Pilot, SigtermEndsTheGameAsItsWindowDoesSavingAndPassing) {
    const TemporaryFolder folder;
    const std::string script = (folder.Path() / "script").string();
    const std::string output = (folder.Path() / "output").string();
    const std::filesystem::path data = folder.Path() / "data";
    ASSERT_TRUE(Files::WriteAtomic(script, "home\nwait 1\nstate\nwait 1000000\nstate"));
    const pid_t game = StartPilot({"--data-dir", data.string(), "--save", "returning", script}, output);
    ASSERT_NE(game, 0);

    // In the long wait once the first state is out.
    for (int tries = 0; Files::Read(output).value_or("").find("\"scene\"") == std::string::npos; ++tries) {
        if (tries == 600) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << "the game did not get home: " << Files::Read(output).value_or("");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(Files::Exists(data / "77777/l_fr.json"));
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    const std::string said = Files::Read(output).value_or("");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_THAT(said, HasSubstr("pilot: ended by SIGTERM at line 4, saved"));
    EXPECT_TRUE(Files::Exists(data / "77777/l_fr.json"));
    EXPECT_TRUE(Files::Exists(data / "77777/d_ver.wtf"));
}

// Whatever line is under way, SIGTERM ends it within moments: the angler's, whose deadlines are reckoned on
// the frame clock that stands still once the game has quit, and the lines that play no frame at all.
TEST(Pilot, SigtermEndsEveryKindOfLineAtOnce) {
    const struct {
        const char* kind;
        std::string lines;  // repeated, after a state line at the water, for longer than the test waits
        int repeats;
        std::vector<std::string> ends;  // the lines that SIGTERM may stop (or come before, between two)
    } kCases[] = {
        {"fish", "skip 100000\nfish 3\n", 1000, {"fish 3", "skip 100000"}},
        {"cast and fight", "skip 100000\ncast\nfight\n", 3000, {"cast", "fight", "skip 100000"}},
        {"fight", "skip 100000\ncast\nfight 100000\n", 3000, {"cast", "fight 100000", "skip 100000"}},
        {"monkey", "monkey 100000\n", 1, {"monkey 100000"}},
        {"state", "state\n", 1'000'000, {"state"}},
        {"tree", "tree\n", 100'000, {"tree"}},
    };
    for (const auto& [kind, lines, repeats, ends] : kCases) {
        const TemporaryFolder folder;
        const std::string script = (folder.Path() / "script").string();
        const std::string output = (folder.Path() / "output").string();
        std::string text = "home\ngofishing 1\nstate\n";
        for (int i = 0; i < repeats; ++i) text += lines;
        ASSERT_TRUE(Files::WriteAtomic(script, text));
        const pid_t game =
            StartPilot({"--data-dir", (folder.Path() / "data").string(), "--save", "rich", script}, output);
        ASSERT_NE(game, 0) << kind;
        for (int tries = 0; Files::Read(output).value_or("").find("\"scene\"") == std::string::npos;
             ++tries) {
            ASSERT_LT(tries, 600) << kind << ": the game did not get to the water";
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(game, SIGTERM);
        int status = 0;
        for (int tries = 0; waitpid(game, &status, WNOHANG) == 0; ++tries) {
            if (tries == 200) {
                kill(game, SIGKILL);
                waitpid(game, &status, 0);
                ADD_FAILURE() << kind << ": still playing 20 s after SIGTERM";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const std::string said = Files::Read(output).value_or("");
        constexpr std::string_view kEnded = "pilot: ended by SIGTERM at line ";
        const size_t at = said.find(kEnded);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind;
        if (at == std::string::npos) {
            ADD_FAILURE() << kind << ": " << said.substr(said.size() - std::min<size_t>(said.size(), 300));
            continue;
        }
        const std::vector<std::string> scriptLines = Split(text, '\n');
        const int line = std::stoi(said.substr(at + kEnded.size()));
        ASSERT_GT(line, 3) << kind;
        EXPECT_THAT(ends, testing::Contains(scriptLines.at(line - 1))) << kind;
    }
}

// As the first line after a start, `fish` counts its goal from the save's catches once the save is read: a
// player whose start goes straight to the water lands two more than the save holds.
TEST(Pilot, FishAsTheFirstLineCountsFromTheSavesCatches) {
    const TemporaryFolder folder;
    PilotOptions options{.save = PreparedSave{.catches = 8, .placesEntered = 0}};
    options.game.dataDirectory = folder.Path();
    Pilot pilot(options);
    pilot.Run("fish 2\nexpect catches >= 10");
}

// The pilot keeps the phone's notices in its data directory, and its help says so.
TEST(Pilot, ItsHelpSaysWhereThePhoneKeepsItsNotices) {
    const PilotRun run = PilotRun::Of({"--help"}, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("phone in the data directory"));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("nuvifin-phone")));
}

TEST(Pilot, AMistakeOnTheCommandLineOrInTheScriptGivesOneLine) {
    const std::string kSizes =
        "each side from 160 to 4096 pixels, the width at most the height (see --help)\n";
    const struct {
        std::vector<std::string> arguments;
        const char* script;
        std::string output;
    } cases[] = {
        {{"--size", "big"}, "", "error: --size: big is no size like 540x960: " + kSizes},
        {{"--size", "4000x8000"}, "", "error: --size: 4000x8000 is no size like 540x960: " + kSizes},
        {{"--size", "960x540"}, "", "error: --size: 960x540 is no size like 540x960: " + kSizes},
        {{"--server-config", "/nowhere.jsonc"},
         "",
         "error: --server-config: File does not exist: /nowhere.jsonc (see --help)\n"},
        {{"--colour"}, "", "error: The following argument was not expected: --colour (see --help)\n"},
        {{"--scene", "Nowhere"}, "", "pilot: scenes/Nowhere.xml: missing asset\n"},
        {{"--scene", "Gallery"}, "wait 1\nswim", "pilot: line 2 (swim): there is no such line\n"},
    };
    for (const auto& [arguments, script, output] : cases) {
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.output, output);
    }
}

// A second game in one process, on the next day, as a journey plays one: the achievement kinds of the first
// game's tables are not what the second reads.
TEST(Pilot, ASecondGameOnTheNextDayReadsItsOwnTables) {
    const TemporaryFolder folder;
    PilotOptions first{.save = PreparedSave::Named("level7")};
    first.game.dataDirectory = folder.Path();
    {
        Pilot pilot(first);
        pilot.Run("home\nwait 1\nquit");
    }
    ASSERT_FALSE(UserInfo::PlayData().m_bSecondDayLoginSuc);
    PilotOptions next = first;
    next.save.reset();
    next.date = first.date.AddDays(1);
    Pilot pilot(next);
    pilot.Run("home\nwait 1");
    EXPECT_TRUE(UserInfo::PlayData().m_bSecondDayLoginSuc);
}

}  // namespace
}  // namespace nv
