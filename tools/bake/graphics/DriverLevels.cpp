/*
 * Runs graphics work for the bake on one thread that owns an offscreen OpenGL ES 3.0 context. A
 * caller's work goes into a queue under a mutex; the thread takes it out in order and runs it,
 * while the caller blocks on a future until it has finished or thrown. The thread starts at the
 * first call of either public function and is joined at static destruction. If no context could be
 * made, the public functions say so and queue nothing.
 */
#include "bake/graphics/DriverLevels.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include <SDL.h>

#include "engine/render/gl/GpuTextures.h"

namespace nv::bake {
namespace {

using Levels = std::vector<std::vector<std::uint8_t>>;

// An offscreen context on a thread of its own, which does all the bake's drawing: the workers hand it their
// pictures and wait. It closes the context and the display as the bake ends.
class Driver {
public:
    // Waits until Serve has set m_open, whether to true or false, so that IsOpen may read the
    // optional without a check.
    Driver() : m_thread([this](std::stop_token stop) { Serve(stop); }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_open.has_value(); });
    }

    bool IsOpen() {
        const std::scoped_lock lock(m_mutex);
        return *m_open;
    }

    Levels Make(glm::ivec2 size, std::span<const std::uint8_t> full) {
        Levels levels;
        Run([&] { levels = GpuTextures::SmallerLevelsOf(size, full); });
        return levels;
    }

    // Throws what the work threw.
    void Run(std::function<void()> work) {
        // The packaged task catches what the work throws, and get() rethrows it here on the
        // caller's thread. Since Run waits, the work may capture the caller's locals by reference.
        // Work must not call Run itself: the thread would wait for a task that only it can run.
        std::packaged_task<void()> task(std::move(work));
        std::future<void> done = task.get_future();
        {
            const std::scoped_lock lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_changed.notify_all();
        done.get();
    }

private:
    void Serve(std::stop_token stop) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;
        if (video) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            window = SDL_CreateWindow("bake", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (window) context = SDL_GL_CreateContext(window);
        }
        {
            const std::scoped_lock lock(m_mutex);
            m_open = context != nullptr;
        }
        m_changed.notify_all();
        while (context) {
            std::unique_lock lock(m_mutex);
            // After a stop request this still returns true while tasks are queued, so they are
            // finished before the loop ends.
            if (!m_changed.wait(lock, stop, [&] { return !m_tasks.empty(); })) break;
            std::packaged_task<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            // The work runs unlocked, so that other threads can queue theirs meanwhile.
            lock.unlock();
            task();
        }
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_TLSCleanup();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<bool> m_open;
    std::deque<std::packaged_task<void()>> m_tasks;
    std::jthread m_thread;  // last, so that it stops before the rest goes
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

}  // namespace

PixelFile::LevelMaker DriverLevels() {
    if (!TheDriver().IsOpen()) return {};
    return [](glm::ivec2 size, std::span<const std::uint8_t> full) { return TheDriver().Make(size, full); };
}

bool OnTheDriver(std::function<void()> work) {
    if (!TheDriver().IsOpen()) return false;
    TheDriver().Run(std::move(work));
    return true;
}

}  // namespace nv::bake
