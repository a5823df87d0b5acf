// The gift packs of the game's own tables, bought in one copy of a player's folder, as the other copy sees
// them: the fail gift, whose row follows the buyer's level, is given to a copy at another level as the buyer
// was given it; the newcomer gift, sold once to a player, is paid for once, and no copy offers it again.

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/io/Assets.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/PhoneKeeping.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr const char* kBuyTheFailGift = R"(
    home
    wait 3
    dismiss
    open fail
    wait 1.5
    tap ViewTiny_FailedChest/**/buy
    await PaySheet/**/approve
    pay approve
    wait 5
)";

constexpr const char* kBuyTheNewcomerGift = R"(
    wait 1
    open super
    wait 1.5
    tap ViewTiny_TyrantGift/**/buy
    await PaySheet/**/approve
    pay approve
    wait 8
)";

std::filesystem::path LiveConfig() {
    return standin::ServerConfig::ShippedFile();
}

class GiftCopies : public testing::Test {
protected:
    GiftCopies() {
        Calendar::StartAt({2027, 3, 1, 12, 0, 0});
        server.emplace(standin::ServerOptions{.database = Database(), .config = LiveConfig()});
    }
    ~GiftCopies() override { Calendar::UseSystemClock(); }

    std::filesystem::path Database() const { return serverFolder.Path() / standin::Server::kDatabaseName; }

    std::string Play(const std::filesystem::path& folder, const std::string& script,
                     std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{
            "--data-dir", folder.string(),   "--server-config", LiveConfig().string(),
            "--server",   server->Address(), "--verbose"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    // The last progress that a run printed.
    static std::string LastProgress(const std::string& output) {
        const std::size_t at = output.rfind("{\"d_main.wtf\"");
        return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
    }

    static int Occurrences(const std::string& text, const std::string& word) {
        int count = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
        return count;
    }

    // Home's button of the newcomer gift, as the tree prints it, stands bought: ticked, and not to be tapped.
    static void ExpectTheNewcomerGiftBought(const std::string& tree) {
        EXPECT_NE(tree.find("box <menuGiftSuperOff>"), std::string::npos) << tree;
        EXPECT_EQ(tree.find("box <menuGiftSuper> tappable"), std::string::npos) << tree;
    }

    // The paid orders of a product at the server, whichever copy paid them.
    size_t PaidOrdersOf(const std::string& product) {
        return standin::Database(Database())
            .Run("SELECT 1 FROM orders WHERE status = 7 AND product = ?", product)
            .size();
    }

    TemporaryFolder a;
    TemporaryFolder b;
    TemporaryFolder serverFolder;
    std::optional<standin::Server> server;
};

// A, at level 7, buys the fail gift: its first row (a rod, a line, lures, keys, two sweets). B, a copy of the
// same player at level 20, starts and is given that order as A was, not the row of its own band (a rod and
// reel set).
TEST_F(GiftCopies, ACopyAtAnotherLevelIsGivenTheFailGiftAsItsBuyerWas) {
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "level7"});
    std::filesystem::copy(a.Path(), b.Path(), std::filesystem::copy_options::recursive);
    const std::string bought = Play(a.Path(), std::string(kBuyTheFailGift) + "progress\nquit");
    ASSERT_NE(bought.find("granted, and now confirmed"), std::string::npos) << bought;

    GameData::LoadData(Assets::Read("Android/other/data/data.json").value());
    const GiftData& first = *GameData::GetGiftData(1);
    const GiftData& second = *GameData::GetGiftData(16);
    const std::string restored = Play(b.Path(), "home\nwait 12\nprogress\nquit", {"--save", "rich"});
    EXPECT_NE(restored.find("is restored in the one kept"), std::string::npos) << restored;
    const std::string progress = LastProgress(restored);
    EXPECT_NE(progress.find("\"level\":20"), std::string::npos) << progress;
    for (const std::string& given : {first.ItemRodId, first.ItemLineId, first.SweetTwoId})
        EXPECT_NE(progress.find(given), std::string::npos) << given << " in " << progress;
    for (const std::string& notGiven : {second.ItemRodId, second.ItemReelId})
        EXPECT_EQ(progress.find(notGiven), std::string::npos) << notGiven << " in " << progress;
    EXPECT_EQ(PaidOrdersOf("gift_failed_1_ol"), 1u);
}

