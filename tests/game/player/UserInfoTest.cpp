/*
 * Plays a small saved game through the calls the game itself makes, then checks what the save data
 * holds. The fixture joins the test framework to a TestPlayer: tests act through user or the
 * static calls of UserInfo and read the result in data, or in equip, the worn-gear part of it.
 * Tests about what lasts call Restart to load the player again, so the state must be on disk by
 * then, through SaveNow or a call that saves by itself.
 */
#include <gmock/gmock.h>

#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "game/fishing_ui/CatchResult.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/ActivityFeed.h"
#include "game/player/trades/LocalMsg.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/resources/BetaMode.h"
#include "game/support/TestPlayer.h"
#include "support/ExpectedErrors.h"
#include "support/NoDescriptorsLeft.h"

namespace nv {
namespace {

using testing::ElementsAre;

class Player : public testing::Test, public TestPlayer {
protected:
    void Reward(std::string id, int count = 1, int upgrade = 0) {
        RewardItem item;
        item.m_eRewardType = RewardType::EtcItem;
        item.m_strItemId = std::move(id);
        item.m_iCount = count;
        item.m_iUpgrade = upgrade;
        user.AddItem_EnhanceV2(item);
    }

    std::array<int64_t, 3> Potions() const {
        return {equip.m_nDrugUID_Place1, equip.m_nDrugUID_Place2, equip.m_nDrugUID_Place3};
    }

