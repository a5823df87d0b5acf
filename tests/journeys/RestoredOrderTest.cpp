// An order delivered in one copy of a player's folder and restored into the other copy kept: the copy gets
// what the buyer got, as sold (the live configuration's offer on the 60-yuan pack, 900 jewels in place of the
// pack's 780), and the order counts once toward the recharge gift ("Paid: 60 CNY").

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "pilot/Pilot.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr int kLeft = 20;      // the save "returning"
constexpr int kOnOffer = 900;  // the offer's count on the 60-yuan pack, its 780 and 120 extra
constexpr int kPaidYuan = 60;

constexpr const char* kBuyTheOffer = R"(
    home
    wait 3
    dismiss
    open jewels
    wait 1.5
    tap ViewTiny_BuyJewel/**/Item4/bgBtn
    await PaySheet/**/approve
    pay approve
    await ViewTiny_CDKShow/**/sure
)";

// The jewel shop's recharge gift, as the tree prints it.
std::string Paid(int yuan) {
    return Format("total \"Paid: {0} CNY\"", yuan);
}

constexpr const char* kLookAtTheShop = "wait 3\ndismiss\nopen jewels\nwait 1.5\ntree\n";

std::filesystem::path LiveConfig() {
    return standin::ServerConfig::ShippedFile();
}

class RestoredOrder : public testing::TestWithParam<bool> {
protected:
    RestoredOrder() {
        // The server of the shared copies keeps the calendar of the runs, in which the recharge gift runs.
        Calendar::StartAt({2027, 3, 1, 12, 0, 0});
    }
    ~RestoredOrder() override { Calendar::UseSystemClock(); }

    bool SharedServer() const { return GetParam(); }

    std::string Play(const std::filesystem::path& folder, const std::string& script,
                     std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{"--data-dir", folder.string(), "--server-config",
                                           LiveConfig().string()};
        if (server) arguments.insert(arguments.end(), {"--server", server->Address()});
        arguments.insert(arguments.end(), more.begin(), more.end());
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    // B's start restores the order of the offer that A bought, as sold, and its shop counts it.
    void ExpectBRestoresTheOffer() {
        const std::string restored = Play(
            b.Path(),
            Format("home\nwait 12\nexpect jewels == {0}\n{1}wait 3\nquit", kLeft + kOnOffer, kLookAtTheShop),
            {"--verbose"});
        EXPECT_NE(restored.find("is restored in the one kept"), std::string::npos) << restored;
        EXPECT_NE(restored.find(Paid(kPaidYuan)), std::string::npos) << restored;
    }

    TemporaryFolder a;
    TemporaryFolder b;
    TemporaryFolder serverFolder;
    std::optional<standin::Server> server;
};

// A buys the pack under its offer; B, copied before, starts: with both on one server, or each on its own
// embedded one whose database B's folder carried along from A's. B is given the order as A was, and counts
// it, once.
TEST_P(RestoredOrder, ACopyIsGivenTheOrderAsSoldAndCountsItOnce) {
    if (SharedServer())
        server.emplace(standin::ServerOptions{
            .database = serverFolder.Path() / standin::Server::kDatabaseName, .config = LiveConfig()});
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "returning"});
    std::filesystem::copy(a.Path(), b.Path(), std::filesystem::copy_options::recursive);
    const std::string bought =
        Play(a.Path(), Format("{0}expect jewels == {1}\ntap ViewTiny_CDKShow/**/sure\n{2}quit", kBuyTheOffer,
                              kLeft + kOnOffer, kLookAtTheShop));
    EXPECT_NE(bought.find(Paid(kPaidYuan)), std::string::npos) << bought;
    if (!SharedServer()) {
        std::filesystem::copy_file(a.Path() / "server.sqlite", b.Path() / "server.sqlite",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    ExpectBRestoresTheOffer();
    // Once: a later start has nothing more to give.
    const std::string again = Play(
        b.Path(), Format("home\nwait 8\nexpect jewels == {0}\n{1}quit", kLeft + kOnOffer, kLookAtTheShop),
        {"--verbose"});
    EXPECT_EQ(again.find("is restored in the one kept"), std::string::npos) << again;
    EXPECT_NE(again.find(Paid(kPaidYuan)), std::string::npos) << again;
}

// The shipped configuration whose offer on the 60-yuan pack has changed since (960 jewels), with the files
// that it names found where the shipped one has them.
std::filesystem::path ChangedOffer(const std::filesystem::path& folder) {
    std::string text = Files::Read(LiveConfig()).value();
    const auto swap = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    swap("\"addCount\": 900", "\"addCount\": 960");
    for (const char* named : {"players.jsonc", "socket-test-key.pem"})
        swap(Format("\"{0}\"", named), Format("\"{0}\"", (LiveConfig().parent_path() / named).string()));
    const std::filesystem::path changed = folder / "changed.jsonc";
    EXPECT_TRUE(Files::WriteAtomic(changed, text));
    return changed;
}

// A purchase killed between the approval and its grant is found again at the next start and given as sold,
// though the offer changed meanwhile, and counts its price once toward the recharge gift.
class FoundOrder : public RestoredOrder {};

TEST_F(FoundOrder, IsGivenAsSoldAtTheNextStart) {
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "returning"});
    std::string buy = kBuyTheOffer;
    buy.replace(buy.find("pay approve"), std::string("pay approve").size(),
                "killon PayResult: 发货\npay approve");
    buy.erase(buy.find("await ViewTiny_CDKShow"));
    const PilotRun cut =
        PilotRun::Of({"--data-dir", a.Path().string(), "--server-config", LiveConfig().string(), "--verbose"},
                     buy + "wait 10\n");
    ASSERT_NE(cut.output.find("PayResult: 发货"), std::string::npos) << cut.output;
    ASSERT_EQ(cut.output.find("granted, and now confirmed"), std::string::npos) << cut.output;

    const PilotRun found = PilotRun::Of(
        {"--data-dir", a.Path().string(), "--server-config", ChangedOffer(serverFolder.Path()).string(),
         "--verbose"},
        Format("home\nwait 12\nexpect jewels == {0}\n{1}quit", kLeft + kOnOffer, kLookAtTheShop));
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_NE(found.output.find("granted, and now confirmed"), std::string::npos) << found.output;
    EXPECT_NE(found.output.find(Paid(kPaidYuan)), std::string::npos) << found.output;
}

