#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/Mixer.h"

namespace nv {
namespace {

// What the process writes to its standard error while `run` runs.
template <class Run>
std::string StandardError(Run run) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

// A device that cannot be opened is one line of the game's, not pages of the sound system's.
TEST(Mixer, ADeviceThatCannotBeOpenedIsOneLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "nv_no_such_device", 1);
    bool opened = true;
    const std::string said = StandardError([&] { opened = Mixer::Open(); });
    Mixer::Close();
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // The failed device leaves nothing behind: the next open chooses its driver afresh.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(Mixer::Open());
    Mixer::Close();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace nv
