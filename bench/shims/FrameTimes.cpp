// The times of a real window's frames, for bench/window-start, loaded ahead of the game's libraries
// (LD_PRELOAD): each swap of the window's pictures appends a line to the file that NUVIFIN_FRAME_TIMES names,
// the wall clock in milliseconds since 1970. Nothing else changes: the swap itself is the library's.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace {

std::FILE* Times() {
    static std::FILE* file = [] {
        const char* name = std::getenv("NUVIFIN_FRAME_TIMES");
        return name && *name ? std::fopen(name, "a") : nullptr;
    }();
    return file;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (std::FILE* file = Times()) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(file, "%.1f\n", double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6);
        std::fflush(file);
    }
}
