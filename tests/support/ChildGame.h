#pragma once

// The real game, started by a test as a child of its own: in the folder's "data", at 540 x 960, with its
// output in the folder's "output", and still running when this returns.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace nv {

struct ChildGame {
    std::string server;              // the game's --server
    std::vector<std::string> given;  // "NAME=value", in place of this process's own
    std::vector<std::string> left;   // names of this process's variables that the game goes without
    // SIGINT and SIGTERM as nothing has taken them, as a player's terminal starts it.
    bool signalsAsATerminalGives = false;
};

// All that the child does between its fork and the game is system calls: the test's other threads may hold a
// lock. Where no child could be made, the test fails and this returns -1, which no caller may signal or wait
// for: to kill() it names every process that the test may signal.
inline pid_t StartTheChildGame(const TemporaryFolder& folder, const ChildGame& child) {
    const std::string game = (Files::ProgramDirectory() / "nuvifin").string();
    const std::string data = (folder.Path() / "data").string();
    std::vector<std::string> names = child.left;
    for (const std::string& variable : child.given) names.push_back(variable.substr(0, variable.find('=')));
    std::vector<std::string> variables = child.given;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (std::ranges::find(names, text.substr(0, text.find('='))) == names.end())
            variables.emplace_back(text);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::vector<const char*> arguments{game.c_str(), "--data-dir", data.c_str(),         "--size",
                                             "540x960",    "--server",   child.server.c_str(), nullptr};
    const int output =
        open((folder.Path() / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(output, 0);
    const pid_t id = fork();
    if (id == 0) {
        if (child.signalsAsATerminalGives) {
            sigset_t signals;
            sigemptyset(&signals);
            sigaddset(&signals, SIGINT);
            sigaddset(&signals, SIGTERM);
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            if (sigprocmask(SIG_UNBLOCK, &signals, nullptr) != 0) _exit(125);
        }
        if (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) _exit(125);
        execve(game.c_str(), const_cast<char* const*>(arguments.data()), environment.data());
        _exit(127);
    }
    if (id < 0) ADD_FAILURE() << "the game could not be started: " << std::strerror(errno);
    close(output);
    return id;
}

}  // namespace nv
