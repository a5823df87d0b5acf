#include "engine/host/Window.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/host/ReadierProcess.h"
#include "engine/host/ShaderCache.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuDevice.h"

namespace nv {
namespace {

constexpr int kDepthBits = 24;
constexpr int kChannelBits = 8;
// The readying programs: enough to have every way of drawing ready behind the start's loading screen, and
// few enough to leave the frames a share of the cores (docs/speed.md, "Readying programs and cores").
constexpr int kMostReadiers = 4;
constexpr const char* kReadyingProgram = "nuvifin-ready";
// The most tasks that one readying program runs (its driver draws on the thread that asks, and writes its
// cache on up to four more), and those that the game starts after its window (the server's, the disk
// writer's, the sound's), with room to spare.
constexpr long kTasksOfAReadier = 5;
constexpr long kTasksOfTheGameToCome = 48;

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// How long a display that refuses a window is asked again, and how far apart. An X server refuses now and
// then a connection made right after another one closed (SDL opens and closes one as it looks for a display),
// at any load, and not when they are tens of milliseconds apart.
constexpr std::chrono::milliseconds kPatienceForADisplay{1500};
constexpr std::chrono::milliseconds kBetweenOpens{25};
// How long one open may take before the display counts as one that does not answer: one that takes the
// connection and says nothing would hold the game for good. An X server answers in milliseconds, also with
// every core busy.
constexpr std::chrono::seconds kLongestOpen{5};
// How often the start looks whether the open has ended while it waits for a signal to end the game.
constexpr std::chrono::milliseconds kLookEvery{5};

// Why the display's last open failed, on one line.
std::string& WhyNoDisplay() {
    static std::string reason;
    return reason;
}

// A Wayland display that can be reached: an absolute path, or a name under the session's runtime folder.
bool WaylandReachable() {
    const char* wayland = Environment("WAYLAND_DISPLAY");
    return wayland && (wayland[0] == '/' || Environment("XDG_RUNTIME_DIR"));
}

// SDL's reason on one line.
std::string SdlReason() {
    std::string reason = SDL_GetError();
    std::ranges::replace_if(reason, [](unsigned char c) { return std::iscntrl(c); }, ' ');
    while (!reason.empty() && reason.back() == ' ') reason.pop_back();
    return reason.empty() ? "no reason given" : reason;
}

// One open of the display, on a thread of its own, which the start can give up on: the thread of one that
// never answers is left where it waits, and SDL is not asked again in this run (it would be asked from two
// threads at once). It touches nothing but SDL and this record, which it shares, so the process can end
// while it waits: nothing that it uses is destroyed at the exit.
struct Opening {
    std::atomic<bool> done = false;
    bool opened = false;
    std::string reason;  // why it failed, read once it is done
};

// The signals that end the game. SDL is not let take them (the desktop's frames do, once they run): while an
// open waits, the start takes them itself.
sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// Ends the process as the signal would have, had nothing taken it: the start has nothing to save yet.
[[noreturn]] void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    const sigset_t signals = EndingSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    raise(signal);
    _exit(128 + signal);
}

// Waits up to `longest` for an open to be done, ending the game at once at SIGINT or SIGTERM. True once it
// is.
bool AwaitOpening(const std::atomic<bool>& done, std::chrono::milliseconds longest) {
    const sigset_t signals = EndingSignals();
    const auto until = std::chrono::steady_clock::now() + longest;
    const timespec slice{.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(kLookEvery).count()};
    while (!done) {
        if (std::chrono::steady_clock::now() >= until) return false;
        if (const int signal = sigtimedwait(&signals, nullptr, &slice); signal > 0) EndBy(signal);
    }
    return true;
}

// One try at starting SDL's video; empty where the display took the connection and did not answer.
std::optional<bool> TryToStartVideo() {
    const auto opening = std::make_shared<Opening>();
    try {
        // It keeps the ending signals blocked, as this thread has them now: they are this thread's to take.
        std::thread([opening] {
            opening->opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            if (!opening->opened) opening->reason = SdlReason();
            // The thread is not one of the library's own, so nothing else lets go of what the library keeps
            // for it (its error text) when it ends.
            SDL_TLSCleanup();
            opening->done = true;
        }).detach();
    } catch (const std::system_error& error) {
        // Without a thread the open is not bounded, but the window opens where a display answers, and the
        // signals end the game as they would with nothing to take them.
        Threads::DoWithout("the display's opening", error, "opens the display on the start's own thread");
        const sigset_t signals = EndingSignals();
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        opening->opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        if (!opening->opened) opening->reason = SdlReason();
        opening->done = true;
    }
    if (!AwaitOpening(opening->done, kLongestOpen)) {
        WhyNoDisplay() =
            fmt::format("it took the connection and said nothing for {} s", kLongestOpen.count());
        return std::nullopt;
    }
    if (!opening->opened) WhyNoDisplay() = opening->reason;
    return opening->opened;
}

// The display that a window would have opened on, as the environment names it, and SDL's reason, for the one
// line that says there is none.
[[noreturn]] void FailForWantOfADisplay() {
    const char* x = Environment("DISPLAY");
    const char* wayland = Environment("WAYLAND_DISPLAY");
    if (!x && !wayland)
        throw std::runtime_error("cannot open a window: there is no display here (DISPLAY is not set)");
    std::string named;
    if (x) named = fmt::format("DISPLAY={}", x);
    if (wayland) named += fmt::format("{}WAYLAND_DISPLAY={}", x ? " nor at " : "", wayland);
    if (wayland && !WaylandReachable()) named += ", which XDG_RUNTIME_DIR does not lead to";
    throw std::runtime_error(
        fmt::format("cannot open a window: no display answers at {} ({})", named, WhyNoDisplay()));
}

// Whether a thread of this run is held by a display that stopped answering as the window opened: SDL is then
// not asked anything more, not even to let go of the display, which that thread holds.
bool isDisplayHeld = false;

struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (offscreen ? SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 : Window::StartVideo()) return;
        if (!offscreen && !Environment("SDL_VIDEODRIVER")) FailForWantOfADisplay();
        if (offscreen) Fail("open the display");
        throw std::runtime_error(fmt::format("cannot open the display: {}", WhyNoDisplay()));
    }
    ~Video() {
        if (!isDisplayHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The readying program's hidden window has the game's, so that its screen is drawn into as the game's is.
SDL_Window* OpenWindow(const Window::Options& options, Uint32 flags = 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kChannelBits);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | flags);
    if (!window) Fail("open a window");
    return window;
}