// A, at level 7, is killed as it buys the fail gift: before its grant, or once the grant is on the disk and
// before the server hears of it. B, a copy at level 20, starts and finds the order paid and not delivered:
// it is given the first row, as A would have been. A's next start has the order once, as sold, whichever
// copy delivered it.
TEST_F(GiftCopies, AFailGiftCutShortByAKillIsGivenAsSoldOnceInEitherCopy) {
    GameData::LoadData(Assets::Read("Android/other/data/data.json").value());
    const GiftData& first = *GameData::GetGiftData(1);
    const GiftData& second = *GameData::GetGiftData(16);
    for (const char* kill : {"PayResult: 发货", "granted, and now confirmed"}) {
        SCOPED_TRACE(kill);
        const TemporaryFolder copyA;
        const TemporaryFolder copyB;
        Play(copyA.Path(), "home\nwait 5\nquit", {"--save", "level7"});
        std::filesystem::copy(copyA.Path(), copyB.Path(), std::filesystem::copy_options::recursive);
        std::string buy = kBuyTheFailGift;
        buy.replace(buy.find("pay approve"), std::string("pay approve").size(),
                    Format("killon {0}\npay approve", kill));
        const std::string cut =
            PilotRun::Of({"--data-dir", copyA.Path().string(), "--server-config", LiveConfig().string(),
                          "--server", server->Address(), "--verbose"},
                         buy + "wait 10\n")
                .output;
        ASSERT_NE(cut.find(kill), std::string::npos) << cut;

        const std::string found =
            LastProgress(Play(copyB.Path(), "home\nwait 12\nprogress\nquit", {"--save", "rich"}));
        EXPECT_EQ(Occurrences(found, first.ItemRodId), 1) << found;
        EXPECT_EQ(Occurrences(found, second.ItemRodId), 0) << found;
        const std::string kept =
            LastProgress(Play(copyA.Path(), "home\nwait 12\nprogress\nwait 5\nprogress\nquit"));
        EXPECT_EQ(Occurrences(kept, first.ItemRodId), 1) << kept;
        EXPECT_EQ(Occurrences(kept, "NV"), 1) << "one order: " << kept;
    }
    EXPECT_EQ(PaidOrdersOf("gift_failed_1_ol"), 2u) << "one for each round";
}

// B's game runs while A, a copy of the same player, buys the newcomer gift. B still offers it, and its buy
// button asks the server first: B is given A's order, the pack is marked bought, its window closes and its
// button at home stands bought; no sheet opens, and nothing is charged. A's next start offers it no more.
TEST_F(GiftCopies, APackSoldOnceIsPaidForOnceAndNeitherCopyOffersItAgain) {
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "returning"});
    std::filesystem::copy(a.Path(), b.Path(), std::filesystem::copy_options::recursive);
    {
        PilotOptions options{
            .game = {.dataDirectory = b.Path(), .server = server->Address(), .serverConfig = LiveConfig()}};
        Pilot pilot(options);
        pilot.Run("home\nwait 5\ndismiss");
        const std::string bought =
            Play(a.Path(), std::string("home\nwait 3\ndismiss") + kBuyTheNewcomerGift + "quit");
        ASSERT_NE(bought.find("granted, and now confirmed"), std::string::npos) << bought;
        ASSERT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u);

        ASSERT_FALSE(UserInfo::UserData().m_GiftBuy_FristGift) << "B has not heard of A's purchase yet";
        std::ostringstream out;
        pilot.Run("open super\nwait 1.5\ntap ViewTiny_TyrantGift/**/buy\nwait 0.5\ntree", out);
        EXPECT_EQ(out.str().find("PaySheet"), std::string::npos) << "no sheet: " << out.str();
        EXPECT_NE(out.str().find(LocalizationFish::Get("_Gift_BuySuc")), std::string::npos) << out.str();
        std::ostringstream later;
        pilot.Run("wait 5\ntree", later);
        EXPECT_EQ(later.str().find("PaySheet"), std::string::npos) << "no sheet: " << later.str();
        EXPECT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u) << "charged once";
        EXPECT_TRUE(UserInfo::UserData().m_GiftBuy_FristGift);
        const std::string after = later.str();
        ExpectTheNewcomerGiftBought(after);
        EXPECT_EQ(after.find("ViewTiny_TyrantGift"), std::string::npos) << after;
        EXPECT_EQ(UserInfo::UserData().m_listDeliveredOrders.size(), 1u);
        DiskWriter::WaitForAll();
        pilot.Run("quit");
    }
    const std::string again = Play(a.Path(), "home\nwait 5\ndismiss\ntree\nquit");
    ExpectTheNewcomerGiftBought(again);
    EXPECT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u);
}

