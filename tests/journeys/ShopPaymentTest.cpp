// The shop's money buttons, paid at the phone's sandbox sheet: the jewel shop's tiers and the gift packs.

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Assets.h"
#include "engine/ui/Label.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/PropCommon.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// "returning" has 20 jewels; the jewel shop's 6-yuan tier gives 60.
constexpr int kJewels = 20;
constexpr int kPack = 60;
constexpr const char* kBuyTier =
    "await goFishing\nwait 2\nopen jewels\nwait 1.5\ntap ViewTiny_BuyJewel/**/Item3/bgBtn\n"
    "await PaySheet/**/approve\n";
// Long enough for the start's search for undelivered orders, and its delivery.
constexpr const char* kSettle = "await goFishing\nwait 8\n";

class ShopPayment : public testing::Test {
protected:
    PilotRun Play(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{"--data-dir", data.Path().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    PilotRun First(const std::string& script, const char* save = "returning") {
        return Play(script, {"--save", save});
    }

    TemporaryFolder data;
};

TEST_F(ShopPayment, ATierBoughtAtTheSheetIsReceivedTheShopClosesAndTheJewelsAreSaved) {
    First(
        Format("{0}pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == {1}\n"
               "tap ViewTiny_CDKShow/**/sure\nwait 3\nexpect popups == 0\nquit",
               kBuyTier, kJewels + kPack));
    Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kJewels + kPack));
}

TEST_F(ShopPayment, ADeclinedOrFailedTierChangesNothingAndAKilledOneComesOnceAtTheNextStart) {
    for (const char* answer : {"decline", "fail"}) {
        SCOPED_TRACE(answer);
        First(Format("{0}pay {1}\nwait 3\nexpect locked == false\nexpect jewels == {2}\nquit", kBuyTier,
                     answer, kJewels));
        Play(Format("{0}expect jewels == {1}", kSettle, kJewels));
    }
    First(Format("{0}pay approve\nkill", kBuyTier));
    Play(Format("{0}expect jewels == {1}\nquit", kSettle, kJewels + kPack));
    Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kJewels + kPack));
}

// Below level 16 the fail gift is paid with money, and is then not offered again, also after a restart.
TEST_F(ShopPayment, TheFailGiftBelowLevelSixteenIsBoughtOnceForGood) {
    First(
        "await goFishing\nwait 2\nopen fail\nwait 1.5\ntap ViewTiny_FailedChest/**/buy\n"
        "await PaySheet/**/approve\npay approve\nawait ViewTiny_Common/**/right\nwait 1\nquit",
        "level7");
    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run(kSettle);
    const GiftData& row = *GameData::GetGiftData(1);
    const SaveData_UserInfo& user = UserInfo::UserData();
    EXPECT_TRUE(user.m_bGiftBuy_GameFail_1);
    int rods = 0;
    for (const GeneralProp& item : user.m_listProp) rods += item.m_strPropID == row.ItemRodId;
    EXPECT_EQ(rods, 1);
    EXPECT_FALSE(Sight::Find("ViewTiny_FailedChest"));
}

