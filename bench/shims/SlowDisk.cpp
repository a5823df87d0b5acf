// A slow disk for the benchmarks, loaded ahead of the C library (LD_PRELOAD): every flush and every rename
// of a file in the folder that NUVIFIN_SLOW_DISK names takes NUVIFIN_SLOW_DISK_MS (100 by default) more, as a
// phone's flash storage often does. Nothing else changes: the call itself is the library's.

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

long DelayMilliseconds() {
    const char* text = std::getenv("NUVIFIN_SLOW_DISK_MS");
    return text && *text ? std::strtol(text, nullptr, 10) : 100;
}

// Whether an absolute path lies in the slow folder.
bool IsSlow(const char* path) {
    const char* folder = std::getenv("NUVIFIN_SLOW_DISK");
    if (!folder || !*folder || !path) return false;
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

bool IsSlowPath(int folder, const char* path) {
    if (!path) return false;
    if (path[0] == '/') return IsSlow(path);
    char base[PATH_MAX];
    if (folder == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) return false;
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(folder);
        const ssize_t size = readlink(link.c_str(), base, sizeof base - 1);
        if (size < 0) return false;
        base[size] = '\0';
    }
    return IsSlow((std::string(base) + '/' + path).c_str());
}

bool IsSlowDescriptor(int descriptor) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t size = readlink(link.c_str(), path, sizeof path - 1);
    if (size < 0) return false;
    path[size] = '\0';
    return IsSlow(path);
}

void Wait() {
    const int saved = errno;
    const long milliseconds = DelayMilliseconds();
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) continue;
    errno = saved;
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// The benchmark looks for this, so that it never reports a slow disk that was not slowed.
long NuvifinSlowDiskMilliseconds() {
    return DelayMilliseconds();
}

int fsync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (IsSlowDescriptor(descriptor)) Wait();
    return next(descriptor);
}

int fdatasync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    if (IsSlowDescriptor(descriptor)) Wait();
    return next(descriptor);
}

int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (IsSlowPath(AT_FDCWD, from) || IsSlowPath(AT_FDCWD, to)) Wait();
    return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    if (IsSlowPath(fromFolder, from) || IsSlowPath(toFolder, to)) Wait();
    return next(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    if (IsSlowPath(fromFolder, from) || IsSlowPath(toFolder, to)) Wait();
    return next(fromFolder, from, toFolder, to, flags);
}

}  // extern "C"