// Where the fail screen's link to a pack is, as the finger presses it, while it shows.
std::optional<Vec2> LinkWithIcon(std::string_view icon) {
    for (const std::string link : {"link0", "link1", "link2"}) {
        const Ref<Node> shown = Sight::Find("Fail/**/" + link);
        if (shown && shown->Find("icon")->GetComponent<Sprite>()->SpriteName() == icon)
            return Sight::PointToPress("Fail/**/" + link);
    }
    return std::nullopt;
}

// B is at the water while A, a copy of the same player, buys the newcomer gift. B loses a fish, and its fail
// screen links to the pack; its buy button gives B A's order, and as the window closes the link goes, as
// after a purchase of B's own: the fail screen knows the pack bought, however the purchase came.
TEST_F(GiftCopies, AFailScreensLinkToAPackThatAnotherCopyBoughtGoesOnceItsBuyButtonFindsIt) {
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "level7"});
    std::filesystem::copy(a.Path(), b.Path(), std::filesystem::copy_options::recursive);
    PilotOptions options{
        .game = {.dataDirectory = b.Path(), .server = server->Address(), .serverConfig = LiveConfig()}};
    Pilot pilot(options);
    pilot.Run("home\nwait 5\ndismiss\ngofishing");
    const std::string bought =
        Play(a.Path(), std::string("home\nwait 3\ndismiss") + kBuyTheNewcomerGift + "quit");
    ASSERT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u) << bought;

    Angler angler(pilot);
    angler.Cast();
    angler.AwaitState(STATE_INGAME::LineBreaking);
    pilot.Run("await Fail/**/again\nwait 1");
    const std::optional<Vec2> link = LinkWithIcon("iconNewBie");
    ASSERT_TRUE(link) << Sight::Tree("Fail/**/links");
    pilot.Tap(*link);
    std::ostringstream out;
    pilot.Run("wait 1.5\ntap ViewTiny_TyrantGift/**/buy\nwait 6\ntree", out);
    EXPECT_EQ(out.str().find("PaySheet"), std::string::npos) << "no sheet: " << out.str();
    EXPECT_TRUE(UserInfo::UserData().m_GiftBuy_FristGift);
    EXPECT_FALSE(LinkWithIcon("iconNewBie")) << Sight::Tree("Fail/**/links");
    EXPECT_TRUE(Sight::Find("Fail/**/link0") && Sight::Find("Fail/**/link1"))
        << "its links chosen again, as after a purchase here: " << Sight::Tree("Fail/**/links");
    EXPECT_TRUE(Sight::Find("Fail/**/again")) << "the fail screen is still up";
    EXPECT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u) << "charged once";
    pilot.Run("quit");
}

