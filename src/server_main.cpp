// The stand-in server alone, for games that are started with --server URL.

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <netdb.h>
#include <netinet/in.h>

#include "engine/io/Files.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"

namespace {

constexpr int kDefaultPort = 8642;
constexpr int kLastPort = 65535;
constexpr int kUnusableCommandLine = 2;
constexpr int kUnusableConfig = 2;  // as for a command line that cannot be used
constexpr int kNotWhole = 1;        // stopped, but the database file does not hold all by itself
constexpr const char* kFolderName = "nuvifin-server";  // of the default database, in the user's data folder

// Whether the database file alone holds all that the server kept: nothing of the library's is left beside it.
bool IsWholeInItsFile(const std::filesystem::path& file) {
    std::error_code unseen;
    return std::ranges::none_of(std::array{"-wal", "-shm"}, [&](const char* companion) {
        return std::filesystem::exists(file.string() + companion, unseen) || unseen;
    });
}

// The file that holds the database: where a link leads, beside which the library keeps what it writes first.
std::filesystem::path FileOf(const std::filesystem::path& database) {
    std::error_code unseen;
    const std::filesystem::path file = std::filesystem::weakly_canonical(database, unseen);
    return unseen ? database : file;
}

// Before any thread starts, so that they all leave these signals to the main one.
sigset_t HoldBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Whether every address that the host names is the machine's loopback, which only its own programs reach.
bool IsLoopback(const std::string& host) {
    addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
    bool isLoopback = true;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        if (address->ai_family == AF_INET) {
            const auto& ipv4 = reinterpret_cast<const sockaddr_in*>(address->ai_addr)->sin_addr;
            isLoopback = isLoopback && (ntohl(ipv4.s_addr) >> 24) == IN_LOOPBACKNET;
        } else {
            isLoopback =
                isLoopback && address->ai_family == AF_INET6 &&
                IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(address->ai_addr)->sin6_addr);
        }
    }
    freeaddrinfo(found);
    return isLoopback;
}

}  // namespace

int main(int argc, char** argv) {
    using nv::standin::Server;

    // A write past a limit of the size of a file fails, as on a full disk, and is answered as such, rather
    // than end the server with its journal unfolded and nothing said.
    std::signal(SIGXFSZ, SIG_IGN);

    // A database of its own: the game's embedded server keeps its player's in the game's folder, and a
    // server tried where one plays would share that player's ids and records.
    nv::standin::ServerOptions options{
        .database = nv::Files::UserDataDirectory() / kFolderName / Server::kDatabaseName,
        .port = kDefaultPort};
    CLI::App commandLine("Stands in for Nuvifin's servers until it is interrupted.", "nuvifin-server");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--database", options.database, "Where players and saves are kept")
        ->type_name("FILE");
    commandLine.add_option("--server-config,--config", options.config, "What it serves")->type_name("FILE");
    commandLine.add_option("--host", options.host, "The address to listen on");
    commandLine.add_option("--port", options.port, "0 takes any free one")->check(CLI::Range(0, kLastPort));
    commandLine
        .add_option("--behind-proxy", options.unixSocket,
                    "Listens only at this Unix-domain socket, for the proxy in front (scripts/serve-public), "
                    "and takes each peer's place from the proxy's word")
        ->type_name("SOCKET")
        ->excludes("--host", "--port");
    bool sayLargestBody = false;
    commandLine.add_flag(
        "--largest-body", sayLargestBody,
        "Prints the most bytes of a request's body that it takes, on any route, and ends: the "
        "proxy in front takes as many");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "error: " << error.what() << " (see --help)\n";
        return kUnusableCommandLine;
    }
    if (sayLargestBody) {
        std::cout << nv::standin::kMaxBodyBytes << std::endl;
        return 0;
    }
    // What the server keeps (the players, their orders and saves) is its owner's alone, as the game keeps
    // the player's: the files it makes, and the folder of the default, which is made, or narrowed, as the
    // game makes it. One that is named must be there, and is the owner's to keep.
    options.behindProxy = !options.unixSocket.empty();
    const nv::Files::OwnersOnlyMask ownersOnly;
    const std::filesystem::path folder = options.database.parent_path();
    bool isFolderMade = false;
    if (commandLine.count("--database") == 0) {
        isFolderMade = nv::Files::MakeOwnersFolder(folder);
        nv::Files::KeepToTheOwner(folder);
    }
    // A start that fails leaves nothing behind that it made. A port that is taken stops it before it opens
    // the database; one that fails after that, as on a full disk, takes a new database back.
    std::error_code ignored;
    const bool isNew = std::filesystem::symlink_status(options.database, ignored).type() ==
                       std::filesystem::file_type::not_found;
    const auto takeBack = [&] {
        if (isNew) std::filesystem::remove(options.database, ignored);
        if (isFolderMade) std::filesystem::remove(folder, ignored);  // only if it is empty
    };
    try {
        const sigset_t stopSignals = HoldBackStopSignals();
        int signal = 0;
        {
            const Server server(options);
            if (!options.behindProxy && !IsLoopback(options.host))
                std::cerr
                    << "warning: nuvifin-server faces the network alone on " << options.host
                    << ": in public, start it behind its proxy with scripts/serve-public (docs/server.md, "
                       "\"In public\")\n";
            std::cout << "listening on " << server.Address() << std::endl;
            sigwait(&stopSignals, &signal);
        }
        // Once the server has closed its database: the library has then written what it kept beside it into
        // the file itself, and removed it, unless it could not (a full disk, a limit of the size of a file)
        // or another program has the database open.
        const char* const stop = signal == SIGINT ? "SIGINT" : "SIGTERM";
        if (const std::filesystem::path file = FileOf(options.database); !IsWholeInItsFile(file)) {
            std::cout
                << "stopped by " << stop << ", but " << file.string() << "-wal and -shm hold "
                << "what the database does not: keep them beside it, and copy or move the three together"
                << std::endl;
            return kNotWhole;
        }
        std::cout << "stopped by " << stop << std::endl;
    } catch (const nv::standin::ConfigError& error) {
        takeBack();
        std::cerr << "error: " << error.what() << '\n';
        return kUnusableConfig;
    } catch (const std::exception& error) {
        takeBack();
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
