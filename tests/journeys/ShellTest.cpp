// From launch to the home scene, and the dialogs and settings that every scene shares.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/CreateFish.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/net/AppleReqPfu.h"
#include "game/payment/AppleTrade.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/apple/AppleProducts.h"
#include "game/platform/AppleEvaluate.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/dialogs/ViewTiny_Toast.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/update/ViewTiny_Update.h"
#include "game/shell/settings/ProhibitedWord.h"
#include "game/shell/settings/ViewTiny_ModifyInfo.h"
#include "game/shell/settings/ViewTiny_Setting.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/View_GameStartLoading.h"
#include "game/shell/startup/View_Loading.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

// Works on the settings window, which both callers show beforehand. The text is put straight into
// the input, and ok is tapped whether or not the name will be accepted, so a caller has to check
// the outcome itself.
void Rename(Pilot& pilot, std::string name) {
    pilot.Run("tap rename\nwait 0.3");
    Sight::Find("ViewTiny_ModifyInfo/**/input")->GetComponent<TextInput>()->SetValue(std::move(name));
    pilot.Run("tap ViewTiny_ModifyInfo/**/ok\nwait 0.5");
}

TEST(Shell, ANewPlayerIsSentToTheFirstPlaceEvenWithoutAServer) {
    Pilot pilot({.game{.server = "off"}});
    // With the server off, a start that waited for an answer would overrun these five seconds.
    pilot.AwaitThat("the loading screen", View_Loading::Run, 5);
    EXPECT_EQ(PreStart::GameLoadPercent, 1);
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, MapInfo::Place1_1);
}

// The driver readies the game's ways of drawing behind the start screen, for as long as it takes: a new
// player's first place waits for it as home does, and the start still ends whole, with the input free, the
// New Year's tasks of the day set, the day's energy gifts renewed and the sign-in counted.
TEST(Shell, ANewPlayersFirstPlaceWaitsForTheReadyingAndTheStartEndsWhole) {
    Pilot pilot;
    Shader::SetPreparing(true);  // as a window's readying does, held here past the first place's load
    pilot.AwaitThat("the save", [] { return UserInfo::LoadEnd; });
    // The reference is taken once the save has loaded, and the same object is read again after the
    // start to see what the start changed.
    SaveData_UserInfo& user = UserInfo::UserData();
    user.m_bdailyVitRewardMor = true;  // as a gift taken on an earlier day would be
    // Ten seconds is meant to outlast the load of the first place, so that the readying alone
    // holds the scene back.
    pilot.Wait(10);
    EXPECT_EQ(Scene::Name(), "Boot") << "the first place came while ways were still being readied";
    EXPECT_TRUE(View_GameStartLoading::Instance);

    Shader::SetPreparing(false);
    pilot.AwaitThat("the first place", [] { return Scene::Name() == "Fishing" && !View_Loading::Run(); });
    // The input is awaited by itself, since the lock may outlast the loading screen.
    pilot.AwaitThat("the input", [] { return !ViewMask::IsLock(); });
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, MapInfo::Place1_1);
    EXPECT_FALSE(user.m_dateXinChunRefreshTime.empty());
    EXPECT_FALSE(user.m_bdailyVitRewardMor);
    EXPECT_EQ(user.m_XinChun[0], 1);
    EXPECT_EQ(user.m_XinChunQuestCount, 1);
}

// The purchases, the rating prompt and the server's switches of the iOS build: the start-up places them,
// loads the App Store's products and goes on.
TEST(Shell, TheIosPathStartsUpWithItsOwnManagers) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    BetaMode::SDKMode = eSDKMode::C_IOS;  // the boot scene has chosen the Android path by now
    pilot.Run("await avatar\nwait 1\nexpect scene == UIMain\nexpect locked == false");
    EXPECT_TRUE(AppleTrade::Instance() && AppleEvaluate::Instance() && AppleReqPfu::Instance());
    EXPECT_FALSE(AppleProducts::Product_Jewel(0).empty());
    EXPECT_FALSE(HttpPaymentCtrl::Instance()) << "the Android purchases are not there";
}

TEST(Shell, APlaceWithoutFishDoesNotHangTheLoadingScreen) {
    Pilot pilot;
    pilot.Run("home");
    // The place is copied before its fishes are cleared, so the row that CurPlace points to keeps
    // its own.
    const MapData empty = [] {
        MapData place = *MapInfo::CurPlace();
        place.m_fishes.clear();
        return place;
    }();
    MapInfo::m_dataPlace = &empty;
    View_Loading::Instance()->YieldPreReady();
    // The limit of one second is the real check: a load that waited for a first fish would run
    // past it.
    pilot.AwaitThat("the loading screen", View_Loading::Run, 1);
}

