// Payments that the phone owes a server, as players meet them: a folder put back or moved, the same server
// under another name and port, a server that stalls and dies under a pack sold once, a second copy that buys
// what the first one's late notice paid for. Each payment that the sheet charged is delivered once, or given
// back and said.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/phone/DesktopPhone.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/PhoneKeeping.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace nv {
namespace {

using namespace std::chrono_literals;

// The save "returning" has 20 jewels; the offer for one more is the six-yuan pack of 60.
constexpr const char* kOpenOffer =
    "await bottomRight/aquarium\nwait 5\nshortage 1\nwait 1\ntap ViewTiny_NotEnoughJewel/**/buy\nwait 1\n"
    "await PaySheet/**/approve\n";
constexpr const char* kOpenTheNewcomerGift =
    "home\nwait 3\ndismiss\nopen super\nwait 1.5\ntap ViewTiny_TyrantGift/**/buy\nawait "
    "PaySheet/**/approve\n";
constexpr int kLeft = 20;
constexpr int kPack = 60;

// nuvifin-server in a process of its own, which a test can stop and kill as an operator's machine may. It is
// started once it says so itself: the tests beside it in other processes take ports and close them again, so
// a port chosen before the server takes it may be another's by then, and one that answers may be another's.
class ServerProcess {
public:
    // On any free port that the server takes, or on `port`.
    explicit ServerProcess(const std::filesystem::path& database, int port = 0) {
        const std::string program = (Files::ProgramDirectory() / "nuvifin-server").string();
        std::vector<std::string> words{program, "--database", database.string(), "--port",
                                       std::to_string(port)};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const std::string log = database.string() + ".log";
        const std::size_t before = Files::Read(log).value_or("").size();  // an earlier start's lines
        posix_spawn_file_actions_t redirect;
        posix_spawn_file_actions_init(&redirect);
        posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&m_pid, program.c_str(), &redirect, nullptr, arguments.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&redirect);
        constexpr std::string_view kListening = "listening on ";
        for (int tries = 0; m_pid > 0 && m_address.empty() && tries < 1500; ++tries) {
            const std::string said = Files::Read(log).value_or("").substr(before);
            if (const std::size_t at = said.find(kListening); at != std::string::npos) {
                const std::size_t end = said.find('\n', at);
                if (end != std::string::npos)
                    m_address = said.substr(at + kListening.size(), end - at - kListening.size());
            } else if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = 0;  // it ended: the port is taken, say
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
    }
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return m_pid > 0 && !m_address.empty(); }
    const std::string& Address() const { return m_address; }
    int Port() const { return std::stoi(m_address.substr(m_address.rfind(':') + 1)); }
    void Stop() const { kill(m_pid, SIGSTOP); }
    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    std::string m_address;  // as it said it listens
};

// The store's statement, as the phone keeps it: the events of each order, in order.
std::vector<std::string> EventsOf(const std::filesystem::path& phone, const std::string& order) {
    std::vector<std::string> events;
    for (const std::string& line : Split(Files::Read(phone / "statement.jsonl").value_or(""), '\n')) {
        if (line.empty()) continue;
        const JsonValue entry = ParseJson(line);
        if (entry.at("order") == order) events.push_back(entry.at("event"));
    }
    return events;
}

class OwedPayments : public testing::Test {
protected:
    ~OwedPayments() override { standin::g_noticeTimeLimit = 10s; }

    // A game in a process of its own on the folder, with the phone's keeping apart from it.
    PilotRun Play(const std::filesystem::path& data, const std::string& server, const std::string& script,
                  std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"--data-dir", data.string(), "--phone-dir", phone.string(),
                                           "--server",   server,        "--verbose"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return PilotRun::Of(arguments, script);
    }

    static int JewelsOf(const std::string& output) {
        const std::size_t at = output.rfind("\"jewels\":");
        return at == std::string::npos ? -1 : std::stoi(output.substr(at + 9));
    }

    static std::vector<JsonValue> PaidOrders(const std::filesystem::path& database) {
        return standin::Database(database).Run(
            "SELECT id, player, product, approved, charge, delivered FROM orders WHERE status = 7");
    }

    // The paid orders, one a line, for a count that is not the one expected.
    static std::string Shown(const std::vector<JsonValue>& orders) {
        std::string shown;
        for (const JsonValue& order : orders) shown += PrintJson(order) + "\n";
        return shown;
    }

