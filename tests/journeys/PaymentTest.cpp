// Buying jewels for money at the phone's sandbox sheet: each paid order is granted exactly once, whatever
// stops the game or the server on the way, and a declined or failed one never.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "game/net/GoUtil.h"
#include "game/payment/ChannelPlugin.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/OrderGateway.h"
#include "game/payment/PayAttr.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/platform/SingleAndroidPluginSdk.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/phone/DesktopPhone.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/Database.h"
#include "standin/server/PayNotice.h"
#include "standin/server/Server.h"
#include "support/NoDescriptorsLeft.h"
#include "support/PhoneKeeping.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// The save "returning" has 20 jewels; the offer for one more is the six-yuan pack of 60.
constexpr const char* kOpenOffer = R"(
    await bottomRight/aquarium
    wait 5
    shortage 1
    wait 1
    tap ViewTiny_NotEnoughJewel/**/buy
    wait 1
)";
constexpr int kLeft = 20;
constexpr int kPack = 60;
// Long enough for the start's search for undelivered orders, and its delivery.
constexpr const char* kSettle = "wait 8\n";

// Stands between the game and its server, as a slow network does: everything goes through at once, but a
// payment notice reaches the server only once it is let go, long after the phone stopped waiting for the
// answer; the server then takes it, and answers no one. Or, as a gateway in front of a failing server does,
// each notice is answered at once with an error of the server's own (or what `failure` says) until it is let
// go.
struct GatewayAnswer {
    int status = 503;
    std::string body;
};

class LateNotices {
public:
    enum class Until { Held, Failing };

    explicit LateNotices(const std::string& server, Until until = Until::Held, GatewayAnswer failure = {})
        : m_upstream(server), m_failure(std::move(failure)) {
        m_http.Post(".*", [this, until](const httplib::Request& request, httplib::Response& response) {
            if (request.path.starts_with("/notify/")) {
                std::unique_lock lock(m_mutex);
                if (until == Until::Failing && !m_letGo) {
                    response.status = m_failure.status;
                    if (!m_failure.body.empty()) response.set_content(m_failure.body, "text/html");
                    return;
                }
                m_held.wait(lock, [this] { return m_letGo; });
            }
            httplib::Headers headers;
            for (const auto& [name, value] : request.headers)
                if (name == "code") headers.emplace(name, value);
            const std::string type = request.get_header_value("Content-Type");
            const httplib::Result answer =
                m_upstream.Post(request.path, headers, request.body, type.empty() ? "text/plain" : type);
            if (!answer) {
                response.status = 502;
                return;
            }
            response.status = answer->status;
            response.set_content(answer->body, answer->get_header_value("Content-Type"));
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }
    ~LateNotices() {
        LetGo();
        m_http.stop();
        m_listener.join();
    }
    LateNotices(const LateNotices&) = delete;
    LateNotices& operator=(const LateNotices&) = delete;

    std::string Address() const { return Format("http://127.0.0.1:{0}", m_port); }
    void LetGo() {
        const std::scoped_lock lock(m_mutex);
        m_letGo = true;
        m_held.notify_all();
    }

private:
    httplib::Client m_upstream;
    const GatewayAnswer m_failure;
    httplib::Server m_http;
    std::mutex m_mutex;
    std::condition_variable m_held;
    bool m_letGo = false;
    int m_port = 0;
    std::thread m_listener;
};

// A server of the quiet configuration, in a folder of its own.
struct QuietServer {
    TemporaryFolder folder;
    standin::Server server{{.database = folder.Path() / standin::Server::kDatabaseName,
                            .config = standin::ServerConfig::QuietFile()}};
};

class Payment : public testing::Test {
protected:
    PilotRun Play(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{"--data-dir", data.Path().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    PilotRun First(const std::string& script) { return Play(script, {"--save", "returning"}); }

    // Each order that the server holds: paid (7) or not, delivered or not.
    std::vector<std::pair<int, bool>> Orders() {
        standin::Database database(data.Path() / "server.sqlite");
        std::vector<std::pair<int, bool>> orders;
        for (const JsonValue& row :
             database.Run("SELECT status, delivered FROM orders WHERE status != 6 ORDER BY seq"))
            orders.emplace_back(row.at("status").get<int>(), row.at("delivered").get<int>() != 0);
        return orders;
    }

    std::filesystem::path Pool() const { return data.Path() / "77777" / "od.wtf"; }

    // The returning player, against the server at ADDRESS (the embedded one where none is named).
    PilotOptions Returning(const std::string& address = {}) const { return Returning(data.Path(), address); }
    static PilotOptions Returning(const std::filesystem::path& folder, const std::string& address) {
        PilotOptions options{.game = {.dataDirectory = folder}, .save = PreparedSave::Named("returning")};
        if (!address.empty()) options.game.server = address;
        return options;
    }
    // Up to the six-yuan pack's sheet, ready to be answered.
    static void OpenTheSheet(Pilot& pilot) {
        pilot.Run(kOpenOffer);
        pilot.Await("PaySheet/**/approve");
    }

    TemporaryFolder data;
};

TEST_F(Payment, TheSixYuanPackIsGrantedOnceAndStaysAfterARestart) {
    {
        Pilot pilot(Returning());
        OpenTheSheet(pilot);
        EXPECT_EQ(Sight::TextOf("PaySheet/**/amount"), "¥6.00");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/product"),
                  LocalizationFish::Get("jewel_6_ol"));  // the store's name
        EXPECT_FALSE(Sight::TextOf("PaySheet/**/order").empty());
        pilot.Run("pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == " +
                  std::to_string(kLeft + kPack));
        pilot.Run("tap ViewTiny_CDKShow/**/sure\nwait 2\nquit");
    }
    Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft + kPack));
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, true}}));
}

