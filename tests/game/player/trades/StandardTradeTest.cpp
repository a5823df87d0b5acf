/*
 * Puts trades through StandardTrade and checks the answer code, the purse, the bag and what a
 * restart finds on disk. Requests are answered through callbacks, so the helpers run a few frames
 * before they return the outcome. No server is there: trades that need one are charged, fail with
 * -10 and are refunded. Some tests set static switches such as the Christmas mode, which change
 * prices and what a cast uses. The last test mixes everything at random and checks rules that must
 * hold after each turn.
 */
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "TradeFixture.h"
#include "engine/core/Random.h"
#include "engine/io/DiskWriter.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/LocalFile.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

using namespace StandardMsg;

constexpr const char* kRod = "Rod_0002_01";
constexpr const char* kLure = "Bait_0002_01";

class StandardTradeTest : public TradeFixture {
protected:
    static ReqData_TradeIn Request(const char* type, std::string id, int gold, int jewels = 0,
                                   int64_t uid = 0) {
        return {.m_iJewelPrice = jewels,
                .m_iGoldPrice = gold,
                .m_iItemCount = 50,
                .m_iItemUpgrade = 1,
                .m_nItemUID = uid,
                .m_strTradeType = type,
                .m_strItemID = std::move(id)};
    }

    static FishingReqGacha Prize(std::string id, int jewels, int keys = 0) {
        return {.m_iCashPrice = jewels,
                .m_iJewelKeyPrice = keys,
                .m_iItemCount = 5,
                .m_strItemID = std::move(id)};
    }

    int OpenChest(const FishingReqGacha& req, bool byKey) {
        std::optional<int> code;
        StandardTrade::Instance()->Judge_TreasureChest(req, byKey,
                                                       [&](FishingResGacha res) { code = res.TradeCode(); });
        RunFrames(2);
        // An answer that never came leaves this empty, and value() then throws, so a lost callback
        // fails the test instead of passing for a code.
        return code.value();
    }

    bool Sell(int64_t uid, int gold) {
        bool answered = false;
        StandardTrade::Instance()->Judge_SellItem({gold, uid}, [&] { answered = true; });
        RunFrames(3);
        return answered;
    }

    std::optional<ResData_SomeEvtRward> ClaimQuest(std::string id, int price) {
        std::optional<ResData_SomeEvtRward> answer;
        StandardTrade::Instance()->Judge_RenwuComplete({price, id},
                                                       [&](ResData_SomeEvtRward res) { answer = res; });
        RunFrames(2);
        return answer;
    }
};

TEST_F(StandardTradeTest, ACastUsesWhatItsModeAsks) {
    const GeneralProp& rod = Equip(kRod, 2);
    const GeneralProp& lure = Equip(kLure, 10);
    const GeneralProp& drink = Equip("Drink_0001_01", 5);
    const int energy = data.Energy();
    const int christmasEnergy = data.ChristmasEnergy();

    StandardTrade::Consumble();
    TUI_WorldSphere::sm_bChallenge = true;
    StandardTrade::Consumble();
    TUI_WorldSphere::sm_bChallenge = false;
    TUI_WorldSphere::sm_bChristmasActivities = true;
    StandardTrade::Consumble();

    // Three casts were made, one in each mode. Lure and drink fall by only two, so one mode spares
    // them, and the Christmas cast is paid from its own energy. The daily count takes in all
    // three.
    EXPECT_EQ(rod.m_nCount, 0);
    EXPECT_EQ(lure.m_nCount, 8);
    EXPECT_EQ(drink.m_nCount, 3);
    EXPECT_EQ(data.Energy(), energy - 2);
    EXPECT_EQ(data.ChristmasEnergy(), christmasEnergy - 1);
    EXPECT_EQ(data.DicDaily.At("20270301consume"), 3);

    StandardTrade::Judge_FishingResult({.m_strFishID = "Fish_01_01_01"}, [] { ADD_FAILURE(); });
    EXPECT_TRUE(data.m_listRecord.empty());
}

