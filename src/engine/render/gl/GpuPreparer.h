#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuState.h"
#include "engine/render/gl/GpuTextures.h"

namespace nv {

// Draws each way of drawing of a list once, on a thread of its own, in a context that shares the window's
// objects, so that the driver has compiled them all before play draws with them. Each is drawn with the
// window's own program, into a target of a pixel like the one it stands for, with a small texture of each
// shape it names: what the driver compiles depends on those, not on sizes, places or values. While it works,
// `Shader::IsPreparing()` holds.
class GpuPreparer {
public:
    GpuPreparer(std::vector<GpuState> list, GpuPrograms& programs, GpuTextures::LoaderContext context,
                bool multisampledScreen);
    // Stops after the way it is drawing.
    ~GpuPreparer();
    GpuPreparer(const GpuPreparer&) = delete;
    GpuPreparer& operator=(const GpuPreparer&) = delete;

    // The ways drawn since the last call.
    std::vector<GpuState> TakeReady();

private:
    void Run();

    const std::vector<GpuState> m_list;
    GpuPrograms& m_programs;
    const GpuTextures::LoaderContext m_context;
    const bool m_multisampledScreen;
    std::mutex m_mutex;
    std::vector<GpuState> m_ready;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;  // last, so that it starts once all above are made
};

}  // namespace nv