// The frame that answers the sheet neither flushes nor renames: the list of the phone's notices is replaced
// behind the frames, while the notice already outlasts a kill (the test below kills in the next frame).
TEST_F(Payment, ThePhoneKeepsItsNoticeBehindTheFrames) {
    Pilot pilot({.game = {.dataDirectory = data.Path()},
                 .save = PreparedSave::Named("returning"),
                 .diskKeepsUp = false});
    pilot.Run(kOpenOffer);
    pilot.Await("PaySheet/**/approve");
    // The phone keeps its notices for this server and player in a folder of its own.
    const std::filesystem::path keeping = standin::DesktopPhone::KeepingOf(
        data.Path() / "phone", EmbeddedServerName(data.Path()), std::to_string(GoUtil::UID()));
    const std::filesystem::path list = keeping / "pay-notices.json";
    const std::string order = Sight::TextOf("PaySheet/**/order");
    const auto listed = [&] { return Files::Read(list).value_or("").find(order) != std::string::npos; };
    // Which file the list is, and when it was written: none when there is none.
    const auto replaced = [&] {
        struct stat file{};
        if (stat(list.c_str(), &file) != 0) return std::tuple<ino_t, time_t, long>{};
        return std::tuple(file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
    };
    const auto before = replaced();

    std::atomic<bool> go = false;
    DiskWriter::Hand([&go] {  // a disk that takes its time, though not for ever
        for (int waited = 0; !go && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    pilot.Run("pay approve");
    pilot.Step(10);
    EXPECT_EQ(replaced(), before) << "the list was replaced in a frame";
    go = true;
    pilot.Run(Format("await ViewTiny_CDKShow/**/sure\nexpect jewels == {0}", kLeft + kPack));
    DiskWriter::WaitForAll();
    EXPECT_TRUE(Files::Exists(keeping)) << "kept where the phone keeps it";
    EXPECT_FALSE(listed()) << "forgotten once the server took it";
    for (const auto& entry : std::filesystem::directory_iterator(keeping))
        EXPECT_FALSE(entry.path().filename().string().starts_with("pay-notices.json."))
            << entry.path().filename() << " left beside the list";
}

// A disk that lags behind the frames: the purchase's save goes up only once it is on the disk, so that a kill
// before that leaves the cloud without what the disk lost.
TEST_F(Payment, ThePurchaseGoesUpOnlyOnceItsSaveIsOnTheDisk) {
    Pilot pilot({.game = {.dataDirectory = data.Path()},
                 .save = PreparedSave::Named("returning"),
                 .diskKeepsUp = false});
    pilot.Run(kOpenOffer);
    pilot.Await("PaySheet/**/approve");
    const auto cloudJewels = [&] {
        standin::Database database(data.Path() / "server.sqlite");
        const JsonValue rows = database.Run("SELECT Jewel FROM saves");
        return rows.empty() ? -1 : rows.at(0).at("Jewel").get<int>();
    };
    std::atomic<bool> go = false;
    DiskWriter::Hand([&go] {  // a disk that takes its time, though not for ever
        for (int waited = 0; !go && waited < 20000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    pilot.Run(
        Format("pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == {0}\nwait 3", kLeft + kPack));
    EXPECT_NE(cloudJewels(), kLeft + kPack) << "uploaded before its save was on the disk";
    go = true;
    DiskWriter::WaitForAll();
    pilot.Wait(3);
    EXPECT_EQ(cloudJewels(), kLeft + kPack);
}

TEST_F(Payment, ADeclinedOrFailedPaymentGrantsNothingAndLeavesTheOfferOpen) {
    for (const char* answer : {"decline", "fail"}) {
        SCOPED_TRACE(answer);
        First(Format(
            "{0}pay {1}\nwait 3\nexpect locked == false\nexpect popups == 1\nexpect jewels == {2}\nquit",
            kOpenOffer, answer, kLeft));
        Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft));
    }
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{10, false}})) << "the failed one";
}

// Killed as the phone answers, or after the grant was saved but before the server heard of the delivery.
TEST_F(Payment, AKillOnTheWayIsDeliveredOnceAtTheNextStart) {
    const struct {
        const char* moment;
        const char* script;
    } kills[] = {
        {"in the frame after Approve", "pay approve\nkill"},
        {"once the server took the notice and the sheet answered", "killon pay userID\npay approve\nwait 10"},
        {"between the grant and its confirmation",
         "killon granted, and now confirmed\npay approve\nwait 10"}};
    int paid = 0;
    for (const auto& [moment, script] : kills) {
        SCOPED_TRACE(moment);
        First(std::string(kOpenOffer) + script);
        if (std::string(moment).starts_with("between")) {
            ASSERT_EQ(Orders().size(), paid + 1);
            ASSERT_FALSE(Orders().back().second) << "killed before the server heard of the delivery";
        }
        // Each case puts the prepared save back, as a backup of the player: it gets the orders that the
        // server delivered before too, once each.
        Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + kPack * (paid + 1)));
        Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft + kPack * (paid + 1)));
        ++paid;
        EXPECT_EQ(Orders().size(), paid);
        EXPECT_TRUE(Orders().back().second) << "the server holds it as delivered";
    }
}

// The disk refuses the notice and the server cannot take it (the process has no descriptor left, or the disk
// is full under the server too): the store takes no money that it cannot tell the game about, so the sheet
// ends the payment as failed, says so in one line, and nothing is granted, now or at a later start.
TEST_F(Payment, AnApprovalThatCannotBeRecordedFailsAndTakesNothing) {
    for (const char* how : {"no descriptor left", "a full disk"}) {
        SCOPED_TRACE(how);
        if (kSanitizersNeedDescriptors && std::string(how) == "no descriptor left") continue;
        {
            Pilot pilot(Returning());
            OpenTheSheet(pilot);
            const std::string order = Sight::TextOf("PaySheet/**/order");
            std::vector<std::string> told;
            const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
                if (line.find("nothing was taken") != std::string::npos) told.push_back(line);
            });
            {
                std::optional<NoDescriptorsLeft> exhausted;
                rlimit usual{};
                getrlimit(RLIMIT_FSIZE, &usual);
                if (std::string(how) == "a full disk") {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit full{1, usual.rlim_max};
                    setrlimit(RLIMIT_FSIZE, &full);
                } else {
                    exhausted.emplace();
                }
                pilot.Run("pay approve");
                pilot.Await("PaySheet/**/outcome", 15);
                setrlimit(RLIMIT_FSIZE, &usual);
            }
            Log::RemoveListener(listener);
            EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
            ASSERT_EQ(told.size(), 1);
            EXPECT_THAT(told.front(), testing::HasSubstr(order));
            pilot.Run(Format("wait 3\nexpect locked == false\nexpect jewels == {0}\nquit", kLeft));
        }
        Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft));
        EXPECT_TRUE(Orders().empty()) << "no order paid";
        EXPECT_EQ(KeptNotices(data.Path()), 0);
    }
}