TEST_F(StandardTradeTest, PricesAreCheckedAndTaken) {
    // Code 100 is a sale, -3 means too little gold and -2 too few jewels. Where both prices are
    // given the jewels are taken and the gold stays, even if the jewels fall short: 19 against 20
    // is refused with 99 gold at hand. A price of -1 is not free but takes 5000. The guided item
    // costs nothing, except in the Christmas mode, where 460 of the 500 go.
    const struct {
        int gold, jewels, goldPrice, jewelPrice;
        bool guided, christmas;
        int code, goldLeft, jewelsLeft;
    } cases[] = {
        {460, 0, 460, 0, false, false, 100, 0, 0},  {459, 9, 460, 0, false, false, -3, 459, 9},
        {99, 20, 50, 20, false, false, 100, 99, 0}, {99, 19, 50, 20, false, false, -2, 99, 19},
        {5000, 0, -1, 0, false, false, 100, 0, 0},  {0, 0, -1, 0, false, false, -3, 0, 0},
        {0, 5, 0, 20, true, false, 100, 0, 5},      {0, 5, 0, 20, true, true, -2, 0, 5},
        {7, 0, 460, 0, true, false, 100, 7, 0},     {500, 0, 460, 0, true, true, 100, 40, 0},
    };
    // The purse is set anew for each case but the bag is not, so each sale adds 50 to the same
    // stack.
    int bought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetPurse(c.gold, c.jewels);
        data.m_strBuyId = c.guided ? kLure : "";
        TUI_WorldSphere::sm_bChristmasActivities = c.christmas;

        const ResData_TradeIn res = Trade(Request(Evt_Trade_BuyItem, kLure, c.goldPrice, c.jewelPrice));
        EXPECT_EQ(res.TradeCode(), c.code);
        EXPECT_EQ(data.Gold(), c.goldLeft);
        EXPECT_EQ(data.Jewel(), c.jewelsLeft);
        if (!res.IsCodeFail()) EXPECT_EQ(user.GetProp(res.m_nItemUID)->m_nCount, bought += 50);
    }
}

TEST_F(StandardTradeTest, TheGuidedItemIsWaivedOnlyWhereItIsFree) {
    const int64_t rod = Give(kRod, 3).m_nPropUID;
    data.m_strBuyId = data.m_strUpGradeId = kRod;
    // No free upgrade is left, so the guided rod is charged like any other. A repair is not waived
    // either, and with an empty purse both are refused.
    data.m_iUpGradeCount = 0;

    EXPECT_EQ(Trade(Request(Evt_Trade_RapairItem, kRod, 100, 0, rod)).TradeCode(), -3);
    EXPECT_EQ(
        Trade(Request(Evt_Trade_UpgradeItem, kRod, 100, 0, rod), DataEyeSDKType::NormalUpgrade).TradeCode(),
        -3);
    EXPECT_EQ(data.Gold(), 0);
}

TEST_F(StandardTradeTest, AnItemThatIsGoneIsNeitherRepairedNorSold) {
    SetPurse(100, 0);
    const int64_t rod = Give(kRod, 3).m_nPropUID;
    EXPECT_TRUE(Sell(rod, 20));
    // The second sale of the same uid is still answered but pays nothing, and the failed repair
    // does not take its 30: 100 and 20 make 120.
    EXPECT_TRUE(Sell(rod, 20));
    EXPECT_TRUE(Trade(Request(Evt_Trade_RapairItem, kRod, 30, 0, rod)).IsCodeFail());
    EXPECT_EQ(data.Gold(), 120);
}

TEST_F(StandardTradeTest, WithoutAServerAnUpgradeIsRefundedOnDiskToo) {
    SetPurse(500, 50);
    const int64_t rod = Give(kRod, 100, "D_O0/").m_nPropUID;
    data.m_strUpGradeId = kRod;
    data.m_iUpGradeCount = 1;
    LocalFile::SetVer(4);

    // The price of 900 is more than the 500 in the purse, so the trade gets as far as the server
    // only because the guided upgrade is free. What has to come back is the free try, not gold.
    const auto upgrade = Request(Evt_Trade_UpgradeItem, kRod, 900, 0, rod);
    const ResData_TradeIn free = Trade(upgrade, DataEyeSDKType::NormalUpgrade);
    EXPECT_EQ(free.TradeCode(), -10);
    EXPECT_TRUE(free.m_bItemUpgradeFail);
    EXPECT_EQ(Trade(Request(Evt_Trade_BaptizeItem, kRod, 0, 5, rod)).TradeCode(), -10);

    Restart();
    EXPECT_EQ(data.Gold(), 500);
    EXPECT_EQ(data.Jewel(), 50);
    EXPECT_EQ(data.m_iUpGradeCount, 1);
    EXPECT_EQ(user.GetProp(rod)->m_nUpgrade, 0);
    EXPECT_EQ(user.GetProp(rod)->m_strAttr, "D_O0/");
    EXPECT_EQ(LocalFile::Ver(), 4);
}