    SaveData_EquipOnEquip& equip = data.m_EquipOnEquip;
};

TEST_F(Player, RewardsStackExceptRodsAndReels) {
    for (const char* id : {"Bait_0002_01", "Rod_0003_01", "Key_0101_12"}) {
        Reward(id, 5);
        Reward(id, 5);
    }
    // Four starter items, one stack for both bait rewards and two separate rods. The keys take no
    // place in the bag, as BoxKey_Copper counts them.
    EXPECT_EQ(data.m_listProp.size(), 4 + 1 + 2);
    EXPECT_EQ(user.FindItem("Bait_0002_01")->m_nCount, 10);
    EXPECT_EQ(data.BoxKey_Copper(), 10);

    const GeneralProp& rod = *user.FindItem("Rod_0003_01");
    // For a rod this field is its durability and not a number of rods, so the 5 that was asked for
    // does not show and a new rod starts at 140.
    EXPECT_EQ(rod.m_nCount, 140);
    EXPECT_FALSE(rod.m_strAttr.empty());
    EXPECT_TRUE(user.IsNewProp(rod.m_nPropUID));
    EXPECT_NE(user.AddItem_Enhance(rod), rod.m_nPropUID) << "ids stay distinct";
    // The answer lists the uids that leave their places; -1 is the starter rod.
    EXPECT_THAT(user.EquipItem(rod.m_nPropUID), ElementsAre(-1));
    EXPECT_FALSE(user.IsNewProp(rod.m_nPropUID));
}

// A reward as large as a whole number holds, given to a player who has some already, keeps the most that the
// wallet or the stack holds, never a sum turned negative.
TEST_F(Player, ALargeRewardFillsAWalletOrAStackToTheFull) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The small reward comes first so that the large one has something to add to: 5 and the
    // largest int make a sum that no int holds.
    for (const char* id : {"Bait_0002_01", "Key_0101_12"}) {
        Reward(id, 5);
        Reward(id, kMost);
    }
    EXPECT_EQ(user.FindItem("Bait_0002_01")->m_nCount, kMost);
    EXPECT_EQ(data.BoxKey_Copper(), kMost);
    LocalMsg::AddGold(5);
    LocalMsg::AddGold(kMost);
    LocalMsg::AddCash(5);
    LocalMsg::AddCash(kMost);
    EXPECT_EQ(data.Gold(), kMost);
    EXPECT_EQ(data.Jewel(), kMost);
}

// Keeping a fish stirs the gold counter by one and back, which leaves any wallet as it was, a full one too.
TEST(Keeping, AFishLeavesTheGoldAsItWas) {
    constexpr const char* kFish = "Fish_04_01_10";
    for (const int gold : {0, 1000, std::numeric_limits<int>::max()}) {
        TestPlayer player(PreparedSave::Named("level7"));
        CatchResult kept;
        kept._strFishID = kFish;
        kept.fish = GameData::GetFish(kFish);
        player.data.SetGold(gold);
        kept.SellOrKeep(false);
        EXPECT_EQ(player.data.Gold(), gold);
    }
}

TEST_F(Player, PotionsFormAStackOfThree) {
    for (int uid = 1; uid <= 4; ++uid) user.AddItem_Enhance({fmt::format("Drink_000{}_01", uid), 2, uid});
    for (int uid = 1; uid <= 3; ++uid) user.EquipItem(uid);
    // The newest potion takes the first place and pushes the others down: 3, 2, 1 becomes 4, 3, 2
    // and potion 1 drops out. The answer names the three that stood there before.
    EXPECT_THAT(user.EquipItem(4), ElementsAre(3, 2, 1));
    EXPECT_THAT(Potions(), ElementsAre(4, 3, 2));

    // Put straight into the list, past the stacking, so that the bag has two stacks of one kind.
    // Equipping 5 then replaces 3 where it stood, which gives 4, 5, 2, and the count is the 9 of
    // the worn stack, not 11.
    data.m_listProp.emplace_back("Drink_0003_01", 9, 5);
    EXPECT_THAT(user.EquipItem(5), ElementsAre(3));
    EXPECT_EQ(user.GetEquipDrugCount("Drink_0003_01"), 9);
    // Equipping a potion that is worn already takes it off: 4 leaves, 5 and 2 move up and the last
    // place is empty.
    EXPECT_THAT(user.EquipItem(4), ElementsAre(4, 5));
    EXPECT_THAT(Potions(), ElementsAre(5, 2, 0));
    EXPECT_EQ(user.GetEquipSodaID(3), UserInfo::kNoPotion);
}

TEST_F(Player, UsedUpItemsGoAndTheNextLoadRefillsTheirPlaces) {
    for (const char* id : {"Bait_0002_01", "Sr_0002_01", "Drink_0001_01", "Drink_0002_01"})
        user.EquipItem(user.AddItem_Enhance({id, 0}));
    user.SetItemCount(equip.m_nLineUID, 0);
    UserInfo::DestroyItemDurationZero();

    // Eight items were in the bag, four starters and four added. The bait and the two drinks go,
    // which leaves five.
    EXPECT_EQ(data.m_listProp.size(), 5) << "the starter gear and the broken reel stay";
    EXPECT_THAT(Potions(), ElementsAre(0, 0, 0));
    const auto faults = user.CheckCastingEquip();
    EXPECT_TRUE(faults.lure_fail && faults.reel_fail);
    EXPECT_FALSE(faults.line_fail || faults.rod_fail);

    UserInfo::SaveNow();
    Restart();
    EXPECT_EQ(equip.m_nBaitUID, -3);
    EXPECT_EQ(equip.m_strLastBaitID, "Bait_0001_01");
}

TEST_F(Player, ACouponActsOnTheStrongestGearWithRoomForIt) {
    Reward("Rod_0003_01", 1, 10);
    // Level 10 leaves no room for an upgrade, and the starter gear is not offered instead. The
    // refit below asks for no such room, so it picks the rod at 10 over the one at 4.
    EXPECT_FALSE(UserInfo::FindEquipDamageHighest(CouponType::Coupon_Upgrade));
    Reward("Rod_0003_01", 1, 4);
    EXPECT_EQ(UserInfo::FindEquipDamageHighest(CouponType::Coupon_Upgrade)->m_nUpg, 4);
    EXPECT_EQ(UserInfo::FindEquipDamageHighest(CouponType::Coupon_Refit)->m_nUpg, 10);
}

TEST_F(Player, CouponsTakeTheirKindFromTheirIdAndLastADayWithoutAServer) {
    user.ECouponType = CouponType::Coupon_Upgrade;
    // The upgrade coupon matches this drop and takes its 8.5, while the refit and chest coupons
    // get 9.8 and 10.
    user.CurCouponData = CouponDropData{"upgrade", "8.5"};
    for (const char* id : {"Coupon_refit", "Coupon_upgrade", "Coupon_box_0001"}) Reward(id);
    user.AddItem_Enhance({"Coupon_box_0003", 1});
    CouponQuanData odd = user.MakeCoupon("Coupon_refit");
    odd.m_strDiscountNum = "half";
    // A discount that is no number must neither stop the listing nor drop the coupon from it. Put
    // in front here, it comes out last below.
    data.m_listCouponData.insert(data.m_listCouponData.begin(), odd);

    std::vector<std::string> listed;
    for (const CouponQuanData& coupon : user.DirtyData()) {
        listed.push_back(coupon.m_strCouponID + " " + coupon.m_strDiscountNum);
        EXPECT_EQ(coupon.m_strOverDueTime, "2027-03-02 12:00:00");
    }
    EXPECT_THAT(listed, ElementsAre("Coupon_box_0003 10", "Coupon_box_0001 10", "Coupon_upgrade 8.5",
                                    "Coupon_refit 9.8", "Coupon_refit half"));
    EXPECT_EQ(data.m_listProp.size(), 4);

    data.m_listCouponData.back().m_strOverDueTime = "";
    EXPECT_EQ(UserInfo::UpdateCouponInfo(CouponType::Coupon_Refit).size(), 1);
    EXPECT_EQ(data.m_listCouponData.size(), 4);
}

TEST_F(Player, PlacesOpenByLevelOrByAMark) {
    EXPECT_TRUE(user.IsLock("Map_0001_02"));
    user.AppendEvent("Map_0001_02", "");
    // A place further on, entered while the third is still closed, must not raise the furthest
    // stage, which ends at the first gap.
    user.AppendFirstEnter("Map_0002_01");
    EXPECT_FALSE(user.IsLock("Map_0001_02"));
    EXPECT_TRUE(user.IsNewPlace("Map_0001_02"));
    EXPECT_EQ(UserInfo::MaxStageId(), "Map_0001_02") << "the chain is broken at the third place";

    user.SetLevel(11);
    EXPECT_EQ(MapInfo::NextOpenPlace()->m_strID, "Map_0001_03");
    user.AppendFirstEnter("Map_0001_03");
    EXPECT_FALSE(user.IsNewPlace("Map_0001_03"));
    EXPECT_FALSE(MapInfo::NextOpenPlace());
    EXPECT_EQ(UserInfo::MaxStageIdx(), 3);
}

TEST_F(Player, ARecordKeepsTheHeaviestCatchAndItsFlags) {
    FishingRecord fish;
    fish.m_strFishID = "Fish_01_01_01";
    // Just the catch of 2 carries the flag. The 3 raises the weight but must not clear the flag
    // with its own false, and the 1 changes neither.
    for (const float weight : {2.f, 3.f, 1.f}) {
        fish.m_fFishWeight = weight;
        fish.m_bRewardDone = weight == 2;
        user.AppendFish(fish);
    }
    ASSERT_EQ(data.m_listRecord.size(), 1);
    EXPECT_EQ(user.GetMyBestFish(fish.m_strFishID), 3);
    EXPECT_TRUE(data.m_listRecord.front().m_bRewardDone);
}

TEST_F(Player, CollectionStepsAreRecordedOneAtATime) {
    ExpectedErrors errors;
    BookCollectReward step;
    std::vector<bool> recorded;
    // A step must follow the last one recorded: 2 comes after 1, the second 2 is a repeat and 4
    // leaves out 3. The two refusals report an error each.
    for (const int number : {1, 2, 2, 4}) {
        step.m_iCollectionNum = number;
        recorded.push_back(user.BookCollectReward(step));
    }
    EXPECT_THAT(recorded, ElementsAre(true, true, false, false));
    EXPECT_EQ(errors.Take().size(), 2);
}

TEST_F(Player, ChallengeStatesSurviveARestartAndTheResetReturnsDaily) {
    using enum FiveFishState;
    user.StateSaveChanllenge(0, Complete);
    user.StateSaveChanllenge(4, Complete);
    user.ResetSaveChanllenge(4, ResetPassState::CanInto);
    user.ResetSaveChanllenge(2, ResetPassState::Extension);
    user.SaveAllResetTime(0, AllResetTime::NotTime);
    // Set straight on the data, so it has to stand before the state change below, whose save takes
    // it to disk.
    data.m_strChallengeResetDate = "2027/03/01";
    user.StateSaveChanllenge(4, Reset);  // a changed entry saves by itself
    Restart();

    EXPECT_THAT(user.m_listChallengeState, ElementsAre(Complete, NullFish, NullFish, NullFish, Reset, FishOne,
                                                       NullFish, NullFish, NullFish, NullFish));
    EXPECT_EQ(data.m_listChallengeCtrl[0].m_strValue + data.m_listChallengeCtrl[1].m_strValue, "06");
    EXPECT_EQ(user.m_listResetState[2], ResetPassState::FirstCant);

    user.m_strNowTime = "2027-03-01 23:00:00";
    EXPECT_EQ(user.ChallengeResetData(), 1);
    EXPECT_EQ(UserInfo::ResetTimeAll, AllResetTime::NotTime);
    user.m_strNowTime = "2027-03-02 00:00:01";
    user.ChallengeResetData();
    EXPECT_EQ(UserInfo::ResetTimeAll, AllResetTime::OneTime);
    data.m_strChallengeResetDate = "never";
    EXPECT_NO_THROW(user.ChallengeResetData());
}

TEST_F(Player, PurchasesAddUpTowardsTheRechargeGiftAcrossARestart) {
    const auto hear = [this] {
        user.IsFullGiftHeard = true;
        user.m_FullGift = std::make_shared<FullGift>(
            FullGift{.startTime = "2027-01-01 00:00:00", .endTime = "2027-12-31 23:59:59", .tag = 4});
    };
    hear();
    // Without a tag the 99 does not count: 30 before the restart and 6 after it make the 36.
    user.FullGive(99, std::nullopt);
    user.FullGive(30, 4);
    UserInfo::SaveNow();
    Restart();
    hear();
    user.FullGive(6, 4);
    EXPECT_EQ(user.RechargeAmount(), 36);
    user.ClearFullGiftData();
    EXPECT_EQ(user.RechargeAmount(), 0);
}

TEST_F(Player, PaySignsAreUsedOnce) {
    using enum AllJewelSign;
    // With true as the second argument the call asks, with true as the third it opens the sign,
    // and with neither it uses it up. PaySign goes one way, and once used it cannot be opened
    // again.
    EXPECT_FALSE(UserInfo::_LoadDoublePay(PaySign, true));
    EXPECT_TRUE(UserInfo::_LoadDoublePay(PaySign, false, true));
    EXPECT_TRUE(UserInfo::_LoadDoublePay(PaySign, true));
    EXPECT_FALSE(UserInfo::_LoadDoublePay(PaySign));
    EXPECT_FALSE(UserInfo::_LoadDoublePay(PaySign, false, true));

    UserInfo::_LoadDoublePay(DoubleSign_60);
    EXPECT_FALSE(UserInfo::_LoadDoublePay(DoubleSign_60, true));
    EXPECT_TRUE(UserInfo::_LoadDoublePay(DoubleSign_128, true));
    UserInfo::RevertPaySign();
    EXPECT_TRUE(UserInfo::_LoadDoublePay(DoubleSign_60, true));
}

// A double that was used stays used while the device's preferences cannot be opened for a moment: the signs
// are not taken for missing, and so neither reopened then nor over the file once it reads again.
TEST_F(Player, AUsedDoubleIsNotReopenedWhileThePreferencesCannotBeOpened) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    using enum AllJewelSign;
    UserInfo::_LoadDoublePay(DoubleSign_60);
    ASSERT_TRUE(KeyValueStore::Save());
    DiskWriter::WaitForAll();
    const std::filesystem::path home = Files::DataDirectory();
    const TemporaryFolder elsewhere;
    Files::SetDataDirectory(elsewhere.Path());
    // The answer does not matter. The lookup turns the store to the other folder, so that the used
    // sign has to be read from the file at home again.
    KeyValueStore::HasKey("x");
    {
        // The descriptors must run out before the folder is changed back, so that the first read
        // at home is the one that fails. The end of the block frees them.
        NoDescriptorsLeft exhausted;
        Files::SetDataDirectory(home);
        EXPECT_FALSE(UserInfo::_LoadDoublePay(DoubleSign_60, true)) << "while it cannot be read";
    }
    EXPECT_FALSE(UserInfo::_LoadDoublePay(DoubleSign_60, true)) << "once it is read";
    EXPECT_TRUE(UserInfo::_LoadDoublePay(DoubleSign_128, true));
}