// The server takes the notice, but its answer comes after the phone stopped waiting, and the disk is full, so
// the notice could not be kept: the payment may well be paid. The sheet does not say that nothing was taken;
// it says that the outcome is not known yet, and the game asks the server, which delivers it once.
TEST_F(Payment, ANoticeWhoseAnswerDidNotComeIsNoRefusal) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    LateNotices network(server.Address());
    const auto limit = std::exchange(standin::g_noticeTimeLimit, std::chrono::milliseconds(1500));
    {
        Pilot pilot(Returning(network.Address()));
        OpenTheSheet(pilot);
        const std::string order = Sight::TextOf("PaySheet/**/order");
        std::vector<std::string> told;
        const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
            if (line.find("nothing was taken") != std::string::npos ||
                line.find("is not known") != std::string::npos)
                told.push_back(line);
        });
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{1, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        pilot.Run("pay approve");
        pilot.Await("PaySheet/**/outcome", 15);
        setrlimit(RLIMIT_FSIZE, &usual);
        Log::RemoveListener(listener);
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_NotKnownYet"));
        ASSERT_EQ(told.size(), 1);
        EXPECT_THAT(told.front(), testing::HasSubstr("is not known"));
        EXPECT_THAT(told.front(), testing::HasSubstr(order));

        network.LetGo();
        pilot.Run(Format("wait 12\nexpect jewels == {0}\nquit", kLeft + kPack));
    }
    standin::g_noticeTimeLimit = limit;
    const PilotRun next =
        PilotRun::Of({"--data-dir", data.Path().string(), "--server", network.Address()},
                     Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft + kPack));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    standin::Database database(serverFolder.Path() / standin::Server::kDatabaseName);
    const JsonValue orders = database.Run("SELECT status, delivered FROM orders WHERE status != 6");
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.at(0).at("status").get<int>(), 7);
    EXPECT_NE(orders.at(0).at("delivered").get<int>(), 0);
}

// While the notice of an approval is on its way, the sheet says so in the place of its buttons, which could
// change nothing then. A notice kept on the disk that the server could not take now (it is slow, or down) is
// paid: the sheet says that the goods come later, and they do, once.
TEST_F(Payment, TheSheetSaysWhatItDoesAndWhatItKnows) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    LateNotices network(server.Address());
    const auto limit = std::exchange(standin::g_noticeTimeLimit, std::chrono::milliseconds(1500));
    {
        Pilot pilot(Returning(network.Address()));
        OpenTheSheet(pilot);
        pilot.Run("pay approve");
        pilot.Step();
        EXPECT_EQ(Sight::TextOf("PaySheet/**/telling/text"), LocalizationFish::Get("_PaySheet_Telling"));
        for (const char* button : {"approve", "late", "fail", "decline"})
            EXPECT_FALSE(Sight::PointToPress(std::string("PaySheet/**/") + button)) << button;
        pilot.Await("PaySheet/**/outcome", 15);
        EXPECT_FALSE(Sight::Find("PaySheet/**/telling"));
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        network.LetGo();
        pilot.Run(Format("wait 12\nexpect jewels == {0}\nquit", kLeft + kPack));
    }
    standin::g_noticeTimeLimit = limit;
}

