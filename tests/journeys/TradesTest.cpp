// The trade rules in the running game, with its dialogs and its server.
#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/aquarium/UserAquaData.h"
#include "game/items/PropCommon.h"
#include "game/net/DoFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/rewards/DailyVitReward.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// GoogleTest builds this fixture anew for each test, so every test starts a game of its own from
// the same prepared save: level 3, 5000 gold and 50 jewels. The sums expected below all start from
// these numbers.
class TradesJourney : public testing::Test {
protected:
    TradesJourney() {
        // The player's data is there only once the load has ended; a trade made earlier would work
        // on data that the load has yet to fill.
        pilot.AwaitThat("the player", [] { return UserInfo::LoadEnd; });
        pilot.Wait(5);
    }

    // Turns the trade's callback into a return value: the game is stepped until the callback has
    // filled the local answer. The caller decides by upgradeSuccess how the roll of an upgrade
    // falls, so no test depends on chance.
    ResData_TradeIn Trade(const ReqData_TradeIn& req, bool upgradeSuccess = true) {
        std::optional<ResData_TradeIn> answer;
        StandardTrade::IsReceiveErr = false;
        StandardTrade::Instance()->Judge_BuyItem(req, upgradeSuccess,
                                                 [&](ResData_TradeIn res) { answer = res; });
        pilot.AwaitThat("the answer", [&] { return answer.has_value(); });
        pilot.Wait(1);
        return *answer;
    }

    // Members are initialised in the order of their declaration, so the pilot has to stay above
    // the two references, which are taken from the game that it starts.
    Pilot pilot{{.save = PreparedSave{.level = 3, .gold = 5000, .jewels = 50}}};
    UserInfo& user = UserInfo::Instance();
    SaveData_UserInfo& data = UserInfo::UserData();
};

TEST_F(TradesJourney, ProgressSurvivesASaveAndALoad) {
    using namespace StandardMsg;
    // In a first session it takes the upload after a catch to make contact with the cloud.
    StandardTrade::Judge_FishingResult({.m_strFishID = "Fish_01_01_01"});
    pilot.AwaitThat("the cloud save", [] { return DoFile::TransState() == FileTransfState::CanUp; });

    ReqData_TradeIn req{.m_iGoldPrice = 490,
                        .m_iItemCount = 100,
                        .m_strTradeType = Evt_Trade_BuyItem,
                        .m_strItemAttr = "D_O0/",
                        .m_strItemID = "Rod_0002_01"};
    // The answer brings the id of the new rod. It is written back into the request, so that the
    // upgrades and the refit below are for this rod.
    const int64_t rod = req.m_nItemUID = Trade(req).m_nItemUID;
    user.EquipItem(rod);

    // An upgrade that succeeds, one whose roll fails, and a refit.
    req.m_strTradeType = Evt_Trade_UpgradeItem;
    req.m_iGoldPrice = 100;
    req.m_iItemUpgrade = 1;
    req.m_strItemAttr = PropCommon::UpgradeExtraAttr(req.m_strItemAttr, 1);
    EXPECT_EQ(Trade(req).TradeCode(), Code_TradeSuccess);
    // The failed roll still costs its 100 gold but leaves the rod at upgrade 1, which the sums
    // after the load confirm.
    req.m_iItemUpgrade = 2;
    EXPECT_TRUE(Trade(req, false).m_bItemUpgradeFail);
    req.m_strTradeType = Evt_Trade_BaptizeItem;
    // The request still carries the gold price of 100 from the upgrades, yet the refit takes only
    // the 5 jewels: the gold expected below counts two payments of 100, not three.
    req.m_iJewelPrice = 5;
    req.m_strItemAttr = "R_O1/";
    EXPECT_EQ(Trade(req).TradeCode(), Code_TradeSuccess);

    // Uses up one of the 100 pieces bought, hence the count of 99 after the load.
    StandardTrade::Consumble();
    FishingAquaFish kept;
    kept.m_strFishID = "Fish_01_01_09";
    MsgManager::RequesetPutAqua(MsgManager::GetPutAquaID(), kept);
    StandardTrade::Judge_FishingResult({.m_strFishID = kept.m_strFishID, .m_fFishWeight = 2.5f});

    // Compares the text of both files before and after the load, so a field that is written but
    // not read back, or read differently, shows up even if no line below names it.
    const auto state = [&] { return user.GetFileData(FileCType::Main) + user.GetFileData(FileCType::Aqua); };
    const std::string saved = state();
    user.LoadX();
    EXPECT_EQ(state(), saved);
    // That is 4310 gold: the purchase, then the upgrade that succeeded and the one that failed.
    EXPECT_EQ(data.Gold(), 5000 - 490 - 2 * 100);
    EXPECT_EQ(data.Jewel(), 45);
    EXPECT_EQ(user.GetProp(rod)->m_nUpgrade, 1);
    EXPECT_EQ(user.GetProp(rod)->m_strAttr, "R_O1/");
    EXPECT_EQ(user.GetProp(rod)->m_nCount, 99);
    EXPECT_EQ(user.GetMyBestFish(kept.m_strFishID), 2.5f);
    EXPECT_EQ(UserInfo::AquaData().GetLatestFishInfoList()->size(), 1);
}

