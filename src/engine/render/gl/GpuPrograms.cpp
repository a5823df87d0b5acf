#include "engine/render/gl/GpuPrograms.h"

namespace nv {

const GpuProgram& GpuPrograms::Get(const Shader& shader, GpuProgram::Variant variant) {
    const Key key{&shader, variant};
    std::unique_lock lock(m_mutex);
    m_made.wait(lock, [&] {
        const auto found = m_programs.find(key);
        return found == m_programs.end() || found->second;
    });
    if (const auto found = m_programs.find(key); found != m_programs.end()) return *found->second;
    m_programs[key] = nullptr;
    lock.unlock();
    std::unique_ptr<GpuProgram> program;
    try {
        program = std::make_unique<GpuProgram>(shader, variant);
        // Another context sees the program whole once this one has flushed it.
        glFlush();
    } catch (...) {
        lock.lock();
        m_programs.erase(key);
        m_made.notify_all();
        throw;
    }
    lock.lock();
    const GpuProgram& made = *(m_programs[key] = std::move(program));
    m_made.notify_all();
    return made;
}

}  // namespace nv
