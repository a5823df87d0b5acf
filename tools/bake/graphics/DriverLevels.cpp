#include "bake/graphics/DriverLevels.h"

#include <memory>
#include <mutex>

#include <SDL.h>

#include "engine/render/gl/GpuTextures.h"

namespace nv::bake {
namespace {

// One context for the whole bake, made current on whichever worker needs it, one at a time.
struct Driver {
    Driver() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("bake", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        if (context) SDL_GL_MakeCurrent(window, nullptr);
    }

    std::mutex mutex;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Driver& TheDriver() {
    // Left to the end of the process: the driver's own threads may outlive the bake's static objects.
    static Driver& driver = *new Driver;
    return driver;
}

}  // namespace

PixelFile::LevelMaker DriverLevels() {
    Driver& driver = TheDriver();
    if (!driver.context) return {};
    return [&driver](glm::ivec2 size, std::span<const std::uint8_t> full) {
        const std::scoped_lock lock(driver.mutex);
        SDL_GL_MakeCurrent(driver.window, driver.context);
        std::vector<std::vector<std::uint8_t>> levels = GpuTextures::SmallerLevelsOf(size, full);
        SDL_GL_MakeCurrent(driver.window, nullptr);
        return levels;
    };
}

}  // namespace nv::bake