TEST_F(Player, TheGiftRotationSkipsWhatIsBought) {
    int reminders = 0;
    user.IsLastGiftShow = true;
    user.ActCouponDue = [&] { ++reminders; };
    user.SetLevel(20);
    data.m_bGiftBuy_GameFail_16 = data.m_bTengLongTwoGift = true;

    user.ShowGift();
    EXPECT_EQ(user.m_iGiftShowIndex, 2) << "a beginner's gift past level 15 ends the turn";
    EXPECT_EQ(reminders, 0);

    // With this gift bought too, the next turn gets from 2 to 21 and calls the coupon reminder
    // once.
    data.m_GiftBuy_ExperienceGift = true;
    user.ShowGift();
    EXPECT_EQ(user.m_iGiftShowIndex, 21);
    EXPECT_EQ(reminders, 1);
}

// The channel's switch for the trial pack counts only where the build sells the pack: the store build has no
// product for it, so it is not offered there, its count-down does not start, and the dragon gift is offered
// as it is without the switch. The iOS build, which sells it, lets the switch hold the dragon gift back.
TEST_F(Player, TheChannelsSwitchForTheTrialPackCountsOnlyWhereItIsSold) {
    // The mode is shared by the whole process, so it is kept and put back at the end. The checks
    // are EXPECT, which carry on after a failure, so the last line is still reached.
    const eSDKMode build = BetaMode::SDKMode;
    BetaMode::SDKMode = eSDKMode::C_One;
    EXPECT_TRUE(user.TengLongGiftShowCtrl(true));
    user.bCanShowSessionGift = true;
    EXPECT_TRUE(user.TengLongGiftShowCtrl(true));
    EXPECT_FALSE(user.NonePayUser(true));
    EXPECT_EQ(data.m_strExperiencePoppingDate, "");

    BetaMode::SDKMode = eSDKMode::C_IOS;
    EXPECT_FALSE(user.TengLongGiftShowCtrl(true));
    EXPECT_FALSE(user.NonePayUser(true));
    BetaMode::SDKMode = build;
}

}  // namespace
}  // namespace nv
