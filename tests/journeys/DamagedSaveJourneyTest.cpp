#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// The player's main file and the generation before it are both damaged, and the game is started with the
// server up, off, or dropping out. What that start loads must never overwrite the richer cloud copy, which
// the next start with the server up offers, and which is kept once taken.
class DamagedSaveJourney : public testing::TestWithParam<std::string> {
protected:
    PilotRun Play(std::vector<std::string> arguments, const std::string& script) {
        arguments.insert(arguments.begin(), {"--data-dir", data.Path().string()});
        PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    JsonValue CloudCopy() {
        standin::Database database(data.Path() / "server.sqlite");
        const auto rows = database.Run("SELECT Exp, Ver FROM saves");
        return rows.size() == 1 ? rows[0] : JsonValue();
    }

    JsonValue CloudParts() {
        standin::Database database(data.Path() / "server.sqlite");
        return database.Run("SELECT name, json FROM parts ORDER BY name");
    }

    void Damage(const fs::path& file) { ASSERT_TRUE(Files::WriteAtomic(data.Path() / "77777" / file, "{[")); }

    TemporaryFolder data;
};

TEST_P(DamagedSaveJourney, NeverOverwritesTheCloudCopyWhichTheNextStartOffers) {
    Play({"--save", "rich"}, "wait 3\nexpect level == 20\ngofishing 1\nfish 1\nwait 3\nquit\n");
    const JsonValue uploaded = CloudCopy();
    ASSERT_FALSE(uploaded.is_null());
    Damage("d_main.wtf");
    Damage(fs::path("previous") / "d_main.wtf");

    if (GetParam() == "off") Play({"--server", "off"}, "wait 10\nexpect level == 1\nfish 2\nquit\n");
    if (GetParam() == "flaky") Play({}, "wait 10\nserver flaky 1\nexpect level == 1\nwait 40\nquit\n");
    EXPECT_EQ(CloudCopy(), uploaded);

    {
        PilotOptions options;
        options.game.dataDirectory = data.Path();
        Pilot pilot(options);
        pilot.Await("ViewTiny_SyncConflict", 20);
        // The first quest of a player who starts over waits under it.
        pilot.AwaitThat("the choice", [] { return Sight::PointToPress("keepCloud").has_value(); });
        pilot.Run("tap keepCloud\nwait 5\nexpect level == 20\nquit");
    }
    const PilotRun after = Play({}, "wait 5\nexpect level == 20\nstate\nquit\n");
    EXPECT_EQ(after.output.find("ViewTiny_SyncConflict"), std::string::npos);
    EXPECT_GE(CloudCopy().value("Exp", 0), uploaded.value("Exp", 0));
}

INSTANTIATE_TEST_SUITE_P(WithTheServer, DamagedSaveJourney, testing::Values("up", "off", "flaky"),
                         [](const auto& info) { return info.param; });

// A purchase delivered and uploaded, and then its main part damaged (the generation before it, which the
// start loads, is older than the grant) or gone with that generation: the start must offer the cloud copy
// that holds the purchase before anything goes up, and keeping it gives the jewels once.
class PurchaseThenDamage : public DamagedSaveJourney {};

TEST_P(PurchaseThenDamage, TheCloudCopyThatHoldsThePurchaseIsOfferedAndKept) {
    Play(
        {"--save", "returning"},
        "await bottomRight/aquarium\nwait 5\nshortage 1\nwait 1\ntap ViewTiny_NotEnoughJewel/**/buy\nwait 1\n"
        "pay approve\nawait ViewTiny_CDKShow/**/sure\nwait 3\nkill\n");
    const JsonValue uploaded = CloudCopy();
    ASSERT_FALSE(uploaded.is_null());
    if (GetParam() == "damaged") {
        Damage("d_main.wtf");
    } else {
        fs::remove(data.Path() / "77777" / "d_main.wtf");
        fs::remove(data.Path() / "77777" / "previous" / "d_main.wtf");
    }
    {
        PilotOptions options;
        options.game.dataDirectory = data.Path();
        Pilot pilot(options);
        pilot.Await("ViewTiny_SyncConflict", 20);
        pilot.AwaitThat("the choice", [] { return Sight::PointToPress("keepCloud").has_value(); });
        EXPECT_EQ(CloudCopy(), uploaded) << "nothing went up before the choice";
        pilot.Run("tap keepCloud\ntry tap ViewTiny_SyncConfirm/**/ok\nwait 5\nexpect jewels == 80\nquit");
    }
    EXPECT_GE(CloudCopy().value("Ver", 0), uploaded.value("Ver", 0));
}

INSTANTIATE_TEST_SUITE_P(AfterAPurchase, PurchaseThenDamage, testing::Values("damaged", "missing"),
                         [](const auto& info) { return info.param; });

// The player keeps this device's copy over the cloud's with the server down, and the game ends (quits, or is
// killed) before the upload that carries the choice could go again: the choice lasts, and the next start
// with the server up takes this device's copy to the cloud, asking nothing again.
class KeptThenEnded : public DamagedSaveJourney {};

TEST_P(KeptThenEnded, TheNextStartTakesTheChoiceToTheCloud) {
    Play({"--save", "rich"}, "wait 3\nexpect level == 20\ngofishing 1\nfish 1\nwait 3\nquit\n");
    const JsonValue uploaded = CloudCopy();
    ASSERT_FALSE(uploaded.is_null());
    Damage("d_main.wtf");
    Damage(fs::path("previous") / "d_main.wtf");
    // The first quest of a player who starts over may be announced over the window.
    const PilotRun kept =
        Play({},
             "await ViewTiny_SyncConflict 20\nwait 3\ntry tap ViewTiny_Quest/**/confirm\nwait 2\n"
             "try tap ViewTiny_Quest/**/confirm\nwait 1\nserver down\ntap keepLocal\n"
             "try tap ViewTiny_SyncConfirm/**/ok\nwait 15\nexpect level == 1\n" +
                 GetParam() + "\n");
    EXPECT_EQ(CloudCopy(), uploaded) << "nothing went up with the server down";
    const PilotRun after = Play({}, "wait 10\nexpect level == 1\nstate\nquit\n");
    EXPECT_EQ(after.output.find("ViewTiny_SyncConflict"), std::string::npos) << after.output;
    EXPECT_LT(CloudCopy().value("Exp", 0), uploaded.value("Exp", 0)) << "this device's copy is the cloud's";

    // It went up once: the start after that compares the two as ever, and finds them alike.
    const PilotRun last = Play({"--verbose"}, "wait 10\nquit\n");
    EXPECT_EQ(last.output.find("has not reached it yet"), std::string::npos) << last.output;
}

INSTANTIATE_TEST_SUITE_P(KeptWithTheServerDown, KeptThenEnded, testing::Values("quit", "kill"),
                         [](const auto& info) { return info.param; });

// A start that holds its uploads asks which save to keep, and the windows that open meanwhile (the warning
// of a coupon that expires within the day, the first quest of a player who starts over) wait under that
// question, which takes the back key, until it is answered; its confirmation opens above them both.
class HeldStart : public DamagedSaveJourney {};

TEST_F(HeldStart, KeepsTheQuestionOfTwoSavesAboveWhatOpensMeanwhile) {
    Play({"--save", "rich", "--date", "2027-02-27 20:00:00"},
         "wait 3\ngofishing 1\nfish 1\nwait 3\ngive Coupon_box_0001\nwait 1\nquit\n");
    Damage("d_achv.wtf");
    Damage(fs::path("previous") / "d_achv.wtf");
    PilotOptions options{.date = DateTime(2027, 2, 28, 18, 0, 0)};
    options.game.dataDirectory = data.Path();
    Pilot pilot(options);
    pilot.Await("ViewTiny_SyncConflict", 20);
    pilot.Wait(3);
    ASSERT_TRUE(Sight::Find("ViewTiny_Common")) << "the coupon's warning";
    EXPECT_TRUE(Sight::PointToPress("keepLocal"));
    EXPECT_TRUE(Sight::PointToPress("keepCloud"));
    pilot.Back();
    pilot.Wait(1);
    EXPECT_TRUE(Sight::PointToPress("keepCloud"));
    pilot.Run("tap keepCloud\nwait 2");
    EXPECT_FALSE(Sight::Find("ViewTiny_SyncConflict"));
    EXPECT_TRUE(Sight::PointToPress("ViewTiny_Common/**/close"));
}

// Keep on this device's side with the server down while the coupon's warning waits under the question, and
// the game is killed: the next start takes this device's copy up without asking, and the warning then opens.
TEST_F(HeldStart, KeptWithTheServerDownThenKilledGoesUpAtTheNextStartAndTheWarningOpens) {
    Play({"--save", "rich", "--date", "2027-02-27 20:00:00"},
         "wait 3\ngofishing 1\nfish 1\nwait 3\ngive Coupon_box_0001\nwait 1\nquit\n");
    const JsonValue uploaded = CloudParts();
    Damage("d_achv.wtf");
    Damage(fs::path("previous") / "d_achv.wtf");
    Play({"--date", "2027-02-28 18:00:00"},
         "await ViewTiny_SyncConflict 20\nwait 3\nserver down\ntap keepLocal\nwait 1\n"
         "try tap ViewTiny_SyncConfirm/**/ok\nwait 10\nkill\n");
    EXPECT_EQ(CloudParts(), uploaded) << "nothing went up with the server down";

    const PilotRun after =
        Play({"--date", "2027-02-28 18:05:00"},
             "await ViewTiny_Common 20\ntree\ntap ViewTiny_Common/**/close\nwait 1\nquit\n");
    EXPECT_EQ(after.output.find("ViewTiny_SyncConflict"), std::string::npos) << after.output;
    EXPECT_NE(after.output.find("\"Coupon Expiring\""), std::string::npos) << after.output;
    EXPECT_NE(CloudParts(), uploaded) << "this device's copy went up";
}

TEST_F(HeldStart, KeepsTheQuestionOfTwoSavesAndItsConfirmationAboveTheFirstQuest) {
    Play({"--save", "rich"}, "wait 3\ngofishing 1\nfish 1\nwait 3\nquit\n");
    Damage("d_main.wtf");
    Damage(fs::path("previous") / "d_main.wtf");
    PilotOptions options;
    options.game.dataDirectory = data.Path();
    Pilot pilot(options);
    pilot.Await("ViewTiny_SyncConflict", 20);
    pilot.Await("ViewTiny_Quest");
    pilot.Run("tap keepLocal\nwait 1.5");
    EXPECT_TRUE(Sight::PointToPress("ViewTiny_SyncConfirm/**/cancel"));
    pilot.Run("tap ViewTiny_SyncConfirm/**/cancel\nwait 1.5");
    EXPECT_TRUE(Sight::PointToPress("keepCloud"));
    EXPECT_FALSE(Sight::PointToPress("ViewTiny_Quest/**/confirm"));
}

}  // namespace
}  // namespace nv