TEST_F(Payment, AnApprovalKeptOnTheDiskWithTheServerDownSaysThatTheGoodsComeLater) {
    {
        Pilot pilot(Returning());
        OpenTheSheet(pilot);
        pilot.Run("server down\npay approve\nawait PaySheet/**/outcome 15");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        pilot.Run(Format("wait 3\nexpect locked == false\nexpect jewels == {0}\nquit", kLeft));
    }
    EXPECT_EQ(KeptNotices(data.Path()), 1);
    Play(Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
    EXPECT_EQ(KeptNotices(data.Path()), 0);
}

// A kept notice says when its payment was approved, under the channel's signature; one that an older phone
// kept without it still verifies, and settles at the next start.
TEST_F(Payment, AKeptNoticeWithoutTheMomentOfItsApprovalStillSettles) {
    {
        Pilot pilot(Returning());
        OpenTheSheet(pilot);
        pilot.Run("server down\npay approve\nawait PaySheet/**/outcome 15\nwait 3\nquit");
    }
    ASSERT_EQ(KeptNotices(data.Path()), 1);
    const std::filesystem::path file = PhoneNoticeFolders(data.Path()).at(0) / "pay-notices.json";
    JsonValue kept = ParseJson(Files::Read(file).value());
    JsonValue& body = kept.at(0).at("body");
    ASSERT_TRUE(body.contains("approved"));
    body.erase("approved");
    ASSERT_TRUE(Files::WriteAtomic(file, PrintJson(kept)));
    Play(Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
    EXPECT_EQ(KeptNotices(data.Path()), 0);
}

// A server that fails on the notice with an error of its own has not judged it: the kept notice is paid, and
// goes again at the next start, where it is delivered once.
TEST_F(Payment, AKeptNoticeThatTheServerFailsOnGoesAgain) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    LateNotices network(server.Address(), LateNotices::Until::Failing);
    {
        Pilot pilot(Returning(network.Address()));
        OpenTheSheet(pilot);
        pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        pilot.Run(Format("wait 3\nexpect jewels == {0}\nquit", kLeft));
    }
    EXPECT_EQ(KeptNotices(data.Path()), 1) << "kept for the next start";
    network.LetGo();
    const PilotRun next = PilotRun::Of({"--data-dir", data.Path().string(), "--server", network.Address()},
                                       Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(KeptNotices(data.Path()), 0);
}

// The phone keeps what it owes apart from the game's folder, as a phone's store does: a backup of the folder
// put back, or the other copy's folder copied over this one, leaves the notice of a payment that the server
// never heard of, and the next start that reaches the server gets the goods.
TEST_F(Payment, AFolderPutBackLosesNoPaymentThatThePhoneOwes) {
    for (const char* put : {"a backup", "the other copy's folder"}) {
        SCOPED_TRACE(put);
        QuietServer quiet;
        const TemporaryFolder game;
        const TemporaryFolder phone;
        const TemporaryFolder other;
        const std::filesystem::path folder = game.Path() / "data";
        const std::filesystem::path copy = other.Path() / "data";
        LateNotices network(quiet.server.Address(), LateNotices::Until::Failing);
        const std::vector<std::string> start{"--data-dir",      folder.string(), "--server",
                                             network.Address(), "--phone-dir",   phone.Path().string()};
        std::vector<std::string> first = start;
        first.insert(first.end(), {"--save", "returning"});
        const PilotRun once = PilotRun::Of(first, Format("{0}quit", kSettle));
        ASSERT_EQ(once.exitCode, 0) << once.output;
        std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
        if (std::string(put) == "the other copy's folder") {
            const PilotRun played = PilotRun::Of({"--data-dir", copy.string(), "--server", network.Address(),
                                                  "--phone-dir", (other.Path() / "phone").string()},
                                                 "home\ngofishing 1\nfish 1\nquit");
            ASSERT_EQ(played.exitCode, 0) << played.output;
        }
        {
            PilotOptions options = Returning(folder, network.Address());
            options.save.reset();
            options.game.phoneDirectory = phone.Path();
            Pilot pilot(options);
            OpenTheSheet(pilot);
            pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
            EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                      LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
            pilot.Run(Format("wait 3\nexpect jewels == {0}\nquit", kLeft));
        }
        std::filesystem::remove_all(folder);
        std::filesystem::copy(copy, folder, std::filesystem::copy_options::recursive);
        network.LetGo();
        const PilotRun next =
            PilotRun::Of(start, Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + kPack));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_FALSE(Files::Exists(folder / "pay-notices.json"));
        std::error_code failed;
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder / "phone", failed),
                                std::filesystem::recursive_directory_iterator()),
                  0)
            << "the phone keeps nothing in the game's folder";
        const PilotRun last = PilotRun::Of(start, Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
        EXPECT_EQ(last.exitCode, 0) << last.output;
    }
}

// A phone of before kept its notices in the game's folder: the first start that reaches the server takes
// them into the phone's keeping, sends each once, and leaves none in the folder.
TEST_F(Payment, ANoticeKeptInTheGamesFolderGoesOnceFromThePhonesKeeping) {
    QuietServer quiet;
    const TemporaryFolder phone;
    LateNotices network(quiet.server.Address(), LateNotices::Until::Failing);
    {
        Pilot pilot(Returning(network.Address()));
        OpenTheSheet(pilot);
        pilot.Run("pay approve\nawait PaySheet/**/outcome 15\nwait 3\nquit");
    }
    // Where the phone of before kept it.
    ASSERT_EQ(KeptNotices(data.Path()), 1);
    const std::vector<std::filesystem::path> kept = PhoneNoticeFolders(data.Path());
    std::filesystem::rename(kept.at(0) / "pay-notices.json", data.Path() / "pay-notices.json");
    std::filesystem::remove_all(data.Path() / "phone");
    ASSERT_EQ(standin::PayNotices(data.Path()).Kept(), 1);

    network.LetGo();
    const std::vector<std::string> start{"--data-dir",      data.Path().string(), "--server",
                                         network.Address(), "--phone-dir",        phone.Path().string()};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const PilotRun next = PilotRun::Of(start, Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(standin::PayNotices(data.Path()).Kept(), 0) << "taken from the game's folder";
        EXPECT_FALSE(Files::Exists(data.Path() / "pay-notices.json"));
    }
    standin::Database database(quiet.folder.Path() / standin::Server::kDatabaseName);
    EXPECT_EQ(database.Run("SELECT 1 FROM orders WHERE status = 7 AND delivered = 1").size(), 1);
}

// What a gateway answers of its own, without judging the notice (too many requests, a body or head too large,
// a request that took too long, a route it does not know, a page that is no answer of the game's server), is
// no refusal: the money was taken all the same. The kept notice is paid, goes again at each start until the
// server itself answers it, and is delivered once.
TEST_F(Payment, AnAnswerThatJudgesNoNoticeIsNoRefusal) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    const std::vector<GatewayAnswer> answers{{429, "error: too many requests"},
                                             {413, "error: the body is too large"},
                                             {431, "error: the head is too large"},
                                             {408, ""},
                                             {404, "error: no such route"},
                                             {200, "<html>Sign in to the network</html>"},
                                             {200, "[\"refused\"]"}};
    for (const GatewayAnswer& answer : answers) {
        SCOPED_TRACE(Format("{0} {1}", answer.status, answer.body));
        const TemporaryFolder folder;
        LateNotices network(server.Address(), LateNotices::Until::Failing, answer);
        {
            Pilot pilot(Returning(folder.Path(), network.Address()));
            OpenTheSheet(pilot);
            pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
            EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                      LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
            pilot.Run(Format("wait 3\nexpect locked == false\nexpect jewels == {0}\nquit", kLeft));
        }
        EXPECT_EQ(KeptNotices(folder.Path()), 1) << "kept for the next start";
        const std::vector<std::string> start{"--data-dir", folder.Path().string(), "--server",
                                             network.Address()};
        const PilotRun again = PilotRun::Of(start, Format("{0}expect jewels == {1}", kSettle, kLeft));
        EXPECT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(KeptNotices(folder.Path()), 1) << "kept after a start that the gateway answered";
        network.LetGo();
        const PilotRun next =
            PilotRun::Of(start, Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + kPack));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(KeptNotices(folder.Path()), 0);
        const PilotRun last = PilotRun::Of(start, Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
        EXPECT_EQ(last.exitCode, 0) << last.output;
    }
}

