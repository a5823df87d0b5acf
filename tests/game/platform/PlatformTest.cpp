/*
 * Drives the platform wrappers against a desktop phone and checks what reaches it and what is held
 * back. In the Platform fixture, RecordingPhone notes each bridge call before DesktopPhone answers
 * it, and the tests compare the notes with the calls they expect. The PhoneId tests need only a
 * folder with an id file, and read it by building a phone there. The exit box needs the running
 * game, so its test uses a Pilot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/JGPlugin.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/VibratorCtrl.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "standin/phone/DesktopPhone.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using Lines = std::vector<std::string>;

class RecordingPhone : public standin::DesktopPhone {
public:
    using DesktopPhone::DesktopPhone;

    JsonValue Call(std::string_view method, const JsonValue& arguments) override {
        // Noted before the call is passed on, so one that throws is noted too. A line is the
        // method's name with its printed arguments straight after it.
        m_calls.push_back(std::string(method) + PrintJson(arguments));
        return DesktopPhone::Call(method, arguments);
    }
    // Empties the notes as it returns them, so each check sees only the calls made since the last
    // one.
    Lines Take() { return std::exchange(m_calls, {}); }

private:
    Lines m_calls;
};

class Platform : public testing::Test {
protected:
    // Must stay ahead of the phone, which keeps its id file in this folder.
    TemporaryFolder folder;
    RecordingPhone phone{folder.Path()};
    AndroidPluginSdk& bridge = SDK::Android();
};

TEST_F(Platform, ThePhoneKeepsItsIdAndMeasuresItsDisk) {
    const std::string id = AndroidPluginSdk::GetIMEI();
    EXPECT_FALSE(id.empty());
    EXPECT_GT(AndroidPluginSdk::GetTotalSpace(false), AndroidPluginSdk::GetFreeSpace(false));
    EXPECT_THROW(Bridge::Call("Teleport"), BridgeError);
    EXPECT_THROW(Bridge::Call("registerAsync", 1), BridgeError);

    // The id belongs to the folder and not to the phone object, so a second phone there finds the
    // same one. These short-lived phones also leave the bridge without a phone, so anything asked
    // through the bridge has to come before them.
    EXPECT_EQ(standin::DesktopPhone(folder.Path()).DeviceId(), id);
    EXPECT_NE(standin::DesktopPhone(folder.Path() / "other").DeviceId(), id);
    EXPECT_EQ(AndroidPluginSdk::GetIMEI(), "") << "the phone has gone";
}

// The id file holds what the phone wrote, perhaps with a line's end. A file that begins with an id and holds
// more after it keeps the id, and one line names it; anything else is set aside, where the old id may still
// be found, and a new id is written. Either way the file as it was is kept beside.
TEST(PhoneId, WhatIsNoIdIsSetAsideAndReplaced) {
    const std::string kept = "0123abcd0123abcd0123abcd0123abcd";
    const struct {
        std::string bytes;
        bool keepsId;
    } cases[] = {
        {kept + "\n", true},
        {kept + '\0', true},
        {kept + "\n\xff\xfe junk", true},
        {"  " + kept + std::string(3000, '\0'), true},
        {"", false},
        {"two words", false},
        {std::string(100'000, 'f'), false},
        {"0123abcd 0123abcd0123abcd0123abcd", false},
    };
    // An id is 32 characters in one run, with blanks allowed before it. The last case has 32 as
    // well, but a blank after the eighth breaks the run, and the 100,000 letters run on far past
    // 32, so neither is an id.
    for (const auto& [bytes, keepsId] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 40)));
        // A new folder for each case, so the file set aside is always the first and is named
        // damaged1.
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "device-id";
        ASSERT_TRUE(Files::WriteAtomic(file, bytes));
        std::vector<std::string> lines;
        const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
            if (level >= Log::Level::Warning) lines.push_back(line);
        });
        const std::string id = standin::DesktopPhone(folder.Path()).DeviceId();
        // The listener writes to `lines` by reference, so it has to go before this round ends and
        // the vector with it.
        Log::RemoveListener(listener);
        EXPECT_EQ(Trim(Files::Read(file).value_or("")), id);
        // Only this case is a sound file: nothing is set aside and nothing logged, so the checks
        // below do not apply to it.
        if (bytes == kept + "\n") {
            EXPECT_EQ(id, kept);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(Files::Read(folder.Path() / "device-id.damaged1"), bytes);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Contains(lines[0], file.string())) << lines[0];
        if (keepsId) {
            EXPECT_EQ(id, kept);
            EXPECT_TRUE(Contains(lines[0], "keeps its id")) << lines[0];
        } else {
            EXPECT_EQ(id.size(), 32u);
            EXPECT_NE(id, kept);
            EXPECT_TRUE(Contains(lines[0], "new id")) << lines[0];
        }
    }
}

// A file too large to be read whole that begins with an id keeps it, as its start is read alone; one that
// holds no id there is replaced. Either is kept beside, whole.
TEST(PhoneId, AFileTooLargeToReadKeepsTheIdItBeginsWith) {
    const std::string kept = "0123abcd0123abcd0123abcd0123abcd";
    for (const auto& [start, keepsId] :
         {std::pair{kept + "\n", true}, std::pair{std::string(5000, 'f'), false}}) {
        SCOPED_TRACE(start.substr(0, 40));
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "device-id";
        ASSERT_TRUE(Files::WriteAtomic(file, start));
        // One byte more than Files::Read will take. The added bytes read as zeros, so the start of
        // the file is unchanged.
        std::filesystem::resize_file(file, Files::kMostRead + 1);  // sparse: written at once
        const std::string id = standin::DesktopPhone(folder.Path()).DeviceId();
        // Succeeds only if the oversized file was replaced by a short one; otherwise the read
        // would fail and give an empty string.
        EXPECT_EQ(Trim(Files::Read(file).value_or("")), id);
        EXPECT_EQ(id == kept, keepsId) << id;
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / "device-id.damaged1"), Files::kMostRead + 1);
    }
}

TEST_F(Platform, AResultComesLaterToTheLastCallbackAndParametersStayOutOfTheLog) {
    std::string log;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) { log += line; });
    std::vector<int> states;
    bridge.PreInit("Boot");
    // The second hook on the same name replaces this one, which fails the test if it is ever
    // called.
    bridge.asyncHook("store.pay", [] { ADD_FAILURE() << "replaced"; });
    bridge.asyncHook("store.pay", [&](int state, const std::string&) { states.push_back(state); });

    bridge.invokeAsync("store.pay", R"(["signature"])");
    EXPECT_TRUE(states.empty());
    // The result arrives with a later frame and not inside invokeAsync, which is why `states` was
    // still empty above.
    RunFrames(2);
    for (const char* message :
         {R"({"method":"store.pay","state":"7"})", R"({"method":"store.pay","message":null})",
          R"({"method":"other"})", "{", "[]"}) {
        bridge.onResponse(message);
    }
    Log::RemoveListener(listener);
    // The 1 answers invokeAsync, the 7 was sent as text, and the 0 stands for a message without a
    // state. The method that has no hook, the broken JSON and the array add nothing and throw
    // nothing.
    EXPECT_EQ(states, (std::vector{1, 7, 0}));
    EXPECT_TRUE(Contains(log, "store.pay"));
    EXPECT_FALSE(Contains(log, "signature"));
}

TEST_F(Platform, NotificationsReplaceTheirOwnIdAndTagsAddUp) {
    // The clock is fixed at midnight, so a delay of 60 seconds is due at 00:01.
    Calendar::Simulate(DateTime(2027, 3, 9));
    JGPlugin::SendLocalNotification("old", "Nuvifin", 10, 1);
    // Has the id 1 of the notification before it, so it takes its place and one remains.
    JGPlugin::SendLocalNotification("full", "Nuvifin", 60, 1);
    ASSERT_EQ(phone.Notifications().size(), 1u);
    EXPECT_EQ(phone.Notifications().at(1).content, "full");
    EXPECT_EQ(phone.Notifications().at(1).due, DateTime(2027, 3, 9, 0, 1));
    JGPlugin::ClearLocalNotifications();
    EXPECT_TRUE(phone.Notifications().empty());

    JGPlugin::AddTag("a");
    JGPlugin::AddTag("b");
    // Each AddTag sends the whole set gathered so far, not just the new tag.
    EXPECT_EQ(phone.Take().back(), R"(Push.SetTags[1,["a","b"]])");
}

TEST_F(Platform, PulsesQuickenWithTheTensionAndObeyTheSwitch) {
    // Counts the phone calls of 600 frames, ten seconds at sixty a second. Any call counts as a
    // pulse, so nothing else may use the phone meanwhile.
    const auto pulsesInTenSeconds = [&](float tension) {
        VibratorCtrl::TesionValueTo(tension);
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames(1);
            VibratorCtrl::Instance()->VibrateWithTension();
        }
        return static_cast<double>(phone.Take().size());
    };
    EXPECT_NEAR(pulsesInTenSeconds(0), 5, 1);
    // The rate does not grow evenly: from 0 to 0.5 it gains about 3 pulses in ten seconds, from
    // 0.5 to 0.9 about 40.
    EXPECT_NEAR(pulsesInTenSeconds(0.5f), 8, 1);
    EXPECT_NEAR(pulsesInTenSeconds(0.9f), 48, 3);
    UserInfo::SetData().m_bVIB = false;
    // Its call would be counted by the next line as well, so the 0 there covers both the single
    // vibration and the pulses.
    VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_breakLine);
    EXPECT_EQ(pulsesInTenSeconds(0.9f), 0);
}

TEST_F(Platform, ClosedWrappersReportNothingButALabelledEvent) {
    BetaMode::IsBeta = true;
    TalkingDataPlugin::OnBegin(Missions::TASK_04_01);
    DataEyeSDK::Init("1.0");
    DataEyeSDK::AddDataEyeEventEasily(0, "bag", "open");
    DD::L("plain");
    DD::L("shop", "rod");
    // Of the five calls only the one with both a label and a value gets through while the wrappers
    // are closed.
    EXPECT_EQ(phone.Take(), Lines{R"(DataEye.OnEvent["shop","rod"])"});

    DataEyeSDK::_bClose = false;
    // An end without a beginning has no duration to report, so it leaves no line.
    DataEyeSDK::OnEventEnd_Time("never begun");
    DataEyeSDK::OnEventBegin_Time("bag");
    RunSeconds(2.5f);
    DataEyeSDK::OnEventEnd_Time("bag");
    // The 2.5 seconds are reported as the whole number 2.
    EXPECT_EQ(phone.Take(), Lines{R"(DataEye.OnEventDuration["停留时间","bag",2])"});
}

TEST(ExitBox, OnlyItsRightButtonLeaves) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.AwaitThat("the home scene", &UISceneManager::IsInMain);
    pilot.Wait(3);
    EXPECT_NE(BuildManager::GetChannelId(), 0);

    SingleAndroidPluginSdk::Exit();
    pilot.Wait(1);
    pilot.Tap("left");
    pilot.Wait(1);
    EXPECT_FALSE(pilot.HasQuit());

    // The left button closed the box, so it has to be opened again before the right one can be
    // pressed.
    SingleAndroidPluginSdk::Exit();
    pilot.Tap("right");
    EXPECT_TRUE(pilot.HasQuit());
}

}  // namespace
}  // namespace nv
