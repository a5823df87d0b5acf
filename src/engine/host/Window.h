#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace nv {

// The game's window and its OpenGL ES 3 context. An offscreen one needs no display.
// There is at most one at a time; nothing else in the engine needs one to exist.
class Window {
public:
    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        bool offscreen = false;
        bool asInPlay = false;  // an offscreen one does without the smooth edges of a screenshot
    };

    // Starts SDL's video and opens the window. Throws with the cause when there is no display or no OpenGL ES
    // 3, or when the display stops answering as the window opens (a few seconds are given: SIGINT and SIGTERM
    // end the process meanwhile).
    explicit Window(const Options& options);

    // Where the user names no video driver (SDL_VIDEODRIVER), a window that is not offscreen opens on the
    // desktop's display or not at all: left to itself SDL falls back to drawing nowhere where no display
    // answers, and the game would play on unseen, holding the player's folder. Wayland is tried only where
    // the session names its display where it can be reached (an absolute WAYLAND_DISPLAY, or one under
    // XDG_RUNTIME_DIR), since SDL's look for one elsewhere prints complaints of its own.
    // Before anything else asks about the display.
    static void KeepToTheDesktop();
    // Starts SDL's video on the desktop's display, trying a failed open again for a short while: an X server
    // refuses a connection now and then by itself. False at once where the desktop names no display, and
    // once a display has not answered for that long (a later call of the same run then tries once), or has
    // taken the connection and said nothing for a few seconds (a later call then does not try). SIGINT and
    // SIGTERM end the process meanwhile, as they would have with nothing to take them.
    static bool StartVideo();
    ~Window();
    Window(const Window&) = delete;

    // Draws the scene as it stands, through all cameras, and shows it. Runs no game code.
    void DrawFrame();
    // Draws the scene as it stands and gives its pixels.
    Image Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }
    // Whether pictures asked for ahead are still going up, on a thread of their own (only in a window that is
    // played in).
    bool IsLoadingPictures() const;
    // The ways of drawing that frames drew with since the last call, and that had not been readied before
    // the frame that drew them: each once, as a line of content/shaders/draws.txt (docs/rendering.md).
    std::vector<std::string> TakeDrawsNotReady();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

struct ReadyingOptions {
    std::filesystem::path assets;
    std::string video;  // the video driver of the window that readies them, or none for the first that works
    bool multisampledScreen = false;
    int part = 0;  // which of `parts` shares of the list's programs, about as long
    int parts = 1;
    std::FILE* out = stdout;
};

// The readying program: draws each way of drawing of its share of content/shaders/draws.txt once, in a
// hidden context of its own, so that the driver keeps them in its shader cache for the window that started
// it, and writes each as a line of that list once it is drawn (docs/rendering.md). Throws with the cause when
// it cannot draw.
int ReadyWaysOfDrawing(const ReadyingOptions& options);

}  // namespace nv