// A notice that the server answers and refuses (here it no longer knows the order) is no kept one: it would
// be refused at every start. The sheet ends the payment as failed, with nothing taken, in one line; the
// notice is forgotten, and nothing is granted, now or at a later start.
TEST_F(Payment, ANoticeThatTheServerRefusesEndsThePaymentAsFailed) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    {
        Pilot pilot(Returning(server.Address()));
        OpenTheSheet(pilot);
        const std::string order = Sight::TextOf("PaySheet/**/order");
        standin::Database(serverFolder.Path() / standin::Server::kDatabaseName)
            .Run("UPDATE orders SET player = player + 1 WHERE id = ?", order);  // another player's now
        std::vector<std::string> told;
        const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
            if (line.starts_with("phone:") && line.find(order) != std::string::npos) told.push_back(line);
        });
        pilot.Run("pay approve");
        pilot.Await("PaySheet/**/outcome", 15);
        Log::RemoveListener(listener);
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
        ASSERT_EQ(told.size(), 1) << testing::PrintToString(told);
        EXPECT_THAT(told.front(), testing::HasSubstr("nothing was taken"));
        EXPECT_THAT(told.front(), testing::HasSubstr("refused"));
        pilot.Run(Format("wait 3\nexpect locked == false\nexpect jewels == {0}\nquit", kLeft));
    }
    EXPECT_EQ(KeptNotices(data.Path()), 0) << "the refused notice is forgotten";
    const PilotRun next = PilotRun::Of({"--data-dir", data.Path().string(), "--server", server.Address()},
                                       Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft));
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// An operator's server has a key of its own, which the game's sheet signs with only when it is given that
// server's configuration: without it each purchase is refused, and the server's line says what is missing.
TEST_F(Payment, AServerOfItsOwnKeyTakesThePurchasesOfAGameGivenItsConfiguration) {
    TemporaryFolder operatorFolder;
    const std::filesystem::path config = operatorFolder.Path() / "server.jsonc";
    const std::filesystem::path players = standin::ServerConfig::QuietFile().parent_path() / "players.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(
        config, R"({"payment": {"noticeKey": "the operator's own"}, "social": {"players": ")" +
                    players.string() + R"("}})"));
    standin::Server server{
        {.database = operatorFolder.Path() / standin::Server::kDatabaseName, .config = config}};
    {
        Pilot pilot(Returning(server.Address()));
        OpenTheSheet(pilot);
        const std::string order = Sight::TextOf("PaySheet/**/order");
        std::vector<std::string> said;
        const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
            if (line.starts_with("server: /notify/fsk") && line.find(order) != std::string::npos)
                said.push_back(line);
        });
        pilot.Run("pay approve");
        pilot.Await("PaySheet/**/outcome", 15);
        Log::RemoveListener(listener);
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
        ASSERT_EQ(said.size(), 1) << testing::PrintToString(said);
        EXPECT_THAT(said.front(), testing::HasSubstr("did not sign it with this server's payment.noticeKey"));
        EXPECT_THAT(said.front(), testing::HasSubstr("--server-config"));
        pilot.Run(Format("wait 3\nexpect jewels == {0}\nquit", kLeft));
    }
    PilotOptions given = Returning(server.Address());
    given.game.serverConfig = config;
    Pilot pilot(given);
    OpenTheSheet(pilot);
    pilot.Run(Format("pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == {0}", kLeft + kPack));
}

// Killed as the sheet ends a payment that nothing could record, approved now or late: nothing was taken, so
// nothing is granted at any later start.
TEST_F(Payment, AKillAsAnUnrecordedApprovalFailsGrantsNothingLater) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    for (const char* answer : {"approve", "late"}) {
        SCOPED_TRACE(answer);
        const PilotRun run =
            PilotRun::Of({"--data-dir", data.Path().string(), "--save", "returning"},
                         Format("{0}killon nothing was taken\ndescriptors none\npay {1}\nwait 10\nquit",
                                kOpenOffer, answer));
        EXPECT_NE(run.output.find("nothing was taken"), std::string::npos) << run.output;
        Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft));
        Play(Format("{0}expect jewels == {1}\nexpect popups == 0", kSettle, kLeft));
        EXPECT_TRUE(Orders().empty());
        EXPECT_EQ(KeptNotices(data.Path()), 0);
    }
}