    // Plays until the payment sheet says how the payment ended, for at most `patience` of the machine's
    // time: a server outside the game answers on that clock, which the pilot's frames outrun.
    static void AwaitOutcome(Pilot& pilot, std::chrono::seconds patience = 20s) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!Sight::Find("PaySheet/**/outcome") && std::chrono::steady_clock::now() < until) {
            pilot.Step();
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(Sight::Find("PaySheet/**/outcome"))
            << "no outcome within " << patience.count() << " s; the sheet "
            << (!Sight::Find("PaySheet")             ? "is gone"
                : Sight::Find("PaySheet/**/telling") ? "still tells the server"
                                                     : "still asks");
    }

    TemporaryFolder folder;
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path phone = folder.Path() / "phone";
};

// A backup of the game's folder put back brings back a database that never issued the order that the phone
// was paid for meanwhile, its notice kept with the server down: the signed notice is the proof, and the next
// start delivers it once. A kill as the notice is kept, or as the next start sends it, loses nothing.
TEST_F(OwedPayments, APaymentOwedToTheEmbeddedServerIsDeliveredAfterABackupIsPutBack) {
    for (const char* kill : {"", "was not taken, and goes again", "GetReward: 补单"}) {
        SCOPED_TRACE(kill);
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(phone);
        ASSERT_EQ(Play(data, "embedded", "home\nwait 5\nquit", {"--save", "returning"}).exitCode, 0);
        const std::filesystem::path backup = folder.Path() / "backup";
        std::filesystem::remove_all(backup);
        std::filesystem::copy(data, backup, std::filesystem::copy_options::recursive);
        const std::string paying =
            std::string(kOpenOffer) + "server down\n" +
            (std::string_view(kill).starts_with("was") ? Format("killon {0}\n", kill) : "") +
            "pay approve\nawait PaySheet/**/outcome 15\nwait 3\nquit";
        const PilotRun paid = Play(data, "embedded", paying);
        ASSERT_NE(paid.output.find("was not taken, and goes again"), std::string::npos) << paid.output;

        std::filesystem::remove_all(data);
        std::filesystem::copy(backup, data, std::filesystem::copy_options::recursive);
        if (std::string_view(kill).starts_with("GetReward")) {
            const PilotRun cut = Play(data, "embedded", Format("killon {0}\nhome\nwait 10\nquit", kill));
            ASSERT_NE(cut.output.find("pilot: killed as the log wrote"), std::string::npos) << cut.output;
        }
        const PilotRun next = Play(data, "embedded", "home\nwait 10\nstate\nwait 5\nstate\nquit");
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(JewelsOf(next.output), kLeft + kPack) << next.output;
        const std::vector<JsonValue> orders = PaidOrders(data / "server.sqlite");
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0].at("delivered"), 1);
        EXPECT_EQ(KeptNotices(folder.Path()), 0);
        EXPECT_EQ(EventsOf(phone, orders[0].at("id")), (std::vector<std::string>{"charged"}));
        const PilotRun again = Play(data, "embedded", "home\nwait 10\nstate\nquit");
        EXPECT_EQ(JewelsOf(again.output), kLeft + kPack) << "once: " << again.output;
    }
}

// What a phone of before kept under the data folder's path is taken into the keeping of the server's id, as
// the game starts, and goes; a kill as it is taken (in the first frame) leaves it in both places, which the
// server takes as one.
TEST_F(OwedPayments, WhatAPhoneOfBeforeKeptUnderTheFoldersPathIsTakenIn) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill);
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(phone);
        const PilotRun paid = Play(
            data, "embedded",
            std::string(kOpenOffer) + "server down\npay approve\nawait PaySheet/**/outcome 15\nwait 3\nquit",
            {"--save", "returning"});
        ASSERT_EQ(paid.exitCode, 0) << paid.output;
        ASSERT_EQ(KeptNotices(folder.Path()), 1);
        // Kept as a phone of before kept it: under "embedded in" and the folder's path.
        const std::filesystem::path kept = PhoneNoticeFolders(folder.Path()).at(0);
        const std::filesystem::path before = standin::DesktopPhone::KeepingOf(
            phone, "embedded in " + std::filesystem::absolute(data).lexically_normal().string(),
            kept.filename().string());
        std::filesystem::create_directories(before.parent_path());
        std::filesystem::rename(kept, before);
        if (kill) {
            const PilotRun cut = Play(data, "embedded", "kill\n");
            ASSERT_NE(cut.output.find("are kept under"), std::string::npos) << cut.output;
        }
        const PilotRun next = Play(data, "embedded", "home\nwait 10\nstate\nquit");
        EXPECT_EQ(JewelsOf(next.output), kLeft + kPack) << next.output;
        EXPECT_EQ(PaidOrders(data / "server.sqlite").size(), 1u);
        EXPECT_EQ(KeptNotices(folder.Path()), 0);
        EXPECT_FALSE(Files::Exists(before / "pay-notices.json"));
    }
}

