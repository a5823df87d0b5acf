#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuState.h"
#include "engine/render/gl/GpuTextures.h"

namespace nv {

// Draws each way of drawing of a list once, on threads of their own, each in a context that shares the
// window's objects, so that the driver has compiled them all before play draws with them. The ways of one
// program are drawn by one thread, one program after another in the order of the list: the driver's list
// of what it compiled for a program is not made to be added to by two threads at once. Each is drawn with the
// window's own program, into a target of a pixel like the one it stands for, with a small texture of each
// shape it names: what the driver compiles depends on those, not on sizes, places or values.
class GpuPreparer {
public:
    GpuPreparer(std::vector<GpuState> list, GpuPrograms& programs,
                std::vector<GpuTextures::LoaderContext> contexts, bool multisampledScreen);
    // Stops after the way it is drawing.
    ~GpuPreparer();
    GpuPreparer(const GpuPreparer&) = delete;
    GpuPreparer& operator=(const GpuPreparer&) = delete;

    // The ways drawn since the last call.
    std::vector<GpuState> TakeReady();
    // Once a way of the list is drawn, so that a frame that draws with it before has the driver compile it
    // once, not twice at once. False for one that the list does not name.
    bool WaitFor(const GpuState& state);
    bool IsDone();

private:
    void Run(const GpuTextures::LoaderContext& context);

    std::vector<std::vector<GpuState>> m_programsWays;  // the list, by program
    GpuPrograms& m_programs;
    const std::vector<GpuTextures::LoaderContext> m_contexts;
    const bool m_multisampledScreen;
    std::mutex m_mutex;
    std::size_t m_nextProgram = 0;
    int m_running = 0;
    std::condition_variable m_drawn;
    std::vector<GpuState> m_ready;
    std::set<GpuState> m_listed;
    std::set<GpuState> m_done;  // drawn, or whose program did not compile
    std::atomic<bool> m_stopping = false;
    std::vector<std::thread> m_threads;  // last, so that they start once all above are made
};

}  // namespace nv
