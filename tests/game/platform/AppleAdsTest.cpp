// The rewarded videos of the iOS path, against a phone whose two video networks the test scripts.

#include <gmock/gmock.h>

#include "engine/io/Bridge.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRoot.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/AppleReqPfu.h"
#include "game/platform/AppleAds.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BetaMode.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/phone/DesktopPhone.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// The networks' SDKs: which has a video ready, and what was shown.
class VideoPhone : public standin::DesktopPhone {
public:
    using DesktopPhone::DesktopPhone;

    // Answers the readiness queries from the test's flags and records the networks' other calls
    // without playing anything. The queries must be matched before the prefix test, which would
    // otherwise record them and answer with an empty value.
    JsonValue Call(std::string_view method, const JsonValue& arguments) override {
        const std::string name(method);
        if (name == "AppLovin.hasPreloadedRewardedInterstitial") return ready[0];
        if (name == "RewardedVideo.isReady") return ready[1];
        // Support and initialisation are always granted, so readiness alone decides which network
        // can play.
        if (name == "RewardedVideo.isSupported" || name == "RewardedVideo.isInitialized") return true;
        if (name.starts_with("AppLovin.") || name.starts_with("RewardedVideo.")) {
            shown.push_back(name);
            return {};
        }
        return DesktopPhone::Call(method, arguments);
    }

    // Index 0 is AppLovin, index 1 RewardedVideo.
    bool ready[2] = {false, false};
    // Holds every networks' call that is not a query above, so the tests look for a show call by
    // its name instead of comparing the whole list.
    std::vector<std::string> shown;
};

class AppleAdsTest : public testing::Test {
protected:
    AppleAdsTest() {
        // The game must reach its home scene first, as the menu and the ads are attached under the
        // UI root found there.
        pilot.Run("home\nwait 1");
        BetaMode::SDKMode = eSDKMode::C_IOS;
        Node& root = UiRoot::All().front()->GetNode();
        menu = Instantiate("UI/Ios/IosMenu", root)->GetComponent<IosMenu>();
        ads = root.AddComponent<AppleAds>();
        // A day other than the server's, so the first InitAppleAds takes it for a new day and
        // starts the count at 0.
        UserInfo::UserData().m_strLastPlayAdDate = "2027/02/28";
    }

    // Plays the network's part by reporting the reward as earned, then closes the reward panel.
    // The panel is looked for and not demanded, because a Null reward opens none.
    void Finish() {
        ads->onAppLovinEventReceived("REWARDAPPROVEDINFO");
        pilot.Wait(1);
        if (Sight::Find("ViewTiny_CDKShow")) pilot.Tap("ViewTiny_CDKShow/**/sure");
        pilot.Wait(1);
    }

    Pilot pilot{{.save = PreparedSave::Named("returning")}};
    // Stands before the phone, which takes its path when built and is destroyed ahead of it.
    TemporaryFolder phoneFolder;
    VideoPhone phone{phoneFolder.Path()};
    Ref<IosMenu> menu;
    Ref<AppleAds> ads;
};

TEST_F(AppleAdsTest, TheThirdJewelVideoOfADayHidesItsButtonAndTheNextDayStartsAgain) {
    phone.ready[0] = true;
    ads->InitAppleAds();
    EXPECT_EQ(UserInfo::UserData().m_iPlayedAdAmount, 0);
    // The button appears through polling, not at once from InitAppleAds.
    pilot.Wait(1.5f);
    ASSERT_TRUE(Sight::PointToPress("jewelVideo")) << Sight::WhyNotPressable("jewelVideo");
    const int jewels = UserInfo::UserData().Jewel();
    for (int video = 1; video <= AppleAds::_iInitJewelAd; ++video) {
        SCOPED_TRACE(video);
        pilot.Tap("jewelVideo");
        EXPECT_TRUE(ViewMask::IsLock());
        Finish();
        EXPECT_FALSE(ViewMask::IsLock()) << "the press's lock is released";
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + video * AppleAds::_iGiveJewel);
        EXPECT_EQ(UserInfo::UserData().m_iPlayedAdAmount, video);
    }
    EXPECT_FALSE(Sight::Find("jewelVideo"));
    EXPECT_EQ(std::ranges::count(phone.shown, "AppLovin.showRewardedInterstitial"), 3);
    // Loading again replaces the record in memory, so the 3 that is read next can only have come
    // from the save.
    UserInfo::Instance().LoadX();
    EXPECT_EQ(UserInfo::UserData().m_iPlayedAdAmount, 3) << "saved with each reward";

    UserInfo::UserData().m_strLastPlayAdDate = "2027/02/28";
    ads->InitAppleAds();
    EXPECT_EQ(UserInfo::UserData().m_iPlayedAdAmount, 0);
    EXPECT_EQ(UserInfo::UserData().m_strLastPlayAdDate, WexoUtil::ServerDateTime().ToString("yyyy/MM/dd"));
}

TEST_F(AppleAdsTest, WithOnlyTheSecondNetworkReadyItPlaysThereAndTheTurnComesBackToTheFirst) {
    phone.ready[1] = true;
    ads->InitAppleAds();
    pilot.Wait(1.5f);
    ads->AddToRewardList(AdRewardType::Jewel);
    // Stands in for the button's press, which locks the input before the video plays.
    ViewMask::Lock(true);
    ads->PlayAd();
    EXPECT_THAT(phone.shown, testing::Contains("RewardedVideo.show"));
    // Network 1 has played, so the turn passes to the next of the two, which is 0.
    EXPECT_EQ(ads->PlayTurn(), 0);
    pilot.Wait(1);
    // No result was ever reported here, so the lock does not wait for a reward to be released.
    EXPECT_FALSE(ViewMask::IsLock());
}

// A video that fails, is skipped, or finds no network gives nothing, and never keeps the input locked.
TEST_F(AppleAdsTest, NoVideoOrNoRewardGivesNothingAndFreesTheInput) {
    ads->InitAppleAds();
    const int jewels = UserInfo::UserData().Jewel();
    ViewMask::Lock(true);
    ads->AddToRewardList(AdRewardType::Jewel);
    ads->PlayAd();  // none is ready
    pilot.Wait(1);
    EXPECT_FALSE(ViewMask::IsLock());
    // Neither result may pay out the Jewel reward that was queued above.
    ads->onRewardedVideoResult(1);
    ads->onRewardedVideoResult(0);
    // Here the approval does arrive, but for a Null reward, so jewels and count must still stand
    // where they were.
    ads->AddToRewardList(AdRewardType::Null);
    Finish();
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
    EXPECT_EQ(UserInfo::UserData().m_iPlayedAdAmount, 0);
    // An empty queue shows that no reward panel is waiting its turn either.
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

// While one network is still coming, the polling goes on and watches the energy.
TEST_F(AppleAdsTest, WithElevenEnergyTheEnergyButtonNeverShows) {
    phone.ready[0] = true;
    UserInfo::UserData().SetEnergy(11);
    ads->SetCanPlayEnergyAdMax(5);
    ads->InitAppleAds();
    // Twice the wait that suffices at 10 energy below, so the button's absence is not merely a
    // poll that has yet to come.
    pilot.Wait(3);
    EXPECT_FALSE(Sight::Find("energyVideo"));
    UserInfo::UserData().SetEnergy(10);
    pilot.Wait(1.5f);
    EXPECT_TRUE(Sight::Find("energyVideo"));
}

}  // namespace
}  // namespace nv