// The phone keeps what it owes under the id that the server's database holds: the data folder moved or
// renamed, the embedded server in it still gets the notice.
TEST_F(OwedPayments, APaymentOwedToTheEmbeddedServerFollowsItsFolderMoved) {
    const PilotRun paid = Play(data, "embedded",
                               std::string(kOpenOffer) +
                                   "server down\npay approve\nawait PaySheet/**/outcome 15\n"
                                   "wait 3\nquit",
                               {"--save", "returning"});
    ASSERT_EQ(paid.exitCode, 0) << paid.output;
    const std::filesystem::path moved = folder.Path() / "moved";
    std::filesystem::rename(data, moved);
    const PilotRun next = Play(moved, "embedded", "home\nwait 10\nstate\nquit");
    EXPECT_EQ(JewelsOf(next.output), kLeft + kPack) << next.output;
    EXPECT_EQ(PaidOrders(moved / "server.sqlite").size(), 1u);
    EXPECT_EQ(KeptNotices(folder.Path()), 0);
}

// The same nuvifin-server, stopped as the sheet approves and started again on another port, reached as
// localhost: the notice kept goes to it. A start that reaches no server keeps it, and the game says so.
TEST_F(OwedPayments, APaymentOwedToNuvifinServerGoesUnderAnotherNameAndPort) {
    const std::filesystem::path database = folder.Path() / "server.sqlite";
    std::optional<ServerProcess> server(std::in_place, database);
    ASSERT_TRUE(server->Started());
    server.emplace(database);
    ASSERT_TRUE(server->Started());
    const int first = server->Port();
    standin::g_noticeTimeLimit = 2s;
    {
        Pilot pilot({.game = {.dataDirectory = data,
                              .phoneDirectory = phone,
                              .server = Format("http://127.0.0.1:{0}", first)},
                     .save = PreparedSave::Named("returning")});
        pilot.Run(kOpenOffer);
        server->Kill();
        pilot.Run("pay approve");
        ASSERT_NO_FATAL_FAILURE(AwaitOutcome(pilot));
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        DiskWriter::WaitForAll();
        pilot.Run("wait 3\nquit");
    }
    ASSERT_EQ(KeptNotices(folder.Path()), 1);

    const PilotRun offline = Play(data, "off", "home\nwait 5\ntree\nquit");
    EXPECT_NE(offline.output.find("paid notices wait for a server that this start does not reach"),
              std::string::npos)
        << offline.output;
    EXPECT_NE(offline.output.find("StoreBanner"), std::string::npos)
        << "the game says so: " << offline.output;
    EXPECT_EQ(KeptNotices(folder.Path()), 1) << "it waits";

    server.emplace(database);
    ASSERT_TRUE(server->Started());
    const int second = server->Port();
    ASSERT_NE(second, first);
    const PilotRun next = Play(data, Format("http://localhost:{0}", second), "home\nwait 10\nstate\nquit");
    EXPECT_EQ(JewelsOf(next.output), kLeft + kPack) << next.output;
    EXPECT_EQ(KeptNotices(folder.Path()), 0);
    server->Kill();
    EXPECT_EQ(PaidOrders(database).size(), 1u);
}

// A pack sold once, approved while nuvifin-server stalls (stopped): its notice went out and got no answer.
// The server is killed then, and started again on its database, which never read the notice. The sheet kept
// it and sends it again: the pack is delivered once, and charged once.
TEST_F(OwedPayments, APackSoldOnceApprovedAsTheServerStallsAndDiesIsDeliveredOnce) {
    const std::filesystem::path database = folder.Path() / "server.sqlite";
    std::optional<ServerProcess> server(std::in_place, database);
    ASSERT_TRUE(server->Started());
    const int port = server->Port();
    const std::string address = server->Address();
    standin::g_noticeTimeLimit = 2s;
    std::string order;
    {
        Pilot pilot({.game = {.dataDirectory = data, .phoneDirectory = phone, .server = address},
                     .save = PreparedSave::Named("returning")});
        pilot.Run(kOpenTheNewcomerGift);
        order = Sight::TextOf("PaySheet/**/order");
        server->Stop();
        pilot.Run("pay approve");
        ASSERT_NO_FATAL_FAILURE(AwaitOutcome(pilot));
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        DiskWriter::WaitForAll();
        server->Kill();
        pilot.Run("wait 3\nquit");
    }
    EXPECT_EQ(KeptNotices(folder.Path()), 1) << "kept, to go again";
    server.emplace(database, port);
    ASSERT_TRUE(server->Started());
    const PilotRun next = Play(data, address, "home\nwait 12\ndismiss\ntree\nquit");
    EXPECT_NE(next.output.find("box <menuGiftSuperOff>"), std::string::npos) << next.output;
    server->Kill();
    const std::vector<JsonValue> orders = PaidOrders(database);
    ASSERT_EQ(orders.size(), 1u) << Shown(orders);
    EXPECT_EQ(orders[0].at("id"), order);
    EXPECT_EQ(orders[0].at("delivered"), 1);
    EXPECT_EQ(KeptNotices(folder.Path()), 0);
    EXPECT_EQ(EventsOf(phone, order), (std::vector<std::string>{"charged"}));
}

