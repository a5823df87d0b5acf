/*
 * Groups the listed ways by shader and variant, then has one thread per context take a group at a
 * time and draw its ways. The mutex guards the next group's index, the count of running threads
 * and the ready and done collections. Callers poll TakeReady or block in WaitFor, which the
 * threads wake after each way and when they end.
 */
#include "engine/render/gl/GpuPreparer.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/PixelFile.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuMeshes.h"

namespace nv {
GpuPreparer::GpuPreparer(std::vector<GpuState> list, GpuPrograms& programs,
                         std::vector<GpuTextures::LoaderContext> contexts, bool multisampledScreen)
    : m_programs(programs),
      m_contexts(std::move(contexts)),
      m_multisampledScreen(multisampledScreen),
      m_running(static_cast<int>(m_contexts.size())) {
    std::map<std::pair<std::string, GpuProgram::Variant>, std::size_t> programOf;
    for (GpuState& state : list) {
        m_listed.insert(state);
        const auto [entry, isNew] =
            programOf.try_emplace({state.shader, state.variant}, m_programsWays.size());
        if (isNew) m_programsWays.emplace_back();
        // The last use of state, since the move may empty it: the listing and the key above copy
        // from it. Ways of programs A, B, A become the groups {A, A} and {B}.
        m_programsWays[entry->second].push_back(std::move(state));
    }
    for (const GpuTextures::LoaderContext& context : m_contexts)
        m_threads.emplace_back([this, &context] { Run(context); });
}

GpuPreparer::~GpuPreparer() {
    m_stopping = true;
    for (std::thread& thread : m_threads) thread.join();
}

std::vector<GpuState> GpuPreparer::TakeReady() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_ready, {});
}

bool GpuPreparer::WaitFor(const GpuState& state) {
    std::unique_lock lock(m_mutex);
    if (!m_listed.contains(state)) return false;
    // The second condition ends the wait for a way that no thread got to before they all ended.
    m_drawn.wait(lock, [&] { return m_done.contains(state) || m_running == 0; });
    return true;
}

bool GpuPreparer::IsDone() {
    const std::lock_guard lock(m_mutex);
    return m_running == 0;
}

void GpuPreparer::Run(const GpuTextures::LoaderContext& context) {
    context(true);
    UseContextState();
    {
        // The stage ends with this scope, before context(false), because its GL objects belong to
        // this context.
        GpuStage stage(m_multisampledScreen);
        while (!m_stopping) {
            std::unique_lock lock(m_mutex);
            if (m_nextProgram == m_programsWays.size()) break;
            // Read on without the lock: the groups no longer change once the threads start.
            const std::vector<GpuState>& ways = m_programsWays[m_nextProgram++];
            lock.unlock();
            for (const GpuState& state : ways) {
                bool drawn = true;
                try {
                    const Shader& shader = Shader::Get(state.shader);
                    stage.Draw(state, m_programs.Get(shader, state.variant), shader, true);
                } catch (const std::exception&) {
                    // A program that does not compile: the frame that draws with it says why.
                    drawn = false;
                }
                lock.lock();
                if (drawn) m_ready.push_back(state);
                m_done.insert(state);
                m_drawn.notify_all();
                lock.unlock();
            }
        }
    }
    context(false);
    const std::lock_guard lock(m_mutex);
    --m_running;
    m_drawn.notify_all();
}

}  // namespace nv