// With no descriptor left as Buy is tapped, the phone's sheet cannot open: the payment fails at once, with
// nothing taken, and the game hears so rather than waiting for an answer that never comes.
TEST_F(Payment, ASheetThatCannotOpenFailsThePaymentAndTakesNothing) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    const std::string open = kOpenOffer;
    const std::string beforeBuy = open.substr(0, open.find("    tap ViewTiny_NotEnoughJewel"));
    const PilotRun run = PilotRun::Of(
        {"--data-dir", data.Path().string(), "--save", "returning", "--verbose"},
        beforeBuy +
            "descriptors none\ntap ViewTiny_NotEnoughJewel/**/buy\nwait 2\ndescriptors back\nwait 3\n"
            "expect locked == false\nexpect jewels == " +
            std::to_string(kLeft) + "\nquit");
    EXPECT_NE(run.output.find("its sheet could not open"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Pay->state:1"), std::string::npos) << "the game hears that it failed";
    EXPECT_EQ(KeptNotices(data.Path()), 0);
    Play(Format("{0}expect jewels == {1}", kSettle, kLeft));
}

TEST_F(Payment, ALateNoticeIsPolledForAndOneLaterThanTenReAsksComesAtTheNextStart) {
    First(Format("{0}pay late\nwait 3\nexpect jewels == {1}\nwait 6\nexpect jewels == {2}\nquit", kOpenOffer,
                 kLeft, kLeft + kPack));
    EXPECT_EQ(Orders().size(), 1);

    // A first order that is soon paid leaves the second all ten re-asks of its own.
    const PilotRun run =
        Play(Format("{0}pay late 1\nawait ViewTiny_CDKShow/**/sure\ntap ViewTiny_CDKShow/**/sure\n"
                    "wait 1\n{0}pay late 60\nwait 40\nexpect jewels == {1}\nquit",
                    kOpenOffer, kLeft + 2 * kPack),
             {"--verbose"});
    ASSERT_NE(run.output.rfind("Pay->state:0"), std::string::npos) << run.output;
    const std::string second = run.output.substr(run.output.rfind("Pay->state:0"));
    int asked = 0;
    for (std::size_t at = second.find("服务器未收到支付回调"); at != std::string::npos;
         at = second.find("服务器未收到支付回调", at + 1))
        ++asked;
    EXPECT_EQ(asked, HttpPaymentCtrl::ReqMaxCount + 1) << "the first answer, and ten re-asks";
    Play(Format("{0}expect jewels == {1}", kSettle, kLeft + 3 * kPack));
}

// Two result queries and two refills in flight at once: each caller hears of its own request only.
// A pack sold once asks the server for the player's orders before it is paid for. Tapped in the moment
// before the controller has read its pool and the player's id, as any purchase then it finds no order id yet,
// and it asks nothing in the name of no player; the start's own search follows, with its pool whole.
TEST_F(Payment, APackSoldOnceTappedBeforeThePoolIsReadAsksNothingForNoPlayer) {
    Pilot pilot(Returning());
    // This game's load and controller: a game that this process played before left its list of products.
    while (!HttpPaymentCtrl::Instance() || !UserInfo::LoadEnd ||
           ProductCollection::Product_NewHandGift().empty())
        pilot.Step();
    const Ref<HttpPaymentCtrl> payment = HttpPaymentCtrl::Instance();
    ASSERT_FALSE(payment->Pool().has_value()) << "the pool was read before the products were listed";
    std::vector<std::string> refused;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("no such player") != std::string::npos) refused.push_back(line);
    });
    TPayMsg request;
    request.SetProductId(ProductCollection::Product_NewHandGift());
    request.SetBuyRMB(6);
    HttpPaymentCtrl::Pay(request, "");
    pilot.Wait(6);
    Log::RemoveListener(listener);
    EXPECT_EQ(refused, std::vector<std::string>{});
    ASSERT_TRUE(payment->Pool().has_value());
    EXPECT_EQ(payment->Pool()->listUnUse.value_or(std::vector<std::string>{}).size(), 6);
}

TEST_F(Payment, EachReplyOfTheGatewayReachesOnlyItsOwnCaller) {
    Pilot pilot({.game = {.dataDirectory = data.Path()}, .save = PreparedSave::Named("returning")});
    pilot.Run("await bottomRight/aquarium\nwait 6");
    const Ref<HttpPaymentCtrl> payment = HttpPaymentCtrl::Instance();
    const std::string player = std::to_string(UserInfo::SetData().IPlayerID());
    const std::string paid = payment->_TryUnuseOrder();
    const std::string open = payment->_TryUnuseOrder();
    standin::PayNotice notice{
        .order = paid, .product = "jewel_6_ol", .fen = 600, .player = std::stoi(player), .paid = true};
    notice.sign = notice.Signature(pilot.Game().EmbeddedServer()->NoticeKey());
    const HttpRequest notified =
        Http::Post(pilot.Game().EmbeddedServer()->Address() + "/notify/fsk", ToJsonText(notice));
    pilot.Wait(1);
    ASSERT_FALSE(notified.Failed());

    std::map<std::string, std::vector<int>> heard;
    for (const std::string& id : {paid, open}) {
        gate::Cloud::MGate(gate::DATA_TYPE::PayResult,
                           [&heard](const std::string& arg) {
                               const OrderTableInfo order = FromJsonText<OrderTableInfo>(arg).value();
                               heard[order.OrderID].push_back(order.Status);
                           },
                           {{"UserID", player}, {"OrderID", id}});
    }
    const std::size_t held = payment->Pool()->listUnUse->size();
    payment->GetOrderList(2);
    payment->GetOrderList(3);
    pilot.Wait(2);
    EXPECT_EQ(heard[paid], std::vector{7});
    EXPECT_EQ(heard[open], std::vector{6});
    const std::vector<std::string>& pool = *payment->Pool()->listUnUse;
    EXPECT_EQ(pool.size(), held + 5);
    EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), pool.size());
}

// Paid orders that the start's search finds: a product that the game does not know, or no longer lists, is
// not delivered and stays open for a later start; the fireworks are saved with their order. The stand-in
// takes no notice for what the game does not sell, nor for fireworks outside their event, so those are paid
// as another gateway might have recorded them.
TEST_F(Payment, AnOrderThatGrantsNothingStaysOpenAndFireworksAreSavedWithTheirOrder) {
    Pilot pilot({.game = {.dataDirectory = data.Path()}, .save = PreparedSave::Named("returning")});
    pilot.Run("await bottomRight/aquarium\nwait 6");
    const Ref<HttpPaymentCtrl> payment = HttpPaymentCtrl::Instance();
    const auto paidElsewhere = [&](const std::string& product) {
        const std::string order = payment->_TryUnuseOrder();
        standin::Database(data.Path() / "server.sqlite")
            .Run(
                "UPDATE orders SET status = 7, product = ?, fen = 300, paid = (SELECT ifnull(max(paid), 0) + "
                "1 "
                "FROM orders) WHERE id = ?",
                product, order);
        return order;
    };
    const std::string unknown = paidElsewhere("no_such_pack");
    const std::string gone = paidElsewhere("gift_NetConfig_gone");
    // Paid while their event ran, which this configuration has none of.
    const std::string fireworks = paidElsewhere("gift_newyear_3");
    const int before = UserInfo::UserData().m_CountFireWork;
    payment->FindOrder();
    pilot.Wait(2);
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, false}, {7, false}, {7, true}}));
    EXPECT_EQ(UserInfo::UserData().m_listDeliveredOrders, std::vector{fireworks});
    // No purchase-complete dialog for nothing: the one message is the fireworks', which are no longer sold
    // and say where they went.
    EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"),
              LocalizationFish::Get("_XinChun_FireworksArrived", 1));

    UserInfo::Instance().LoadX();
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, before + 1) << "saved";
    payment->FindOrder();
    pilot.Wait(2);
    EXPECT_EQ(UserInfo::UserData().m_CountFireWork, before + 1) << "once";
    EXPECT_FALSE(Orders()[0].second);
}