TEST_F(TradesJourney, AJewelPaymentIsAskedAboutOnceAndNeverOverdrawn) {
    std::string answers;
    MsgManager::ConfirmConsumeCash(20, [&] { answers += "no"; }, [&] { answers += "yes"; });
    // Asked while the first question is still open, this one is dropped: neither its callback runs
    // nor does a window of its own remain after the first is answered.
    MsgManager::ConfirmConsumeCash(30, {}, [&] { answers += "second"; });
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Wait(1);
    EXPECT_EQ(answers, "yes");
    EXPECT_FALSE(Sight::Find("ViewTiny_Common"));

    const int energy = data.Energy();
    // The yes above took no jewels by itself, so all 50 are left to pay for this energy. The next
    // purchase costs 1 jewel with none left and has to change nothing.
    MsgManager::BuyEnergy(5, 50);
    MsgManager::BuyEnergy(5, 1);
    EXPECT_EQ(data.Jewel(), 0);
    EXPECT_EQ(data.Energy(), energy + 5);
}

TEST_F(TradesJourney, EachEnergyGiftIsGivenOnceADay) {
    const Ref<Node> button = Instantiate("UI/Common/EnergyGift");
    const DateTime midnight = DateTime::Today();
    // Hours count from today's midnight. The waits show gifts at 12:00 and 19:00: at 13:30 there
    // are 5.5 hours to go until 19:00, at 20:30 there are 15.5 until the next noon. The rows share
    // one save, so their order matters: 13:45 gets nothing because 13:30 took the gift. The clock
    // also runs backwards, to 20:30 after 21:00 and to noon of the day before (-12), which gives
    // nothing; noon of the next day (36) gives again.
    const struct {
        TimeSpan at;
        bool given;
        double hoursToNext;
    } taps[] = {{{11, 0, 0}, false, 1},  {{13, 30, 0}, true, 5.5},  {{13, 45, 0}, false, 5.25},
                {{21, 0, 0}, false, 15}, {{20, 30, 0}, true, 15.5}, {{-12, 0, 0}, false, 7},
                {{36, 0, 0}, true, 7}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.at.TotalHours());
        Calendar::Simulate(midnight + tap.at);
        DailyVitReward::RefreshDailyVitReward();
        DailyVitReward::RefreshDailyVitRewardButton(button);
        EXPECT_EQ(button->IsActive(), tap.given);
        EXPECT_DOUBLE_EQ(DailyVitReward::CountDailyRewardLeftTime(), tap.hoursToNext * 3600);

        const int energy = data.Energy();
        // Called even when the button is hidden, so the refusal has to come from the gift's own
        // rule and not just from a button that can't be pressed.
        DailyVitReward::GiveVitToPlayer(DailyVitReward::kEnergy, button);
        EXPECT_EQ(data.Energy() - energy, tap.given ? 50 : 0);
        EXPECT_FALSE(button->IsActive());
    }

    pilot.Await("ViewTiny_ChargeShow/**/gift");
    pilot.Wait(2.5f);
    EXPECT_FALSE(Sight::Find("ViewTiny_ChargeShow"));
}

}  // namespace
}  // namespace nv
