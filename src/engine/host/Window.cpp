#include "engine/host/Window.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/FrameCollector.h"
#include "engine/render/gl/GpuDevice.h"

namespace nv {
namespace {

constexpr int kDepthBits = 24;
constexpr int kChannelBits = 8;
// Threads that ready the driver's ways of drawing as the window opens: enough to have them all ready
// behind the start's loading screen, and few enough to leave the frames a share of a phone's cores.
constexpr int kPreparers = 3;

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open the display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kChannelBits);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL);
    if (!window) Fail("open a window");
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("start OpenGL ES 3");
    return context;
}

// A hidden window of its own and a context that shares the window's objects, for uploading pictures or
// readying the driver's ways of drawing on a thread of their own. None when the driver refuses one: the
// pictures then go up in the frames, and the ways of drawing are compiled by the frames that first draw them.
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

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

// In the order of making; each needs those above it until it is gone.
struct Window::State {
    explicit State(const Options& options)
        : video(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(CreateContext(window.get()), SDL_GL_DeleteContext),
          // Only where it is played in: a screenshot draws each picture as the frame that first shows it
          // reads it.
          loader(IsPlayedIn(options) ? std::make_unique<LoaderContext>(window.get(), context.get())
                                     : nullptr),
          preparers(IsPlayedIn(options) ? MakePreparers(window.get(), context.get())
                                        : std::vector<std::unique_ptr<LoaderContext>>()),
          // Smooth edges are too slow in software for play, but not for a screenshot.
          device({options.width, options.height}, !IsPlayedIn(options) || !IsSoftwareRenderer(),
                 loader ? loader->MakeCurrent() : GpuTextures::LoaderContext(), CurrentMakers(preparers),
                 [this] { preparers.clear(); }) {}

    static bool IsPlayedIn(const Options& options) { return !options.offscreen || options.asInPlay; }

    static std::vector<std::unique_ptr<LoaderContext>> MakePreparers(SDL_Window* shown,
                                                                     SDL_GLContext shownContext) {
        std::vector<std::unique_ptr<LoaderContext>> contexts;
        for (int i = 0; i < kPreparers; ++i) {
            auto context = std::make_unique<LoaderContext>(shown, shownContext);
            if (context->context) contexts.push_back(std::move(context));
        }
        return contexts;
    }

    static std::vector<GpuTextures::LoaderContext> CurrentMakers(
        const std::vector<std::unique_ptr<LoaderContext>>& contexts) {
        std::vector<GpuTextures::LoaderContext> makers;
        for (const auto& context : contexts) makers.push_back(context->MakeCurrent());
        return makers;
    }

    void Draw() { device.DrawFrame(collector.Collect()); }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::unique_ptr<LoaderContext> loader;
    std::vector<std::unique_ptr<LoaderContext>> preparers;
    GpuDevice device;
    FrameCollector collector;
};

Window::Window(const Options& options) : m_state(std::make_unique<State>(options)) {
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    if (State::IsPlayedIn(options)) m_state->device.PrepareForPlay();
}

Window::~Window() = default;

void Window::DrawFrame() {
    m_state->Draw();
    SDL_GL_SwapWindow(m_state->window.get());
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

}  // namespace nv

#if __has_feature(address_sanitizer)
// The graphics driver keeps its tables in globals. Unloading it would make them look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