// Copy A approves the newcomer gift late with the server down; copy B then buys it, and pays. A's notice is
// refused at its next start (the pack is sold once): the store gives the money back and says so, in the
// game's words, and A has B's pack once.
class RefusedForGood : public OwedPayments {
protected:
    // A's order, whose notice the server will refuse.
    std::string ApproveLateAndLetACopyBuy() {
        const std::filesystem::path copy = folder.Path() / "copy";
        EXPECT_EQ(Play(data, server->Address(), "home\nwait 5\nquit", {"--save", "returning"}).exitCode, 0);
        std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
        std::string order;
        {
            Pilot pilot(
                {.game = {.dataDirectory = data, .phoneDirectory = phone, .server = server->Address()}});
            pilot.Run(kOpenTheNewcomerGift);
            order = Sight::TextOf("PaySheet/**/order");
            server->SetReachable(false);
            pilot.Run("pay late");
            AwaitOutcome(pilot);
            EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                      LocalizationFish::Get("_PaySheet_PaidNoticeLater"));
            DiskWriter::WaitForAll();
            pilot.Run("quit");
        }
        server->SetReachable(true);
        const PilotRun bought = PilotRun::Of(
            {"--data-dir", copy.string(), "--phone-dir", (folder.Path() / "copys-phone").string(), "--server",
             server->Address(), "--verbose"},
            std::string(kOpenTheNewcomerGift) + "pay approve\nwait 8\nquit");
        EXPECT_NE(bought.output.find("granted, and now confirmed"), std::string::npos) << bought.output;
        return order;
    }

    void ExpectGivenBackOnce(const std::string& order) {
        const PilotRun next = Play(data, server->Address(), "home\nwait 12\ndismiss\ntree\nquit");
        EXPECT_NE(next.output.find("box <menuGiftSuperOff>"), std::string::npos)
            << "B's pack: " << next.output;
        EXPECT_EQ(EventsOf(phone, order), (std::vector<std::string>{"charged", "refunded"}));
        EXPECT_EQ(KeptNotices(folder.Path()), 0);
        const std::vector<JsonValue> paid = PaidOrders(serverFolder.Path() / "server.sqlite");
        EXPECT_EQ(paid.size(), 1u) << "A's order " << order << "; paid:\n" << Shown(paid);
    }

    TemporaryFolder serverFolder;
    std::optional<standin::Server> server{
        std::in_place, standin::ServerOptions{.database = serverFolder.Path() / "server.sqlite"}};
};

TEST_F(RefusedForGood, IsGivenBackAndSaid) {
    const std::string order = ApproveLateAndLetACopyBuy();
    const PilotRun told = Play(data, server->Address(), "home\nwait 2\ntree\nquit");
    EXPECT_NE(told.output.find("is given back (300 fen)"), std::string::npos) << told.output;
    EXPECT_NE(told.output.find("StoreBanner"), std::string::npos) << "said: " << told.output;
    EXPECT_NE(told.output.find(order), std::string::npos) << "the banner names the order: " << told.output;
    ExpectGivenBackOnce(order);
}

// A kill as the money is given back gives it back once.
TEST_F(RefusedForGood, IsGivenBackOnceWhenKilledAsItIs) {
    const std::string order = ApproveLateAndLetACopyBuy();
    const PilotRun cut = Play(data, server->Address(), "killon is given back\nhome\nwait 12\nquit");
    ASSERT_NE(cut.output.find("pilot: killed as the log wrote"), std::string::npos) << cut.output;
    ExpectGivenBackOnce(order);
}

}  // namespace
}  // namespace nv