// "Equip all" of a second pack of the fail gift equips what it gave and takes off nothing: the pack's drinks,
// on since the first, join their stacks and stay on. The server sells the pack once to a player, so the
// second comes as a test build delivers a gift, at once and with no order.
TEST_F(ShopPayment, EquippingAllOfASecondFailGiftKeepsItsDrinksOn) {
    Pilot pilot({.game = {.dataDirectory = data.Path()}, .save = PreparedSave::Named("level7")});
    constexpr const char* kBuy =
        "await goFishing\nwait 2\nopen fail\nwait 1.5\ntap ViewTiny_FailedChest/**/buy\n"
        "await PaySheet/**/approve\npay approve\nawait ViewTiny_Common/**/right\nwait 1\n"
        "tap ViewTiny_Common/**/left\nwait 2";
    const auto drinksOn = [] {
        std::vector<std::string> on;
        for (int place = 1; place <= 3; ++place) on.push_back(UserInfo::Instance().GetEquipSodaID(place));
        std::ranges::sort(on);
        return on;
    };
    pilot.Run(kBuy);
    const GiftData& row = *GameData::GetGiftData(1);
    const std::vector<std::string> first = drinksOn();
    EXPECT_EQ(std::ranges::count(first, row.SweetOneId), 1) << fmt::format("{}", fmt::join(first, " "));
    EXPECT_EQ(std::ranges::count(first, row.SweetTwoId), 1) << fmt::format("{}", fmt::join(first, " "));
    pilot.Run("home\nwait 2\nawait goFishing\nwait 2");
    ASSERT_EQ(FaHuoXiTong::GivePayResultNow("gift_failed_1_ol", ""), FaHuoXiTong::Outcome::Granted);
    pilot.Run("await ViewTiny_Common/**/right\nwait 1\ntap ViewTiny_Common/**/left\nwait 2");
    EXPECT_EQ(std::ranges::count(UserInfo::UserData().m_listProp, row.ItemRodId, &GeneralProp::m_strPropID),
              2)
        << "bought twice";
    EXPECT_EQ(drinksOn(), first);
}

// The super gift, the newcomer product, for money.
TEST_F(ShopPayment, TheSuperGiftIsPaidAtTheSheetAndGrantsItsItems) {
    First(
        "await goFishing\nwait 2\nopen super\nwait 1.5\ntap ViewTiny_TyrantGift/**/buy\n"
        "await PaySheet/**/approve\npay approve\nawait ViewTiny_Common/**/right\nwait 1\nquit");
    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run(kSettle);
    EXPECT_TRUE(UserInfo::UserData().m_GiftBuy_FristGift);
    bool rod = false;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) rod |= item.m_strPropID == "Rod_0030_01";
    EXPECT_TRUE(rod);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The live configuration's gift store sells a chest for 380 jewels, twice at most on a device. Killed in the
// frame of the purchase, the next start has the jewels spent, the pack granted and counted.
TEST_F(ShopPayment, AGiftStorePackForJewelsIsSavedWithItsCountAtOnce) {
    const std::string live = (std::filesystem::path(Assets::PathOf("config")) / "server.jsonc").string();
    const int jewels = PreparedSave::Named("rich").jewels;
    Play(
        "await goFishing\nwait 2\nopen giftstore\nwait 1.5\ntap "
        "ViewTiny_GiftStore/**/packs/pack/**/buy\nkill",
        {"--save", "rich", "--server-config", live});
    Play(Format("await goFishing\nwait 2\nexpect jewels == {0}\nopen giftstore\nwait 1.5\n"
                "tap ViewTiny_GiftStore/**/packs/pack/**/buy\nwait 1\nexpect jewels == {1}\nquit",
                jewels - 380, jewels - 760),
         {"--server-config", live});
    // Its limit reached, the pack is no longer listed.
    Pilot pilot({.game = {.dataDirectory = data.Path(), .serverConfig = live}});
    pilot.Run("await goFishing\nwait 2\nopen giftstore\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_GiftStore/**/packs/pack/**/title/text"), "Reel Bundle");
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The server's configuration titles its gift packs by keys of the game's texts, so that each player reads
// them in their own language, on the cell as on the order.
TEST_F(ShopPayment, TheGiftStoresPacksAreTitledInThePlayersLanguage) {
    const std::string live = (std::filesystem::path(Assets::PathOf("config")) / "server.jsonc").string();
    Pilot pilot({.game = {.dataDirectory = data.Path(), .language = "zh", .serverConfig = live},
                 .save = PreparedSave::Named("rich")});
    pilot.Run("await goFishing\nwait 2\nopen giftstore\nwait 1.5");
    std::vector<std::string> titles;
    for (const Ref<Node>& pack : Sight::Find("ViewTiny_GiftStore/**/packs")->Children())
        titles.push_back(pack->Find<Label>("top/title/text")->PlainText());
    EXPECT_EQ(titles, (std::vector<std::string>{"钓手宝箱", "渔轮礼包"}));
}

}  // namespace
}  // namespace nv
