// The two jewel calendars that the live board runs, signed day after day by the server's clock.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/HitTest.h"
#include "game/activities/windows/ActivityItem.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/JewelSignIn.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

struct Calendar {
    const char* button;  // on the home screen
    const char* window;
    int firstDay;  // jewels
    int secondDay;
    // Days signed so far: 0 before any sign-in, 1 after the first day, 2 after the second.
    int SaveData_UserInfo::* kept;
};

const Calendar kCalendars[] = {
    {"sign30", "ViewTiny_signJewel", 10, 10, &SaveData_UserInfo::m_iSignKeeypDay},
    {"sign7", "ViewTiny_SignJewel7", 10, 15, &SaveData_UserInfo::m_iSignKeeypDay7},
};

// With no folder given, the game starts from the prepared save "rich". With one, no save is
// prepared, so the game goes on from what an earlier run left there. The call board flag is static
// and stays set for later tests in the process.
PilotOptions Live(const std::filesystem::path& data = {}) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    return {.game = {.dataDirectory = data, .serverConfig = standin::ServerConfig::ShippedFile()},
            .save = data.empty() ? std::optional(PreparedSave::Named("rich")) : std::nullopt};
}

// Ends in a newline, as Sign does, so that the pieces can be joined into one script.
std::string Open(const Calendar& c) {
    return std::string("tap ") + c.button + "\nwait 1.5\n";
}

// The same button signs while it reads "_Sign_In" and closes the window once it reads "_Confirm".
// So Sign twice in a row on an unsigned day means sign, then close.
std::string Sign(const Calendar& c) {
    return std::string("tap ") + c.window + "/**/sign\nwait 1.5\n";
}

std::string ButtonText(const Calendar& c) {
    return Sight::TextOf(std::string(c.window) + "/**/sign/text");
}

TEST(SignIn, EachCalendarPaysOnceAServerDayAndTheNextDayPaysTheNext) {
    for (const Calendar& c : kCalendars) {
        SCOPED_TRACE(c.window);
        // A fresh game for each calendar, because a sign-in in one makes the day signed in the
        // other too.
        Pilot pilot(Live());
        pilot.Run("home\nwait 2\ndismiss");
        // A reference, so later reads see the current save, while `jewels` is a copy taken before
        // any sign-in.
        SaveData_UserInfo& data = UserInfo::UserData();
        const int jewels = data.Jewel();

        pilot.Run(Open(c));
        EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Sign_In"));
        pilot.Run(Sign(c));
        EXPECT_EQ(data.Jewel(), jewels + c.firstDay);
        EXPECT_EQ(data.*c.kept, 1);
        EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Confirm"));
        pilot.Run(Sign(c));  // closes it
        EXPECT_FALSE(Sight::Find(c.window));

        // Opened again on the same day, the window offers only "_Confirm", and the tap closes it
        // without paying.
        pilot.Run(Open(c));
        EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Confirm"));
        pilot.Run(Sign(c));
        EXPECT_EQ(data.Jewel(), jewels + c.firstDay);

        // 86400 seconds are one whole day, which makes the next sign-in due.
        pilot.Run("skip 86400\nwait 1\n" + Open(c));
        EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Sign_In"));
        pilot.Run(Sign(c));
        // For sign7 this is 10 + 15 = 25 jewels over the start, for sign30 10 + 10 = 20.
        EXPECT_EQ(data.Jewel(), jewels + c.firstDay + c.secondDay);
        EXPECT_EQ(data.*c.kept, 2);
    }
}

// Either calendar's sign-in makes today signed in the other: the marks that call for a sign-in go down with
// it, at home and among the events, and the other calendar opens on "Confirm".
TEST(SignIn, ASignInInEitherCalendarTakesDownTheMarksOfBoth) {
    for (const Calendar& c : kCalendars) {
        SCOPED_TRACE(c.window);
        Pilot pilot(Live());
        pilot.Run("home\nwait 2\ndismiss");
        // The dot has to be there first, or its absence after the sign-in would prove nothing.
        ASSERT_TRUE(Sight::Find("sign30/dot"));
        pilot.Run(Open(c) + Sign(c) + Sign(c));
        EXPECT_FALSE(Sight::Find("sign30/dot"));
        // This includes the calendar just signed. Each window opens on "_Confirm", so the one Sign
        // closes it before the next is opened.
        for (const Calendar& other : kCalendars) {
            pilot.Run(Open(other));
            EXPECT_EQ(ButtonText(other), LocalizationFish::Get("_Confirm")) << other.window;
            pilot.Run(Sign(other));
        }
        pilot.Run("tap toggle\nwait 1\ntap events\nwait 1.5");
        for (const Ref<ActivityItem>& cell :
             Sight::Find("ViewTiny_Activity")->GetComponentsInChildren<ActivityItem>()) {
            const ActivityAction action = cell->Data().returnenum;
            // Other activities may keep their marks, as a sign-in settles just these two.
            if (action == ActivityAction::SignJewel || action == ActivityAction::SignJewel7)
                EXPECT_FALSE(cell->IsMarked()) << static_cast<int>(action);
        }
    }
}

