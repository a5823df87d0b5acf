/*
 * Compiles a program on its first request and returns the kept one afterwards.
 */
#include "engine/render/gl/GpuPrograms.h"

namespace nv {

const GpuProgram& GpuPrograms::Get(const Shader& shader, GpuProgram::Variant variant) {
    std::unique_ptr<GpuProgram>& program = m_programs[{&shader, variant}];
    if (!program) {
        try {
            program = std::make_unique<GpuProgram>(shader, variant);
        } catch (...) {
            // The lookup above already made an empty entry, which goes if compiling fails.
            m_programs.erase({&shader, variant});
            throw;
        }
    }
    return *program;
}

}  // namespace nv