TEST_F(Payment, AServerDownWhilePayingDeliversOnceItIsUpAgainAndNoServerOpensNoSheet) {
    First(Format("{0}server down\npay approve\nwait 25\nexpect jewels == {1}\nquit", kOpenOffer, kLeft));
    EXPECT_TRUE(Orders().empty()) << "the notice waits on the phone";
    Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + kPack));
    Play(Format("{0}expect jewels == {1}", kSettle, kLeft + kPack));
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, true}}));

    const TemporaryFolder offline;
    const PilotRun run =
        PilotRun::Of({"--data-dir", offline.Path().string(), "--save", "returning", "--server", "off"},
                     std::string(kOpenOffer) +
                         "tree\nwait 3\nexpect locked == false\n"
                         "tap ViewTiny_NotEnoughJewel/**/close\nwait 1\ngofishing\ncast");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("PaySheet"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Getting an order"), std::string::npos) << run.output;
}

TEST_F(Payment, TwoPurchasesBackToBackAreEachDeliveredOnceAndADamagedPoolLosesNothing) {
    const std::string again =
        "tap ViewTiny_CDKShow/**/sure\nwait 1\nshortage 1\nwait 1\ntap ViewTiny_NotEnoughJewel/**/buy\nwait "
        "1\n";
    First(Format(
        "{0}pay approve\nawait ViewTiny_CDKShow/**/sure\n{1}pay approve\nawait ViewTiny_CDKShow/**/sure\n"
        "expect jewels == {2}\nwait 1\nquit",
        kOpenOffer, again, kLeft + 2 * kPack));
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, true}, {7, true}}));
    const auto pool = [&] { return FromJsonText<LocalOrder>(Files::Read(Pool()).value().substr(3)).value(); };
    const std::vector<std::string> unused = pool().listUnUse.value();
    EXPECT_EQ(std::set(unused.begin(), unused.end()).size(), unused.size()) << "an id pooled twice";

    // Paid and killed before the delivery; then the pool is damaged.
    Play(Format("{0}pay approve\nkill", kOpenOffer));
    ASSERT_TRUE(Files::WriteAtomic(Pool(), "{\"listUnUse\": [\"NV"));
    Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + 3 * kPack));
    EXPECT_TRUE(std::filesystem::exists(Pool().string() + ".unreadable"));
    EXPECT_EQ(pool().listUnUse.value().size(), 6);
    EXPECT_EQ(Orders().size(), 3);
    EXPECT_TRUE(Orders().back().second);
}

// Two copies of one player's folder on one server (the folder copied to a second device, or a backup of its
// pool put back): no copy offers an id that the other may hold or has paid with, so that each payment is an
// order of its own, booked, delivered and granted once; and each copy's start grants it the orders that the
// other was delivered, so that each holds the jewels of every order paid so far.
TEST_F(Payment, CopiesOfOneFolderPayEachForAnOrderOfItsOwn) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    const TemporaryFolder copy;
    const auto play = [&](const std::filesystem::path& folder, const std::string& script,
                          const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"--data-dir", folder.string(), "--server", server.Address()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    };
    const auto buy = [&](const std::filesystem::path& folder, int packs) {
        play(folder,
             Format("{0}pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == {1}\nwait 1\nquit",
                    kOpenOffer, kLeft + packs * kPack));
    };
    play(data.Path(), "wait 5\nquit", {"--save", "returning"});
    std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    buy(data.Path(), 1);
    buy(copy.Path(), 2);
    const std::string backup = Files::Read(Pool()).value();
    buy(data.Path(), 3);
    ASSERT_TRUE(Files::WriteAtomic(Pool(), backup));
    buy(data.Path(), 4);

    standin::Database database(serverFolder.Path() / standin::Server::kDatabaseName);
    std::set<std::string> paid;
    for (const JsonValue& order : database.Run("SELECT id, delivered FROM orders WHERE status = 7")) {
        paid.insert(order.at("id").get<std::string>());
        EXPECT_NE(order.at("delivered").get<int>(), 0) << order;
    }
    EXPECT_EQ(paid.size(), 4) << "one order paid for by two sheets";
}

// A copy of the folder made while its game runs (a tablet left on while the phone plays, a backup of a
// running game) renews that run's ids at each of its starts, however many: the game that runs on still buys
// under them, whether the notice comes at once, late, or at its next start, since no server took it at the
// approval; and each payment is one order, delivered once.
TEST_F(Payment, AGameThatRunsOnBuysUnderTheIdsThatACopyRenewedAtEachOfItsStarts) {
    QuietServer quiet;
    auto& [serverFolder, server] = quiet;
    const TemporaryFolder copy;
    const auto pool = [&] { return FromJsonText<LocalOrder>(Files::Read(Pool()).value().substr(3)).value(); };
    // How many of the ids that this run holds still name their orders.
    const auto named = [&](const std::vector<std::string>& ids) {
        standin::Database database(serverFolder.Path() / standin::Server::kDatabaseName);
        int count = 0;
        for (const std::string& id : ids)
            count += !database.Run("SELECT 1 FROM orders WHERE id = ?", id).empty();
        return count;
    };
    {
        Pilot pilot(Returning(server.Address()));
        pilot.Run(kSettle);
        DiskWriter::WaitForAll();
        std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        ASSERT_EQ(named(pool().listUnUse.value()), 6);
        for (int start = 0; start < 9; ++start) {
            const PilotRun run = PilotRun::Of(
                {"--data-dir", copy.Path().string(), "--server", server.Address()}, "wait 3\nquit");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        const std::vector<std::string> held = pool().listUnUse.value();
        ASSERT_EQ(held.size(), 6);
        EXPECT_EQ(named(held), 0) << "renamed at each start of the copy";

        const auto buy = [&](const std::string& answer, int packs) {
            OpenTheSheet(pilot);
            pilot.Run(
                Format("{0}\nawait ViewTiny_CDKShow/**/sure 20\ntap ViewTiny_CDKShow/**/sure\nwait 1\n"
                       "expect jewels == {1}",
                       answer, kLeft + packs * kPack));
        };
        buy("pay approve", 1);
        buy("pay late 5", 2);
        OpenTheSheet(pilot);
        server.SetReachable(false);
        pilot.Run("pay approve\nawait PaySheet/**/outcome 15");
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"),
                  LocalizationFish::Get("_PaySheet_PaidNoticeWaits"));
        pilot.Run("wait 3");
        server.SetReachable(true);
        pilot.Run(Format("wait 3\nexpect jewels == {0}\nquit", kLeft + 2 * kPack));
    }
    Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + 3 * kPack), {"--server", server.Address()});

    standin::Database database(serverFolder.Path() / standin::Server::kDatabaseName);
    const std::vector<JsonValue> paid = database.Run("SELECT id, delivered FROM orders WHERE status = 7");
    ASSERT_EQ(paid.size(), 3);
    for (const JsonValue& order : paid) EXPECT_NE(order.at("delivered").get<int>(), 0) << order;
}

