/*
 * Prints log lines to stderr and passes them to the registered listeners, with one shared State
 * behind a single mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace nv::Log {
namespace {

struct State {
    // Recursive because listeners run with it held and may themselves log or change the listeners.
    std::recursive_mutex mutex;
    std::map<int, Listener> listeners;
    int lastId = 0;
    Level printLevel = Level::Info;
};

// Never destroyed, so that static destructors may still log.
State& TheState() {
    static State* state = new State;
    return *state;
}

}  // namespace

void Write(Level level, const std::string& message) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (level >= state.printLevel) {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], message.c_str());
    }
    // Iterates over a copy, so a listener may add or remove listeners meanwhile; one removed
    // midway still gets this line.
    for (const auto& [id, listener] : std::map(state.listeners)) listener(level, message);
}

void SetPrintLevel(Level level) {
    const std::lock_guard lock(TheState().mutex);
    TheState().printLevel = level;
}

int AddListener(Listener listener) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // Ids start at 1 and are not reused after removal.
    state.listeners[++state.lastId] = std::move(listener);
    return state.lastId;
}

void RemoveListener(int id) {
    const std::lock_guard lock(TheState().mutex);
    TheState().listeners.erase(id);
}

}  // namespace nv::Log