// The driver makes its shader cache as its first context starts, and writes to it as it compiles.
SDL_GLContext CreateContext(SDL_Window* window, ShaderCache& cache) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("start OpenGL ES 3");
    cache.OnceTheDriverHasStarted();
    return context;
}

// A hidden window of its own and a context that shares the window's objects, for uploading pictures on a
// thread of their own. None when the driver refuses one: the pictures then go up in the frames.
struct LoaderContext {
    explicit LoaderContext(SDL_Window* shown, SDL_GLContext shownContext)
        : window(SDL_CreateWindow("loader", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
        if (!window) return;
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        context = SDL_GL_CreateContext(window);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        SDL_GL_MakeCurrent(shown, shownContext);
    }
    ~LoaderContext() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
    LoaderContext(const LoaderContext&) = delete;
    LoaderContext& operator=(const LoaderContext&) = delete;

    GpuTextures::LoaderContext MakeCurrent() {
        if (!context) return {};
        return [this](bool current) {
            SDL_GL_MakeCurrent(window, current ? context : nullptr);
            // The loader's thread is not one of the library's own, so nothing else lets go of what the
            // library keeps for it (its current context and error text) when it ends.
            if (!current) SDL_TLSCleanup();
        };
    }

    SDL_Window* window;
    SDL_GLContext context = nullptr;
};

// The window, its context and the picture loader's, in the order of making.
struct Shown {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<LoaderContext> loader;
};

// Makes them on the calling thread, with the window's context current on it.
void MakeShown(Shown& shown, const Window::Options& options, bool withLoader) {
    shown.window.reset(OpenWindow(options));
    shown.context.reset(SDL_GL_CreateContext(shown.window.get()));
    if (!shown.context) Fail("start OpenGL ES 3");
    if (withLoader) shown.loader = std::make_unique<LoaderContext>(shown.window.get(), shown.context.get());
}

// The window's making on a thread of its own, which the start can give up on as it does the display's open.
// Once it is done the start's thread takes what it made, or rethrows why it failed.
struct Showing {
    std::atomic<bool> done = false;
    Shown shown;
    std::exception_ptr failed;
};

// The display, as the window's line names it.
std::string DisplayInUse() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name == "x11" && Environment("DISPLAY")) return fmt::format("at DISPLAY={}", Environment("DISPLAY"));
    if (name == "wayland" && Environment("WAYLAND_DISPLAY"))
        return fmt::format("at WAYLAND_DISPLAY={}", Environment("WAYLAND_DISPLAY"));
    return fmt::format("of the {} driver", name.empty() ? "unnamed" : name);
}