// In a process of its own: asks for the trade, perhaps saves the whole state meanwhile as a pause would, and
// ends before the server can answer, as if killed while it is asked. Gives the main part that it left on
// disk.
JSONObject MainPartOfATradeKilledUnanswered(const ReqData_TradeIn& req, DataEyeSDKType source,
                                            bool savedMeanwhile) {
    // The child works on a copy of the memory, so the parent learns of the trade through the disk
    // alone and can restart from it as the next run would.
    const pid_t child = fork();
    if (child == 0) {
        // No frame is run here, so no answer should come. One that did would end the child with 2
        // and fail the status check in the parent.
        StandardTrade::Instance()->Judge_BuyItem(req, true, [](ResData_TradeIn) { _exit(2); }, source);
        if (savedMeanwhile) UserInfo::SaveNow("Pause");
        DiskWriter::WaitForAll();  // its save on the disk
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return JSONObject(LocalFile::GetSaveData("d_main.wtf").value_or("{}"));
}

// The price is on disk before the server is asked; whatever keeps the answer from coming, it comes back.
TEST_F(StandardTradeTest, ACostWhoseAnswerNeverCameIsGivenBackByTheNextStart) {
    const struct {
        const char* what;
        const char* type;
        int gold, jewels;
        bool guided, savedMeanwhile;
    } cases[] = {
        {"gold upgrade", Evt_Trade_UpgradeItem, 300, 0, false, false},
        {"free upgrade", Evt_Trade_UpgradeItem, 300, 0, true, true},
        {"jewel refit", Evt_Trade_BaptizeItem, 0, 7, false, false},
        {"gold refit, saved meanwhile", Evt_Trade_BaptizeItem, 250, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPurse(1000, 20);
        const int64_t rod = Give(kRod, 100, "D_O0/").m_nPropUID;
        data.m_strUpGradeId = c.guided ? kRod : "";
        data.m_iUpGradeCount = c.guided ? 1 : 0;
        UserInfo::SaveNow();

        ReqData_TradeIn req = Request(c.type, kRod, c.gold, c.jewels, rod);
        req.m_strItemAttr = "R_O1/";
        const JSONObject left =
            MainPartOfATradeKilledUnanswered(req, DataEyeSDKType::NormalUpgrade, c.savedMeanwhile);
        // A guided upgrade uses up a free try instead of gold. What was paid leaves the purse and
        // is noted as unsettled beside it: the gold upgrade leaves 700 in t4 and 300 in t127, the
        // free one 1000 in t4 and 1 in t129.
        const int paidGold = c.guided ? 0 : c.gold;
        EXPECT_EQ(left["t4"].i(), 1000 - paidGold) << "the kill came after the charge was saved";
        EXPECT_EQ(left["t3"].i(), 20 - c.jewels);
        EXPECT_EQ(left["t127"].i(), paidGold);
        EXPECT_EQ(left["t128"].i(), c.jewels);
        EXPECT_EQ(left["t129"].i(), c.guided ? 1 : 0);

        // The first start gives the cost back and saves that. The second must find nothing more to
        // return, or the purse would pass 1000.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(data.Gold(), 1000);
            EXPECT_EQ(data.Jewel(), 20);
            EXPECT_EQ(data.m_iUpGradeCount, c.guided ? 1 : 0);
            EXPECT_EQ(user.GetProp(rod)->m_nUpgrade, 0);
            EXPECT_EQ(user.GetProp(rod)->m_strAttr, "D_O0/");
            UserInfo::SaveNow();  // the refund, once and for all
        }
        user.DeleteItem(rod);
    }
}

// What the server settles, in the same run, leaves nothing to give back later.
TEST_F(StandardTradeTest, AnAnsweredCostIsNotGivenBackAgain) {
    SetPurse(1000, 20);
    const int64_t rod = Give(kRod, 100, "D_O0/").m_nPropUID;
    EXPECT_EQ(Trade(Request(Evt_Trade_BaptizeItem, kRod, 0, 5, rod)).TradeCode(), -10);
    EXPECT_EQ(data.m_iUnsettledJewel, 0);
    Restart();
    EXPECT_EQ(data.Jewel(), 20);

    // A download brings the figures of another run, whose answer can no longer come.
    JSONObject main(user.GetFileData(FileCType::Main));
    // Forty unsettled gold is put into the saved figures as if another run had left it. Reading
    // them adds it to the 1000 and clears the note, so it cannot be paid twice.
    main.SetField("t127", 40);
    user.ReadSaveData({{"main", main.ToString()}});
    EXPECT_EQ(data.Gold(), 1040);
    EXPECT_EQ(data.m_iUnsettledGold, 0);
}

TEST_F(StandardTradeTest, TheUpgradeRollHasItsChanceAndItsMercy) {
    // At level 4 the chance is 70, so a draw of 69 succeeds and 70 fails. With 2 as the third
    // argument the same level succeeds although only 99 is left to draw, but at level 30 even 20
    // does not help.
    const ScriptedRandom draws{69, 70, 99};
    EXPECT_TRUE(StandardTrade::CalcUpgradeSuccess(true, 4, 0));
    EXPECT_FALSE(StandardTrade::CalcUpgradeSuccess(true, 4, 1));
    EXPECT_TRUE(StandardTrade::CalcUpgradeSuccess(true, 4, 2));
    EXPECT_TRUE(StandardTrade::CalcUpgradeSuccess(true, 3, 0));
    EXPECT_TRUE(StandardTrade::CalcUpgradeSuccess(false, 20, 0));
    EXPECT_FALSE(StandardTrade::CalcUpgradeSuccess(true, 30, 20));

    // What the upgrade window shows is the same chance.
    EXPECT_EQ(StandardTrade::GoldUpgradeChance(3), 100);
    EXPECT_EQ(StandardTrade::GoldUpgradeChance(4), 70);
    EXPECT_EQ(StandardTrade::GoldUpgradeChance(30), 5);
}

TEST_F(StandardTradeTest, EvolutionChangesTheLastMatchAndKeepsItsAttributes) {
    const GeneralProp& first = Give(kRod, 1);
    // Of two equal rods the later one must change, and in place, as both references are read
    // afterwards. Its count of 1 becomes the full durability of the new kind.
    const GeneralProp& last = Give(kRod, 1, "D_O2/");
    EXPECT_FALSE(StandardTrade::EvolutionEquip(PropType::PT_Reel, kRod, "Sr_0003_01", true));
    EXPECT_TRUE(StandardTrade::EvolutionEquip(PropType::PT_Rod, kRod, "Rod_0003_01", true));
    EXPECT_EQ(first.m_strPropID, kRod);
    EXPECT_EQ(last.m_strPropID, "Rod_0003_01");
    EXPECT_EQ(last.m_nCount, PropCommon::GetPropRod("Rod_0003_01")->m_nMaxNaiJiu);
    EXPECT_EQ(last.m_strAttr, "D_O2/");
}

TEST_F(StandardTradeTest, TheDropRollSharesItsRangeAmongTheCoupons) {
    using enum CouponType;
    user.m_ListCouponDropData = {{"upgrade", "8", 5}, {"refit", "7", 5}};
    const FishData& fish = *GameData::GetFish("Fish_01_01_01");
    // The ranges lie end to end. At level 15 rolls up to 3 give the chest, the next five, 4 to 8,
    // the upgrade, 9 to 13 the refit, and from 14 on there is no drop. The chest's share shrinks
    // as the level grows: 3 no longer reaches it at 16, nor 2 at 31, and the upgrade moves down
    // into the gap.
    const struct {
        int level, roll;
        CouponType kind;
    } cases[] = {{15, 3, Coupon_Chest},  {15, 4, Coupon_Upgrade}, {15, 8, Coupon_Upgrade},
                 {15, 13, Coupon_Refit}, {15, 14, Null},          {16, 3, Coupon_Upgrade},
                 {30, 2, Coupon_Chest},  {31, 2, Coupon_Upgrade}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        data.SetLevel(c.level);
        const ScriptedRandom draws{double(c.roll)};
        const StandardTrade::Drop drop = StandardTrade::RandomDropItem(fish);
        EXPECT_EQ(user.ECouponType, c.kind);
        EXPECT_EQ(GameData::IsCoupon(drop.itemId), c.kind != Null);
        EXPECT_EQ(drop.count, c.kind != Null);
    }
}

TEST_F(StandardTradeTest, ChestsChargeOnceAndStackAllButGear) {
    SetPurse(0, 100);
    StandardTrade::JudgeGotAKey();
    StandardTrade::JudgeGotAKey();
    // Four openings are refused before one succeeds: no key price, 3 keys with 2 in hand, 101
    // jewels with 100, and no jewel price. None of them may take anything, as the fifth needs both
    // keys and the ten below need the jewels.
    EXPECT_EQ(OpenChest(Prize(kLure, 0, 0), true), -6);
    EXPECT_EQ(OpenChest(Prize(kLure, 0, 3), true), 0);
    EXPECT_EQ(OpenChest(Prize(kLure, 101), false), -3);
    EXPECT_EQ(OpenChest(Prize(kLure, 0), false), 0);
    EXPECT_EQ(OpenChest(Prize(kLure, 0, 2), true), 100);
    EXPECT_EQ(data.BoxKey_Copper(), 0);

    std::array<FishingReqGacha, 10> ten;
    // Every prize carries the price of 90, yet it is charged once for all ten, which leaves 10
    // jewels. The eight rods take a place each, while the two lures join the stack from the chest
    // before.
    ten.fill(Prize(kRod, 90));
    ten[0] = ten[9] = Prize(kLure, 90);
    const size_t bag = data.m_listProp.size();
    std::vector<GeneralProp> shown;
    StandardTrade::Instance()->Judge_TreasureChest10(
        ten, [&](FishingResGacha, std::vector<GeneralProp> prizes) { shown = prizes; });
    RunFrames(2);

    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(data.Jewel(), 10);
    EXPECT_EQ(data.m_listProp.size(), bag + 8);
    // The prize shown has its own count of 5 but the uid of the stack it went into, which holds
    // three times 5 by now.
    EXPECT_EQ(shown[9].m_nCount, 5);
    EXPECT_EQ(user.GetProp(shown[9].m_nPropUID)->m_nCount, 15);
}

TEST_F(StandardTradeTest, AQuestPaysWhenItsActionRuns) {
    const QuestData& quest = *GameData::GetQuest("Q01001");
    SetPurse(0, 20);
    EXPECT_FALSE(ClaimQuest("no such quest", 0));
    EXPECT_EQ(ClaimQuest("Q01001", 21)->TradeCode(), -2);

    // The claim takes the 20 jewels and only hands over the reward as an action. Gold stays at 0
    // until that runs, so a caller who drops the action leaves the quest unpaid.
    const auto claim = ClaimQuest("Q01001", 20);
    EXPECT_EQ(data.Gold(), 0);
    claim->ActEvtComplete();
    EXPECT_EQ(data.Gold(), quest.m_iRewardGold);
    EXPECT_EQ(data.Jewel(), quest.m_iRewardJewel);
    EXPECT_EQ(data.Exp(), 1 + quest.m_iRewardExp);
}

TEST_F(StandardTradeTest, AFirstCatchIsPaidOnce) {
    StandardTrade::Judge_FishingResult({.m_strFishID = "Fish_01_01_01", .m_fFishWeight = 1});
    std::vector<int> codes;
    // Both claims are made before a frame runs, and still the second gets 301 and no reward. The
    // catch has to be recorded first, since the claim marks that record as done.
    for (int claim = 0; claim < 2; ++claim) {
        StandardTrade::Instance()->Judge_HandBookComplete(
            {.m_strSubBookFishID = "Fish_01_01_01"},
            [&](ResData_HandBookReward res) { codes.push_back(res.TradeCode()); },
            BookRewardType::RT1_SubFish);
    }
    RunFrames(2);

    Restart();
    EXPECT_EQ(codes, (std::vector{100, 301}));
    EXPECT_EQ(data.Gold(), GameData::GetHandBook("Fish_01_01_01")->m_iRewardCount);
    EXPECT_TRUE(data.m_listRecord.front().m_bRewardDone);
}

TEST_F(StandardTradeTest, ALongRandomRunKeepsTheBooksStraight) {
    const std::array types{Evt_Trade_BuyItem,      Evt_Trade_BuyItem,     Evt_Trade_RapairItem,
                           Evt_Trade_UpgradeItem,  Evt_Trade_BaptizeItem, Evt_Trade_ExtensionBag,
                           Evt_Trade_RefreshDaily, Evt_Trade_BuyPlace};
    const std::array ids{kRod, "Sr_0002_01", kLure, "Line_0002_01", "Drink_0001_01"};
    // A fixed seed gives the same choices each time, so a failing turn can be repeated. The upper
    // bound of Range is left out, which is why a list's size can be given as it is.
    RandomGenerator dice(7);
    const auto pick = [&](const auto& list) {
        return *std::next(list.begin(), dice.Range(0, int(list.size())));
    };
    // Saving stamps the energy clocks, which is no part of a trade.
    UserInfo::SaveNow();

    std::array<int, 2> refusals{};
    for (int turn = 0; turn < 1500; ++turn) {
        SCOPED_TRACE(turn);
        if (turn % 10 == 0) {
            SetPurse(dice.Range(0, 1500), dice.Range(0, 60));
            data.m_strBuyId = pick(ids);
            data.m_strUpGradeId = pick(ids);
            data.m_iUpGradeCount = dice.Range(0, 2);
            TUI_WorldSphere::sm_bChristmasActivities = dice.Range(0, 5) == 0;
        }
        const GeneralProp owned = pick(data.m_listProp);
        // About one turn in eight names an item that nobody owns, to try the refusals for goods
        // that are gone.
        const int64_t uid = dice.Range(0, 8) == 0 ? 12345 : owned.m_nPropUID;
        const int jewels = dice.Range(0, 2) * dice.Range(-1, 40);
        const std::string before = State();

        bool refused = false;
        // Rolls 0 to 3 are a cast, a chest, a sale and a key, and 4 to 7 all go to the default, so
        // half of the turns are trades.
        switch (dice.Range(0, 8)) {
            case 0: StandardTrade::Consumble(); break;
            case 1:
                refused = OpenChest(Prize(pick(ids), jewels, dice.Range(0, 3)), dice.Range(0, 2)) != 100;
                break;
            case 2:
                if (uid > 0) Sell(uid, 100);
                break;
            case 3: StandardTrade::JudgeGotAKey(); break;
            default: {
                const std::string_view type = pick(types);
                const bool buys = type == Evt_Trade_BuyItem;
                const auto req = Request(type.data(), buys ? pick(ids) : owned.m_strPropID,
                                         dice.Range(-1, 900), jewels, buys ? 0 : uid);
                refused = Trade(req, DataEyeSDKType::NormalUpgrade, dice.Range(0, 2)).IsCodeFail();
            }
        }

        ++refusals[refused];
        // A refusal must leave no trace at all, so the whole state is compared and not just the
        // purse. ASSERT ends the run at the first broken turn, before later ones blur the cause.
        if (refused) ASSERT_EQ(State(), before);
        ASSERT_GE(std::min({data.Gold(), data.Jewel(), data.Energy(), data.BoxKey_Copper()}), 0);
        std::set<int64_t> uids;
        for (const GeneralProp& item : data.m_listProp) {
            ASSERT_TRUE(uids.insert(item.m_nPropUID).second);
            ASSERT_GE(item.m_nCount, 0);
        }
    }
    // Both outcomes must be frequent among the 1500 turns, or the checks above would have tested
    // next to nothing.
    EXPECT_GT(std::min(refusals[0], refusals[1]), 300);
}

}  // namespace
}  // namespace nv
