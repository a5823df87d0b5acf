// The phone's file of payment notices that it still owes the server: a damaged one is set aside, every notice
// in it that reads goes on, and nothing about it stops the game.

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/phone/PaySheet.h"
#include "standin/server/Server.h"
#include "support/Frames.h"
#include "support/NoDescriptorsLeft.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

std::string Notice(const std::string& order) {
    return R"({"order":")" + order + R"(","path":"/notify/fsk","body":{"order":")" + order +
           R"(","product":"jewel_6_ol","fen":600,"player":100001,"paid":true}})";
}

class PayNoticesTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / "pay-notices.json"; }
    void Write(const std::string& text) const { ASSERT_TRUE(Files::WriteAtomic(File(), text)); }

    TemporaryFolder folder;
};

TEST_F(PayNoticesTest, ADamagedFileIsSetAsideAndEveryNoticeThatReadsIsKept) {
    const std::string whole = "[" + Notice("NV1") + "," + Notice("NV2") + "]";
    const struct {
        const char* what;
        std::string text;
        int kept;
    } cases[] = {
        {"cut short by one byte", whole.substr(0, whole.size() - 1), 2},
        {"cut inside the second", whole.substr(0, whole.size() - 30), 1},
        {"an entry of the wrong shape", "[" + Notice("NV1") + R"(,{"order":5},[],"x",{"order":"NV3"}])", 1},
        {"a body of the wrong shape",
         "[" + Notice("NV1") + R"(,{"order":"NV4","path":"/notify/fsk","body":{"order":"NV4","fen":[1]}}])",
         1},
        {"no list", R"({"order":"NV1"})", 0},
        {"random bytes", std::string("\x8b\x00\xff{\"", 5), 0},
    };
    int aside = 0;
    for (const auto& [what, text, kept] : cases) {
        SCOPED_TRACE(what);
        Write(text);
        PayNotices notices(folder.Path());
        EXPECT_NO_THROW(notices.SetServer("", ""));
        EXPECT_EQ(notices.Kept(), kept);
        ++aside;
        std::filesystem::path damaged = File();
        damaged += ".damaged" + std::to_string(aside);
        EXPECT_EQ(Files::Read(damaged), text) << "kept as it was, beside the file";
        EXPECT_EQ(notices.Kept(), kept) << "the file now holds them";
    }
    Write(whole);
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 2);
    std::filesystem::path next = File();
    next += ".damaged" + std::to_string(aside + 1);
    EXPECT_FALSE(Files::Exists(next)) << "a sound file stays";
}

TEST_F(PayNoticesTest, AnEntryOfTheWrongShapeDoesNotStopTheStart) {
    Write("[" + Notice("NV1") + R"(,{"order":"NV2","path":7}])");
    PayNotices notices(folder.Path());
    EXPECT_NO_THROW(notices.SetServer("http://127.0.0.1:9", "key"));
    EXPECT_EQ(notices.Kept(), 1);
}

// A kill after the sheet answered can leave its notice beside the list, in a file of its own: the next start
// takes it in, and sets aside one that a crash cut short.
TEST_F(PayNoticesTest, ANoticeLeftBesideTheListJoinsIt) {
    Write("[" + Notice("NV1") + "]");
    const auto beside = [&](int n) {
        std::filesystem::path path = File();
        return path += ".pending" + std::to_string(n);
    };
    ASSERT_TRUE(Files::WriteAtomic(beside(1), Notice("NV2")));
    ASSERT_TRUE(Files::WriteAtomic(beside(2), Notice("NV1")));
    ASSERT_TRUE(Files::WriteAtomic(beside(3), Notice("NV3").substr(0, 40)));
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 2);
    EXPECT_FALSE(Files::Exists(beside(1)));
    EXPECT_FALSE(Files::Exists(beside(2)));
    std::filesystem::path aside = beside(3);
    EXPECT_EQ(Files::Read(aside += ".damaged1"), Notice("NV3").substr(0, 40));
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 2) << "the list holds them now";
}

// A folder where the list goes was never a list: it is set aside, and the notices that wait beside it join a
// new list, so that none is posted again at every start.
TEST_F(PayNoticesTest, AFolderInThePlaceOfTheListIsSetAside) {
    std::filesystem::create_directory(File());
    std::filesystem::path beside = File();
    beside += ".pending1";
    ASSERT_TRUE(Files::WriteAtomic(beside, Notice("NV1")));
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 1);
    EXPECT_FALSE(Files::Exists(beside)) << "it joined the list";
    std::filesystem::path aside = File();
    EXPECT_TRUE(std::filesystem::is_directory(aside += ".damaged1"));
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