// A display that has answered the open can stop answering as the window, or its context, is made: on a
// desktop's display they are made on a thread of their own, given up after as long as an open may take, with
// the one line; SIGINT and SIGTERM end the game meanwhile. The hung thread is left, holding the display, and
// SDL is not asked again. Offscreen, with no display to wait for, they are made on the start's thread.
Shown OpenShown(const Window::Options& options, bool withLoader, ShaderCache& cache) {
    const auto started = [&](Shown shown) {
        cache.OnceTheDriverHasStarted();
        return shown;
    };
    if (options.offscreen) {
        Shown shown;
        MakeShown(shown, options, withLoader);
        return started(std::move(shown));
    }
    const std::string display = DisplayInUse();
    // Blocked on this thread, and so on the making's, while the window is made: the wait takes them.
    const sigset_t signals = EndingSignals();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    const auto showing = std::make_shared<Showing>();
    try {
        std::thread([showing, options, withLoader] {
            try {
                MakeShown(showing->shown, options, withLoader);
                // Current on the start's thread from now on.
                SDL_GL_MakeCurrent(showing->shown.window.get(), nullptr);
            } catch (...) {
                showing->failed = std::current_exception();
                // What was made is let go of here, last first, before the start's thread goes on.
                showing->shown.loader.reset();
                showing->shown.context.reset();
                showing->shown.window.reset();
            }
            // The thread is not one of the library's own: nothing else lets go of what it keeps for it.
            SDL_TLSCleanup();
            showing->done = true;
        }).detach();
    } catch (const std::system_error& error) {
        Threads::DoWithout("the window's opening", error, "opens the window on the start's own thread");
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        Shown shown;
        MakeShown(shown, options, withLoader);
        return started(std::move(shown));
    }
    if (!AwaitOpening(showing->done, kLongestOpen)) {
        isDisplayHeld = true;
        throw std::runtime_error(fmt::format(
            "cannot open a window: the display {} stopped answering as the window opened (it said "
            "nothing for {} s)",
            display, kLongestOpen.count()));
    }
    // A signal that came as the making ended, before it was let through.
    const timespec now{};
    if (const int signal = sigtimedwait(&signals, nullptr, &now); signal > 0) EndBy(signal);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (showing->failed) std::rethrow_exception(showing->failed);
    Shown shown = std::move(showing->shown);
    if (SDL_GL_MakeCurrent(shown.window.get(), shown.context.get()) != 0) Fail("start OpenGL ES 3");
    return started(std::move(shown));
}

// As many as the cores that this program may run on leave room for: the frames and the start's loading keep
// one.
int ReadiersForTheCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(count - 1, 0, kMostReadiers);
}