TEST(Shell, StackedDialogsCloseTopFirstAndAnswerOnce) {
    Pilot pilot;
    pilot.Run("home\nwait 1");
    int answers = 0;
    // Only the lower dialog gets a callback, so the count at the end is its answers alone.
    const Ref<ViewTiny_Common> lower = ViewTiny_Common::InstantiateSimple("_Tips", [&] { ++answers; });
    pilot.Wait(0.5f);
    const Ref<ViewTiny_Common> upper = ViewTiny_Common::InstantiateSimple("_Tips");
    pilot.Run("wait 0.5\nback\nwait 0.5");
    // A Ref tests false once its object is gone, so this shows that back closed the upper dialog
    // and left the one below.
    EXPECT_TRUE(lower && !upper);

    lower->m_btnA->CallClick();
    // The second click comes in the same frame as the first, before any step has run, and must not
    // answer again.
    lower->m_btnA->CallClick();
    // Three frames are enough for the closing to have begun but not ended: the dialog still
    // exists, with its buttons already disabled.
    pilot.Step(3);
    ASSERT_TRUE(lower);
    EXPECT_FALSE(lower->m_btnA->isEnabled());  // while it closes
    EXPECT_FALSE(lower->m_btnClose->isEnabled());
    pilot.Wait(0.5f);
    EXPECT_FALSE(lower);
    EXPECT_EQ(answers, 1);
}

TEST(Shell, PassingMessagesGoByThemselves) {
    Pilot pilot;
    pilot.Run("home");
    int ended = 0;
    WexoUtil::Msg("+5", kWhite, nullptr, [&] { ++ended; });
    CommonUIReminder::ShowCommonMark("_Gold_NotEnough", "", [&] { ++ended; });
    SingleView<ViewTiny_Toast>::Instance()->Show("_Tips");
    pilot.Wait(2.5f);
    // The message and the reminder each add one. The toast takes no callback, so it is checked by
    // its running state below.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(Scene::Find("UIReminder"));
    EXPECT_FALSE(SingleView<ViewTiny_Toast>::Instance()->RunningByActive());
}

TEST(Shell, AFullBagThatCannotGrowOffersNoExtensionAndShowsItGrey) {
    Pilot pilot;
    pilot.Run("home\nwait 1");
    // The two sides of the limit: a bag of 45 slots can still be extended, one of 46 cannot.
    for (const auto [slots, extensible] : {std::pair{45, true}, {46, false}}) {
        UserInfo::UserData().m_nBagSlot = slots;
        SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
        const Ref<Node> extend = pilot.Await("ViewTiny_CommonWarning/**/btnC");
        pilot.Wait(0.5f);
        // Compares two truths: at 45 slots the sprite must not be the grey one, at 46 it must be.
        EXPECT_EQ(extend->GetComponent<Sprite>()->SpriteName() == "buttonGrey", !extensible) << slots;
        EXPECT_EQ(Sight::PointToPress("ViewTiny_CommonWarning/**/btnC").has_value(), extensible) << slots;
        if (extensible) {
            pilot.Run("tap ViewTiny_CommonWarning/**/btnC\nawait ViewTiny_BuyBag 2\nwait 1");
            // Choosing the extension replaces the warning with the bag window instead of stacking
            // one on the other.
            EXPECT_FALSE(Sight::Find("ViewTiny_CommonWarning"));
        }
        // Back meets a different window in each pass, the bag window at 45 slots and the warning
        // at 46. Both must be gone afterwards, or the next pass would find the old one.
        pilot.Run("back\nwait 1");
        EXPECT_FALSE(Sight::Find("ViewTiny_CommonWarning")) << slots;
        EXPECT_FALSE(Sight::Find("ViewTiny_BuyBag")) << slots;
    }
}

