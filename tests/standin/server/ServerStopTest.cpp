// What nuvifin-server says as it stops: "stopped by SIGTERM" only when its database file alone holds all that
// it kept, so that the file may be copied or moved by itself; otherwise, that what the library keeps beside
// it must stay with it.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReport = 46 * 1024;  // bytes of each report sent, within what a body holds

std::string Report(int number) {
    return fmt::format(R"(evt={{"Key":"{}","Value":"{}"}})", number, std::string(kReport, 'r'));
}

// nuvifin-server on its database, under a limit of the size of the files it writes (as of a disk that is
// full), or none; what it said, once stopped with SIGTERM after the reports were sent, and its status.
std::string RunAndStop(const fs::path& database, const fs::path& said, std::optional<rlim_t> limit,
                       int reports, int expectedStatus, int answered = 200,
                       const std::function<void()>& meanwhile = {}) {
    const std::string program = (Files::ProgramDirectory() / "nuvifin-server").string();
    const std::string config = ServerConfig::QuietFile().string();
    const pid_t server = fork();
    if (server == 0) {
        const int out = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        // The server itself takes a write past the limit for a failure, as on a full disk, rather than
        // be ended by it.
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit) {
            const rlimit files{*limit, *limit};
            setrlimit(RLIMIT_FSIZE, &files);
        }
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(), "--config",
              config.c_str(), nullptr);
        _exit(127);
    }
    // None started: -1 would name every process that the test may signal.
    if (server < 0) {
        ADD_FAILURE() << "the server could not be started";
        return "";
    }
    std::string address;
    for (int waited = 0; waited < 200 && address.empty(); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string text = Files::Read(said).value_or("");
        const size_t at = text.find("listening on ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            address = text.substr(at + 13, text.find('\n', at) - at - 13);
    }
    EXPECT_FALSE(address.empty()) << Files::Read(said).value_or("");
    if (!address.empty()) {
        httplib::Client client(address);
        for (int i = 0; i < reports; ++i) {
            const httplib::Result answer = client.Post("/game", Report(i), "text/plain");
            EXPECT_TRUE(answer && answer->status == answered) << i;
            if (answered == 200) EXPECT_TRUE(answer && answer->body == "ok") << i;
        }
        if (meanwhile) meanwhile();
    }
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expectedStatus) << status;
    return Files::Read(said).value_or("");
}

int ReportsIn(const fs::path& database) {
    return Database(database).Run("SELECT count(*) AS n FROM reports").at(0).at("n").get<int>();
}

TEST(ServerStop, SaysStoppedOnlyWhenTheDatabaseFileAloneHoldsAllThatItKept) {
    TemporaryFolder folder;
    const fs::path database = folder.Path() / "server.sqlite";
    const fs::path said = folder.Path() / "said.txt";
    const auto beside = [&](const char* companion) { return fs::path(database.string() + companion); };
    // A stop of a server that could write all: the file alone holds it.
    EXPECT_THAT(RunAndStop(database, said, std::nullopt, 4, 0), testing::EndsWith("\nstopped by SIGTERM\n"));
    EXPECT_FALSE(fs::exists(beside("-wal")));
    EXPECT_FALSE(fs::exists(beside("-shm")));
    EXPECT_EQ(ReportsIn(database), 4);

    // Now the disk has no room for the file to grow: what the server takes goes beside it, and stays there at
    // the stop, which says so.
    const std::string stopped = RunAndStop(database, said, fs::file_size(database), 3, 1);
    EXPECT_THAT(stopped, testing::Not(testing::EndsWith("\nstopped by SIGTERM\n")));
    EXPECT_THAT(stopped, testing::HasSubstr(beside("-wal").string()));
    EXPECT_THAT(stopped, testing::HasSubstr("-shm"));
    EXPECT_EQ(std::ranges::count(stopped.substr(stopped.find("listening on")), '\n'), 2) << stopped;
    ASSERT_TRUE(fs::exists(beside("-wal")));
    // Moved together, the three hold all: the reports of both runs.
    const fs::path moved = folder.Path() / "moved";
    fs::create_directories(moved);
    for (const char* companion : {"", "-wal", "-shm"})
        fs::copy_file(beside(companion), moved / ("server.sqlite" + std::string(companion)));
    EXPECT_EQ(ReportsIn(moved / "server.sqlite"), 7);
}

TEST(ServerStop, AFullDiskFailingEveryWriteSaysSoOnceAMinuteAndCountsTheRestAtTheStop) {
    TemporaryFolder folder;
    const fs::path database = folder.Path() / "server.sqlite";
    const fs::path said = folder.Path() / "said.txt";
    RunAndStop(database, said, std::nullopt, 0, 0);
    // No room for even one report: each is answered 500, and the log has one line of them, not one each.
    const std::string stopped = RunAndStop(database, said, 48 * 1024, 12, 1, 500);
    const std::string failed = "warning: server: /game: ";
    const size_t first = stopped.find(failed);
    ASSERT_NE(first, std::string::npos) << stopped;
    EXPECT_EQ(stopped.find(failed, first + 1), std::string::npos) << stopped;
    EXPECT_THAT(stopped, testing::HasSubstr("server: /game (11 times more before the stop, unsaid)"));
}

// A second server on a database that a running one holds would change it under that one (upgrade it, take its
// ids): it is refused in one line that names the holder, and the running one goes on with all it kept.
TEST(ServerStop, ADatabaseThatAnotherServerHoldsIsRefusedAndLeftToIt) {
    TemporaryFolder folder;
    const fs::path database = folder.Path() / "server.sqlite";
    const fs::path said = folder.Path() / "said.txt";
    const fs::path secondSaid = folder.Path() / "second.txt";
    const std::string stopped = RunAndStop(database, said, std::nullopt, 2, 0, 200, [&] {
        try {
            Server second(ServerOptions{.database = database, .config = ServerConfig::QuietFile()});
            ADD_FAILURE() << "a second server started on a database that another holds";
        } catch (const HeldDatabaseError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(database.string() + " is open in another process, "
                                                                             "nuvifin-server (pid "));
        }
        // nuvifin-server alike: one line, and it ends.
        const std::string program = (Files::ProgramDirectory() / "nuvifin-server").string();
        const int status = std::system(fmt::format("timeout 20 '{}' --port 0 --database '{}' >'{}' 2>&1",
                                                   program, database.string(), secondSaid.string())
                                           .c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        const std::string refused = Files::Read(secondSaid).value_or("");
        EXPECT_THAT(refused, testing::MatchesRegex("error: .* is open in another process, nuvifin-server "
                                                   "\\(pid [0-9]+\\): .*\n"));
    });
    EXPECT_THAT(stopped, testing::EndsWith("\nstopped by SIGTERM\n"));
    EXPECT_EQ(ReportsIn(database), 2);
    // Once it has stopped, the database is anyone's.
    EXPECT_NO_THROW(Server(ServerOptions{.database = database, .config = ServerConfig::QuietFile()}));
}

}  // namespace
}  // namespace nv::standin
