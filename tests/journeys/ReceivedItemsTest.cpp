/*
 * Puts the game at home with a Pilot script, then calls the game's own entry points for showing
 * rewards and checks what appears as time passes. One test covers the list window and its closing
 * action, the other the fly-in animations, read from the scene's components by position and count.
 */
#include <gmock/gmock.h>

#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<float> FlyInOffsets() {
    std::vector<float> offsets;
    for (const auto& flyIn : UISceneManager::IViewTiny()->GetComponentsInChildren<GiveGiftAnimation>())
        offsets.push_back(flyIn->GetNode().LocalPosition().x);
    return offsets;
}

TEST(ReceivedItems, OnlyTheButtonClosesTheListAndRunsItsAction) {
    Pilot pilot;
    pilot.Run("home \n wait 2");
    int closed = 0;
    SingleView<ViewTiny_CDKShow>::New()->Show({{"Rod_0001_01", 45}, {"Ie_gold_01", 500}}, [&] { ++closed; });
    // Going back must leave the list open, so the action has not run by the first check and runs
    // once after the button.
    pilot.Run("wait 1 \n back \n wait 1");
    EXPECT_THAT(Sight::Tree("ViewTiny_CDKShow"),
                testing::AllOf(HasSubstr(LocalizationFish::Get("Rod_0001_01") + " (upgrade +30)"),
                               HasSubstr(" x500")));
    EXPECT_EQ(closed, 0);
    pilot.Run("tap ViewTiny_CDKShow/**/sure \n wait 1");
    EXPECT_EQ(closed, 1);
}

TEST(ReceivedItems, FlyInsTakeTheirSlotsInTurnAndGoByThemselves) {
    Pilot pilot;
    pilot.Run("home \n wait 2");
    using enum RewardType_;
    for (const RewardType_ kind : {Jewel, Energy, Gold, Bag, Jewel})
        GetRewardAnimation::ShowRewardAnitmation(5, kind, RewardSource::FirstPayGift, "Ie_vit_01");
    // Five requests leave four fly-ins, and the last is back at the first one's x, -150.
    EXPECT_THAT(FlyInOffsets(), ElementsAre(-150, 50, 150, -150));
    pilot.Wait(3.6f);
    EXPECT_TRUE(FlyInOffsets().empty());

    bool hasRisen = false;
    GetRewardAnimation::ShowRewardAnitmation(12000, Jewel, RewardSource::JewelStore, "jewel_06",
                                             [&] { hasRisen = true; });
    // The callback is due between 2.8 and 3.1 seconds after the call.
    pilot.Wait(2.8f);
    EXPECT_FALSE(hasRisen);
    pilot.Wait(0.3f);
    EXPECT_TRUE(hasRisen);
    EXPECT_EQ(Sight::TextOf("CountLb"), "12,000");
}

}  // namespace
}  // namespace nv