// A list that cannot be read now is neither set aside nor written over, and a payment that cannot be kept
// says why, so that the sheet does not take it.
TEST_F(PayNoticesTest, AListThatCannotBeOpenedNowStaysAsItIs) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    const std::string sound = "[" + Notice("NV1") + "]";
    Write(sound);
    const PayRequest request{
        .fen = 600, .player = "100001", .order = "NV2", .notifyUrl = "", .product = "jewel_6_ol"};
    std::optional<std::string> notKept;
    {
        NoDescriptorsLeft exhausted;
        PayNotices notices(folder.Path());
        notices.Kept();
        notKept = notices.Send(request, true, 5);
    }
    EXPECT_THAT(notKept, testing::Optional(testing::HasSubstr("Too many open files")));
    EXPECT_EQ(Files::Read(File()), sound);
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path(), File()) << "nothing set aside, nothing left beside";
}

// A paid notice that the server refuses for good is given back, and only then forgotten: while the store's
// statement cannot note the refund (a folder in its place, a full disk), the notice stays kept, and a later
// start gives it back, once.
TEST_F(PayNoticesTest, ARefusedPaymentIsForgottenOnlyOnceItsRefundIsNoted) {
    const TemporaryFolder served;
    const Server server{ServerOptions{.database = served.Path() / "server.sqlite"}};
    Write("[" + Notice("NV1") + "]");
    const std::filesystem::path statement = folder.Path() / "statement.jsonl";
    std::filesystem::create_directory(statement);
    const auto sendAgain = [&] {
        PayNotices notices(folder.Path(), statement);
        notices.SetServer(server.Address(), "not the channel's key");  // refused: not signed with its key
        for (int frame = 0; frame < 200 && notices.Kept() == 1; ++frame) {
            RunFrames(1);
            Http::WaitForAll();
        }
        RunFrames(2);
        DiskWriter::WaitForAll();
    };
    sendAgain();
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 1) << "its refund could not be noted";
    std::filesystem::remove(statement);
    sendAgain();
    EXPECT_EQ(PayNotices(folder.Path()).Kept(), 0);
    sendAgain();
    const std::vector<std::string> lines = Split(Files::Read(statement).value_or(""), '\n');
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("refunded") != std::string::npos; }),
              1)
        << Files::Read(statement).value_or("");
}

// A pack sold once is paid on the server's word: its notice, which could not be kept (the phone's folder is
// not one) and got no answer (the server took the connection and never read it), takes nothing, and the sheet
// says that the payment failed; the store's statement holds no charge of it. A product sold to anyone, in the
// same place, is charged, its outcome not known yet.
TEST_F(PayNoticesTest, APackSoldOnceThatCouldNotBeKeptAndGotNoAnswerTakesNothing) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string server = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "not a folder", "")) << "where the list would go";
    const std::filesystem::path statement = folder.Path() / "statement.jsonl";
    const auto limit = std::exchange(g_noticeTimeLimit, std::chrono::milliseconds(300));
    for (const bool soldOnce : {true, false}) {
        SCOPED_TRACE(soldOnce ? "sold once" : "sold to anyone");
        const std::string order = soldOnce ? "NV1" : "NV2";
        PayNotices notices(folder.Path() / "not a folder", statement);
        notices.SetServer(server, "key");
        std::optional<PayNotices::Fate> fate;
        const std::optional<std::string> notKept = notices.Send(
            {.fen = 600,
             .player = "100001",
             .order = order,
             .notifyUrl = server + "/notify/fsk",
             .product = "p"},
            true, 0, [&](PayNotices::Fate told) { fate = told; }, soldOnce);
        ASSERT_TRUE(notKept);
        for (int frame = 0; frame < 400 && !fate; ++frame) {
            RunFrames(1);
            Http::WaitForAll();
        }
        EXPECT_EQ(fate, soldOnce ? PayNotices::Fate::Refused : PayNotices::Fate::NoAnswer);
        EXPECT_EQ(Files::Read(statement).value_or("").find(order) != std::string::npos, !soldOnce)
            << Files::Read(statement).value_or("");
    }
    g_noticeTimeLimit = limit;
    ::close(listening);
}

}  // namespace
}  // namespace nv::standin