int ReadiersToStart(const ShaderCache& cache) {
    if (cache.state != ShaderCache::State::Usable) return 0;
    int readiers = ReadiersForTheCores();
    if (readiers == 0) return 0;
    if (const std::optional<long> left = Threads::TasksLeftToTheUser()) {
        const long room = (*left - kTasksOfTheGameToCome) / kTasksOfAReadier;
        if (room < readiers) {
            readiers = int(std::max(room, 0L));
            Log::Info("the user's limit of tasks leaves room for {} readying programs", readiers);
        }
    }
    return readiers;
}

// The driver as it names itself, for the stamp of its cache.
std::string DriverName() {
    std::string name;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(part));
        name += fmt::format("{}{}", name.empty() ? "" : " | ", text ? text : "?");
    }
    return name;
}

// The readying programs beside this one, each with its share, on the same display and with the same
// pictures. The driver's shader cache is found as this program finds it, through the environment. None
// where they cannot help, nor where the cache's stamp says that it holds every way already: `stamp` is then
// left empty, and otherwise is the stamp to note once every way is ready.
GpuDevice::StartReadier ReadiersBeside(const ShaderCache& cache, std::string* stamp) {
    const int readiers = ReadiersToStart(cache);
    if (readiers == 0) return {};
    const char* video = SDL_GetCurrentVideoDriver();
    return [video = std::string(video ? video : ""), readiers, cache, stamp](
               std::vector<GpuState> list, bool multisampledScreen) -> std::unique_ptr<GpuReadier> {
        *stamp = ShaderCache::Stamp(DriverName(), multisampledScreen);
        if (cache.HoldsEveryWay(*stamp)) {
            Log::Info("the driver's shader cache holds every way of drawing: no readying program starts");
            stamp->clear();
            return nullptr;
        }
        std::vector<std::vector<std::string>> commands;
        for (int part = 0; part < readiers; ++part) {
            std::vector<std::string>& command = commands.emplace_back(std::vector<std::string>{
                (Files::ProgramDirectory() / kReadyingProgram).string(), "--assets", Assets::Root().string(),
                "--part", std::to_string(part), "--parts", std::to_string(readiers)});
            if (!video.empty()) command.insert(command.end(), {"--video", video});
            if (multisampledScreen) command.emplace_back("--multisampled");
        }
        return std::unique_ptr<GpuReadier>(ReadierProcess::Start(commands, list));
    };
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

// In the order of making; each needs those above it until it is gone.
struct Window::State {
    explicit State(const Options& options)
        : cache(ShaderCache::CheckBeforeTheDriver()),
          video(options.offscreen),
          // The loader only where it is played in: a screenshot draws each picture as the frame that first
          // shows it reads it.
          shown(OpenShown(options, IsPlayedIn(options), cache)),
          // Smooth edges are too slow in software for play, but not for a screenshot.
          device({options.width, options.height}, !IsPlayedIn(options) || !IsSoftwareRenderer(),
                 shown.loader ? shown.loader->MakeCurrent() : GpuTextures::LoaderContext(),
                 IsPlayedIn(options) ? ReadiersBeside(cache, &stamp) : GpuDevice::StartReadier()) {}

    static bool IsPlayedIn(const Options& options) { return !options.offscreen || options.asInPlay; }

    void Draw() {
        device.DrawFrame(collector.Collect());
        if (!stamp.empty() && !device.IsPreparing()) {
            cache.NoteEveryWay(stamp);
            stamp.clear();
        }
    }

    ShaderCache cache;
    std::string stamp;  // to note in the cache once every way is ready
    Video video;
    Shown shown;
    GpuDevice device;
    FrameCollector collector;
};

void Window::KeepToTheDesktop() {
    if (Environment("SDL_VIDEODRIVER")) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, WaylandReachable() ? "x11,wayland" : "x11");
}