// A's game runs on while its folder is copied to B and B starts three times, renaming the ids of A's run;
// A then buys the offer under one of them, its notice late, as an order of its own. B's next start restores
// that order as sold, and counts it once.
class RenamedOrder : public RestoredOrder {};

TEST_F(RenamedOrder, BoughtUnderAnEarlierNameIsRestoredAsSold) {
    server.emplace(standin::ServerOptions{.database = serverFolder.Path() / standin::Server::kDatabaseName,
                                          .config = LiveConfig()});
    Play(a.Path(), "home\nwait 5\nquit", {"--save", "returning"});
    {
        PilotOptions options{
            .game = {.dataDirectory = a.Path(), .server = server->Address(), .serverConfig = LiveConfig()}};
        Pilot pilot(options);
        pilot.Run("home\nwait 5");
        DiskWriter::WaitForAll();
        std::filesystem::copy(a.Path(), b.Path(), std::filesystem::copy_options::recursive);
        for (int start = 0; start < 3; ++start) Play(b.Path(), "home\nwait 3\nquit");
        std::string buy = kBuyTheOffer;
        buy.replace(buy.find("pay approve"), std::string("pay approve").size(), "pay late 5");
        pilot.Run(Format("{0}expect jewels == {1}\ntap ViewTiny_CDKShow/**/sure\nwait 2\nquit", buy,
                         kLeft + kOnOffer));
    }
    standin::Database database(serverFolder.Path() / standin::Server::kDatabaseName);
    const auto paid = database.Run("SELECT seed FROM orders WHERE status = 7 AND delivered = 1");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_TRUE(paid[0].at("seed").is_null()) << "an order of its own, made by the notice of an earlier name";
    // Renewed as A's run began, and at each start of B.
    EXPECT_EQ(database.Run("SELECT 1 FROM orders WHERE status = 6 AND renewals = 4").size(), 6u);

    ExpectBRestoresTheOffer();
}

INSTANTIATE_TEST_SUITE_P(OnOneServerAndCarriedAlong, RestoredOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& shared) {
                             return shared.param ? "OneServer" : "EmbeddedCarriedAlong";
                         });

}  // namespace
}  // namespace nv