// Each calendar's button has its dot exactly while its window opens on a live "Sign in", in English and in
// Chinese; a sign-in in either takes down both.
TEST(SignIn, EachCalendarsDotShowsExactlyWhileItsWindowOffersTheSignIn) {
    for (const char* language : {"en", "zh"}) {
        for (const Calendar& c : kCalendars) {
            SCOPED_TRACE(std::string(language) + " " + c.window);
            // The language has to be set before the Pilot is made from the options.
            PilotOptions options = Live();
            options.game.language = language;
            Pilot pilot(options);
            pilot.Run("home\nwait 2\ndismiss");
            const std::string dot = std::string(c.button) + "/dot";
            EXPECT_TRUE(Sight::Find(dot));
            pilot.Run(Open(c));
            EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Sign_In"));
            // Leaves by the close button instead of the sign button, so the day stays unsigned and
            // the dot must stay.
            pilot.Run(std::string("tap ") + c.window + "/**/close\nwait 1.5");
            ASSERT_FALSE(Sight::Find(c.window));
            EXPECT_TRUE(Sight::Find(dot)) << "closed unsigned";
            pilot.Run(Open(c) + Sign(c) + Sign(c));
            for (const Calendar& any : kCalendars)
                EXPECT_FALSE(Sight::Find(std::string(any.button) + "/dot")) << any.button;
        }
    }
}

// Today's light rings its card from behind, centred on it, so that it crosses neither the card nor its title.
TEST(SignIn, TodaysLightRingsItsCardFromBehind) {
    for (const Calendar& c : kCalendars) {
        SCOPED_TRACE(c.window);
        Pilot pilot(Live());
        pilot.Run("home\nwait 2\ndismiss\n" + Open(c));
        // Nothing is signed yet in this save, so today's card is the first, day0.
        const Ref<Node> light = Sight::Find(std::string(c.window) + "/**/day0/light");
        const Ref<Node> card = Sight::Find(std::string(c.window) + "/**/day0/card");
        ASSERT_TRUE(light && card);
        // Centres are compared on the screen, with both offsets summed: 0.4 and 0.5 pass, 0.6 and
        // 0.6 do not.
        const Vec2 off = ScreenRect(*light)->Center() - ScreenRect(*card)->Center();
        EXPECT_LT(std::abs(off.x) + std::abs(off.y), 1) << off.x << " " << off.y;
        // Light and card are both children of day0, so their sibling indexes can be compared.
        EXPECT_LT(light->SiblingIndex(), card->SiblingIndex()) << "drawn before the card";
        pilot.Run(Sign(c) + Sign(c));
    }
}

TEST(SignIn, WithTheServerDownNothingIsPaid) {
    for (const Calendar& c : kCalendars) {
        SCOPED_TRACE(c.window);
        Pilot pilot(Live());
        pilot.Run("home\nwait 2\ndismiss");
        const int jewels = UserInfo::UserData().Jewel();
        // The server goes down only after the home screen is up, so the failure meets the
        // calendar's opening and not the start.
        pilot.Run(std::string("server down\ntap ") + c.button + "\nwait 0.5");
        EXPECT_EQ(Sight::TextOf("UIReminder/**/WeXo_Label"), LocalizationFish::Get("_Net_ConnetFailed"));
        // The window may open or stay shut without the server. If it opens, its sign button must
        // fail with the same message.
        if (Sight::Find(c.window)) {
            pilot.Run(std::string("tap ") + c.window + "/**/sign\nwait 0.3");
            EXPECT_EQ(Sight::TextOf("UIReminder/**/WeXo_Label"), LocalizationFish::Get("_Net_ConnetFailed"));
        }
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
        EXPECT_EQ(UserInfo::UserData().*c.kept, 0);
    }
}

TEST(SignInAfterAKill, ASignInIsKeptWhole) {
    for (const Calendar& c : kCalendars) {
        SCOPED_TRACE(c.window);
        // Declared before the second game, so the folder outlives it and serves both runs.
        const TemporaryFolder data;
        // The tap is written out here because Sign would wait 1.5 seconds after it, and the kill
        // must follow at once.
        const PilotRun first =
            PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich", "--server-config",
                          standin::ServerConfig::ShippedFile().string()},
                         "home\nwait 2\ndismiss\n" + Open(c) + "tap " + c.window + "/**/sign\nkill");
        ASSERT_EQ(first.exitCode, 0) << first.output;

        Pilot pilot(Live(data.Path()));
        pilot.Run("home\nwait 2\ndismiss");
        const SaveData_UserInfo& saved = UserInfo::UserData();
        // The first run's starting jewels can't be read from here, so the prepared save gives the
        // baseline.
        const int paid = saved.Jewel() - PreparedSave::Named("rich").jewels;
        // Payment and day count must agree: 10 jewels with a count of 0, or none with a count of
        // 1, would be a sign-in kept by half.
        EXPECT_EQ(paid, saved.*c.kept * c.firstDay);
        EXPECT_EQ(saved.*c.kept, 1);
        pilot.Run(Open(c));
        EXPECT_EQ(ButtonText(c), LocalizationFish::Get("_Confirm"));
    }
}

}  // namespace
}  // namespace nv