// B, a game of its own process, runs while A buys the newcomer gift; B then buys it too: its buy button after
// A's purchase, or its sheet already open when A bought, the server then refusing B's approval. B is killed
// at each step of the way: as it is given A's order, once the pack stands bought, at the sheet's refusal, as
// it then asks the server what it sold. Nothing is taken, and B's next start has A's order once, and offers
// the pack no more.
TEST_F(GiftCopies, ASecondCopysPurchaseOfAPackSoldOnceKilledAlongTheWayTakesNothingAndLosesNothing) {
    const struct {
        bool sheetOpen;  // when A buys
        const char* kill;
    } cases[] = {
        {false, "is restored in the one kept"},  {false, "is bought already, in another copy"},
        {true, "the server refused its notice"}, {true, "a pack sold once was not paid for"},
        {true, "is restored in the one kept"},
    };
    for (const auto& [sheetOpen, kill] : cases) {
        SCOPED_TRACE(Format("{0}, {1}", sheetOpen ? "the sheet open" : "at the buy button", kill));
        const TemporaryFolder copyA;
        const TemporaryFolder copyB;
        const TemporaryFolder signals;
        Play(copyA.Path(), "home\nwait 5\nquit", {"--save", "returning"});
        std::filesystem::copy(copyA.Path(), copyB.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path ready = signals.Path() / "b-ready.png";
        const std::filesystem::path bought = signals.Path() / "a-bought";
        const std::string open = "open super\nwait 1.5\ntap ViewTiny_TyrantGift/**/buy\n";
        const std::string script =
            sheetOpen ? Format(
                            "home\nwait 5\ndismiss\n{0}await PaySheet/**/approve\nshot {1}\nhold {2} 60\n"
                            "killon {3}\npay approve\nwait 8\nquit\n",
                            open, ready.string(), bought.string(), kill)
                      : Format("home\nwait 5\ndismiss\nshot {0}\nhold {1} 60\nkillon {2}\n{3}wait 8\nquit\n",
                               ready.string(), bought.string(), kill, open);
        // B runs on while A buys: it has heard of nothing at its start.
        std::future<PilotRun> b = std::async(std::launch::async, [&] {
            return PilotRun::Of({"--data-dir", copyB.Path().string(), "--server-config",
                                 LiveConfig().string(), "--server", server->Address(), "--verbose"},
                                script);
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(std::filesystem::exists(ready));
        const std::string byA =
            Play(copyA.Path(), std::string("home\nwait 3\ndismiss") + kBuyTheNewcomerGift + "quit");
        ASSERT_NE(byA.find("granted, and now confirmed"), std::string::npos) << byA;
        ASSERT_TRUE(Files::WriteAtomic(bought, "bought"));
        const PilotRun cut = b.get();
        ASSERT_NE(cut.output.find(kill), std::string::npos) << cut.output;
        EXPECT_EQ(cut.output.find("Pay->state:0"), std::string::npos) << "charged: " << cut.output;

        const std::string next = Play(copyB.Path(), "home\nwait 12\ndismiss\ntree\nprogress\nquit");
        ExpectTheNewcomerGiftBought(next);
        EXPECT_EQ(Occurrences(LastProgress(next), "NV"), 1) << LastProgress(next);
        EXPECT_EQ(PaidOrdersOf("gift_NewHandGift_ol"), 1u);
        // Each round is a player of its own; the count above is of the round's.
        standin::Database(Database()).Run("UPDATE orders SET product = 'sold' WHERE status = 7");
    }
}

// The sheet takes the money for a pack sold once only on the server's word, which alone knows whether another
// copy of the player bought it: with the server down an approval takes nothing and keeps no notice (the phone
// forgets the one it kept as it sent it), and the pack is still offered; with the server up again it is paid
// for and delivered.
TEST(PackSoldOnce, IsPaidForOnTheServersWordAlone) {
    const TemporaryFolder data;
    Pilot pilot(
        PilotOptions{.game = {.dataDirectory = data.Path()}, .save = PreparedSave::Named("returning")});
    const std::string openTheSheet = std::string("home\nwait 3\ndismiss\nopen super\nwait 1.5\n") +
                                     "tap ViewTiny_TyrantGift/**/buy\nawait PaySheet/**/approve\n";
    pilot.Run(openTheSheet + "server down\npay approve\nawait PaySheet/**/outcome 15");
    EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
    DiskWriter::WaitForAll();
    EXPECT_EQ(KeptNotices(data.Path()), 0);
    pilot.Run("wait 3\nserver up\nwait 1\nexpect locked == false");
    EXPECT_FALSE(UserInfo::UserData().m_GiftBuy_FristGift);

    pilot.Run("tap ViewTiny_TyrantGift/**/close\nwait 1\n" + openTheSheet.substr(openTheSheet.find("open")) +
              "pay approve\nwait 8");
    EXPECT_TRUE(UserInfo::UserData().m_GiftBuy_FristGift);
    EXPECT_EQ(UserInfo::UserData().m_listDeliveredOrders.size(), 1u);
    DiskWriter::WaitForAll();
    EXPECT_EQ(KeptNotices(data.Path()), 0);
    pilot.Run("quit");
}

}  // namespace
}  // namespace nv