// A sheet charges an order once: one whose paid notice the phone still owes the server is refused at once,
// one that the server holds as paid is refused by the server. Either way nothing is taken, and the goods come
// once.
TEST_F(Payment, TheSheetChargesAnOrderOnce) {
    std::string order;
    const auto payAgain = [&](Pilot& pilot) {
        TPayMsg request;
        request.SetProductId("jewel_6_ol");
        request.SetBuyRMB(6);
        PayAttr attr = HttpPaymentCtrl::ParsePayAttr(request);
        attr.ePayType = SinglePay::OnlinePayType();
        attr.strOrderId = order;
        std::vector<int> answers;
        SingleAndroidPluginSdk::AndriodPluginSdk().Plugin()->Pay(
            attr, [&answers](int state, const std::string&) { answers.push_back(state); });
        std::vector<std::string> told;
        const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
            if (line.starts_with("phone:") && line.find(order) != std::string::npos) told.push_back(line);
        });
        pilot.Await("PaySheet/**/approve");
        pilot.Run("pay approve");
        pilot.Await("PaySheet/**/outcome", 15);
        Log::RemoveListener(listener);
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome/text"), LocalizationFish::Get("_PaySheet_Failed"));
        ASSERT_EQ(told.size(), 1) << testing::PrintToString(told);
        EXPECT_THAT(told.front(), testing::HasSubstr("nothing was taken"));
        pilot.Run("wait 3");
        EXPECT_THAT(answers, testing::ElementsAre(1)) << "failed";
    };
    {
        Pilot pilot(Returning());
        OpenTheSheet(pilot);
        order = Sight::TextOf("PaySheet/**/order");
        pilot.Run("server down\npay approve\nawait PaySheet/**/outcome 15\nwait 3");
        SCOPED_TRACE("kept by the phone");
        payAgain(pilot);
        pilot.Run("quit");
    }
    Play(Format("{0}expect jewels == {1}\nquit", kSettle, kLeft + kPack));
    {
        Pilot pilot({.game = {.dataDirectory = data.Path()}});
        pilot.Run(kSettle);
        SCOPED_TRACE("paid at the server");
        payAgain(pilot);
        pilot.Run(Format("wait 8\nexpect jewels == {0}\nquit", kLeft + kPack));
    }
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, true}}));
}

// The ids of a pool issued to another player id are refused by the gateway: such a pool is kept aside and a
// new one filled, so that a purchase is granted once.
TEST_F(Payment, APoolIssuedToAnotherPlayerIsSetAsideAndRefilled) {
    First("wait 5\nquit");
    const auto pool = [&] { return FromJsonText<LocalOrder>(Files::Read(Pool()).value().substr(3)).value(); };
    LocalOrder anothers = pool();
    const int player = anothers.UserID;
    ASSERT_GE(player, 1);
    anothers.UserID = player + 1000;
    ASSERT_TRUE(Files::WriteAtomic(Pool(), "\xEF\xBB\xBF" + ToJsonText(anothers)));

    Play(Format("{0}pay approve\nawait ViewTiny_CDKShow/**/sure\nexpect jewels == {1}\nwait 1\nquit",
                kOpenOffer, kLeft + kPack));
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.{}", Pool().string(), player + 1000)));
    EXPECT_EQ(pool().UserID, player);
    EXPECT_EQ(Orders(), (std::vector<std::pair<int, bool>>{{7, true}}));
}

// A pool set aside in play, when the player's id changes, is the pool as this run last handed it to the disk,
// not as the disk held it while that write was on its way.
TEST_F(Payment, APoolSetAsideInPlayHoldsItsLastWrite) {
    Pilot pilot({.game = {.dataDirectory = data.Path()}, .save = PreparedSave::Named("returning")});
    pilot.Run("wait 5");
    LocalOrder last = HttpPaymentCtrl::Instance()->Pool().value();
    const int owner = last.UserID;
    ASSERT_GE(owner, 1);
    last.listEnd = std::vector<std::string>{"delivered before the change"};
    const std::string written = "\xEF\xBB\xBF" + ToJsonText(last);

    std::atomic<bool> diskBusy = true;
    DiskWriter::Hand([&] {
        while (diskBusy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Files::WriteAtomicBehind(Pool(), written);  // as the pool writes itself
    UserInfo::SetData().SetIPlayerID(owner + 1);
    diskBusy = false;
    DiskWriter::WaitForAll();
    EXPECT_EQ(Files::Read(fmt::format("{}.{}", Pool().string(), owner)), written);
    EXPECT_EQ(FromJsonText<LocalOrder>(Files::Read(Pool()).value().substr(3)).value().UserID, owner + 1)
        << "a new pool in its place";
}

}  // namespace
}  // namespace nv