bool Window::StartVideo() {
    static bool neverAnswered = false;
    static bool isOpenHanging = false;
    if (isOpenHanging || isDisplayHeld) return false;
    KeepToTheDesktop();
    // SDL would turn SIGINT and SIGTERM into a quit event that only a frame reads: through the start's
    // loading (the window, the shaders, the server, the first scene) they would wait for its end. Until the
    // frames take them (Desktop::Run), they end the game at once, with nothing read yet to save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Where the desktop names no display, none can answer: it is not asked.
    if (!Environment("SDL_VIDEODRIVER") && !Environment("DISPLAY") && !WaylandReachable()) {
        WhyNoDisplay() = "DISPLAY is not set";
        return false;
    }
    // Blocked on this thread, and so on the opening's, while the display opens: the waits take them.
    const sigset_t signals = EndingSignals();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    const auto until = std::chrono::steady_clock::now() +
                       (neverAnswered ? decltype(kPatienceForADisplay){} : kPatienceForADisplay);
    std::optional<bool> opened;
    while ((opened = TryToStartVideo()) == false && std::chrono::steady_clock::now() < until) {
        const Opening pause;  // which never ends: a signal ends the game in the pause between opens too
        AwaitOpening(pause.done, kBetweenOpens);
    }
    // A signal that came as the open ended, before it was let through.
    const timespec now{};
    if (const int signal = sigtimedwait(&signals, nullptr, &now); signal > 0) EndBy(signal);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!opened) isOpenHanging = true;
    if (opened != true) neverAnswered = true;
    return opened == true;
}

Window::Window(const Options& options) : m_state(std::make_unique<State>(options)) {
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    if (State::IsPlayedIn(options)) m_state->device.PrepareForPlay();
}

Window::~Window() = default;

void Window::DrawFrame() {
    m_state->Draw();
    SDL_GL_SwapWindow(m_state->shown.window.get());
}

std::vector<std::string> Window::TakeDrawsNotReady() {
    return m_state->device.TakeDrawsNotReady();
}

bool Window::IsLoadingPictures() const {
    return m_state->device.IsLoadingPictures();
}

Image Window::Capture() {
    m_state->Draw();
    return m_state->device.ReadWindow();
}

int ReadyWaysOfDrawing(const ReadyingOptions& options) {
    // As though the user had named the window's driver: a window on one that is not the desktop's (the
    // offscreen one) asked for no display, and neither does this program.
    if (!options.video.empty()) setenv("SDL_VIDEODRIVER", options.video.c_str(), 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // It draws into one pixel: on the thread that asks, with none of the software driver's threads, one for
    // each core, which each program would start for nothing (and a user's limit of tasks would not allow).
    setenv("LP_NUM_THREADS", "0", 1);
    Assets::SetRoot(options.assets);
    const Video video(false);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        OpenWindow({.title = kReadyingProgram, .width = 1, .height = 1}, SDL_WINDOW_HIDDEN),
        SDL_DestroyWindow);
    // The same index as the game's window, which gave it its room as it started its own driver.
    ShaderCache windows;
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(CreateContext(window.get(), windows),
                                                                         SDL_GL_DeleteContext);
    UseContextState();
    GpuStage stage(options.multisampledScreen);
    for (const GpuState& state :
         ReadierProcess::ShareOf(GpuState::ListOfTheGame(), options.part, options.parts)) {
        try {
            // A program of its own for each way. The driver keys what it keeps in its cache by the program as
            // it stands, and its first compile of a program changes the program: a second way drawn with the
            // same one would be kept under a key that the window, which finds the first in the cache and
            // compiles nothing, never asks for.
            const Shader& shader = Shader::Get(state.shader);
            const GpuProgram program(shader, state.variant);
            stage.Draw(state, program, shader, true);
        } catch (const std::exception&) {
            // A program that does not compile: the game's frame that draws with it says why.
            continue;
        }
        fmt::print(options.out, "{}\n", state.ToText());
        std::fflush(options.out);
    }
    return 0;
}

}  // namespace nv

#if __has_feature(address_sanitizer)
// The graphics driver keeps its tables in globals. Unloading it would make them look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