TEST(Shell, TheProfileIsKeptForTheNextRun) {
    Pilot pilot;
    pilot.Run("home\nexpect music == true");
    SingleView<ViewTiny_Setting>::Instance()->Show();
    // Two heads are tapped before ok, so the later choice has to win: 015 is expected in the next
    // run, not 003.
    pilot.Run("tap Music\ntap changeAvatar\ntap heads/003\ntap heads/015\ntap HeadChoice/**/ok");
    // The quotes and the space in the name show that it survives being written to the save and
    // read back.
    Rename(pilot, "Al \"Fin\"");
    // This run has to end before the next one starts on the same data folder.
    pilot.Quit();

    const PilotRun next = PilotRun::Of({"--data-dir", pilot.DataDirectory()},
                                       "wait 5\nexpect scene == UIMain\nexpect music == false\n"
                                       "expect avatar == 015\nexpect name == Al \"Fin\"");
    // The expectations inside the script are judged through the exit code, and the output tells
    // which one failed.
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

TEST(Shell, OnlyTheFirstRenameIsFreeAndNoneIsOnCredit) {
    Pilot pilot;
    pilot.Run("home");
    // Fifteen jewels pay for one rename and not for two. "First" is free and leaves 15, "Second"
    // takes 10 and leaves 5, and "Third" cannot be paid, so both the name and the 5 jewels stay.
    UserInfo::UserData().SetJewel(15);
    SingleView<ViewTiny_Setting>::Instance()->Show();
    Rename(pilot, "First");
    pilot.Run("expect jewels == 15");
    Rename(pilot, "Second");
    Rename(pilot, "Third");
    pilot.Run("expect jewels == 5\nexpect name == Second");
}

TEST(Shell, NicknamesAreCheckedForLengthAndWords) {
    // The samples agree with a width of 4 to 12 in which a Chinese character counts as two: two of
    // them make 4 and pass, seven make 14 and are refused, as are three Latin letters.
    for (const char* good : {"Abcd", "钓鱼", "Abcdefghijkl"})
        EXPECT_EQ(ViewTiny_ModifyInfo::Refusal(good), "") << good;
    EXPECT_EQ(ViewTiny_ModifyInfo::Refusal("Abc"), "_Friend_Message_17");
    EXPECT_EQ(ViewTiny_ModifyInfo::Refusal("一二三四五六七"), "_Friend_Message_18");

    using Words = std::vector<std::string>;
    // Matches may overlap, so "ababa" holds "aba" at 0 and at 2. Of two words with the same
    // beginning the shorter is reported, and an empty word is ignored. A word broken off midway,
    // as "dog" in "xdo", must not hide the "o" inside it, and a mere beginning of a word is no
    // match.
    const std::tuple<Words, std::string, Words> cases[] = {{{"aba"}, "ababa", {"aba", "aba"}},
                                                           {{"abc", "ab", ""}, "abc", {"ab"}},
                                                           {{"dog", "o"}, "xdo", {"o"}},
                                                           {{"ab"}, "a", {}}};
    for (const auto& [list, text, found] : cases) {
        // Each case gets its own filter, so neither the tree nor the found words of one reach the
        // next.
        ProhibitedWord filter;
        filter.createTree(list);
        filter.searchWord(text);
        EXPECT_EQ(filter.words, found) << text;
    }
}

TEST(Shell, RetryLeavesOpenTheUpdateDialogThatItsCallbackOpenedAgain) {
    Pilot pilot;
    const Ref<ViewTiny_Update> dialog = ViewTiny_Update::Instance();
    // The callback shows the same dialog again while the tap on retry is still being handled. If
    // retry closed the dialog after calling back, it would take the reopened one away.
    dialog->Show([=] { dialog->Show({}, UpdateMode::Non_Wlan, 2048); }, UpdateMode::Wlan_Break_Force, 0);
    pilot.Run("tap retry\nawait update 0.1");
}

TEST(Shell, AFishWithoutAModelIsStoodInFor) {
    // The missing model is reported as an error, which would otherwise fail the run.
    Pilot pilot({.failOnErrors = false});
    pilot.Run("home");
    const ExpectedErrors errors;
    Ref<Node> fish;
    CreateFish::LoadFish("Fish_99_99_99", FishShaderMode::normal, [&](Ref<Node> model) { fish = model; });
    // No step runs between the call and this check, so the callback has to come before LoadFish
    // returns.
    EXPECT_TRUE(fish);
}

TEST(Shell, MissingSoundsAreLeftOutAndTheLoadingGoesOn) {
    Pilot pilot;
    pilot.Run("home");
    const TemporaryFolder nothing;
    // An empty folder as the root makes each sound file missing from here on, after home has
    // loaded normally.
    Assets::SetRoot(nothing.Path());
    bool loaded = false;
    VoiceCtrl_UI::Instance()->LoadSound([&] { loaded = true; });
    pilot.Step(2);
    EXPECT_TRUE(loaded);
    // Nothing is expected of this call except that it returns, though the sound it asks for was
    // not loaded.
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

TEST(Shell, StartUpStopsAndSaysWhyWhenTheTextsAreMissing) {
    Pilot pilot({.failOnErrors = false});
    const ExpectedErrors errors;
    // The folder is swapped only after the progress has passed 0.4. Any earlier and the start
    // would run short of sounds, not of texts.
    pilot.AwaitThat("the sounds", [] { return PreStart::GameLoadPercent > 0.4f; });
    const TemporaryFolder nothing;
    Assets::SetRoot(nothing.Path());
    pilot.Wait(1);
    EXPECT_FALSE(UserInfo::LoadEnd);
    // The reason has to be readable on the start screen itself, since the start goes no further.
    EXPECT_TRUE(Contains(Scene::Find("bottom/description")->GetComponent<Label>()->Text(), "font"));
}

}  // namespace
}  // namespace nv
