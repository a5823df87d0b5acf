#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/render/gl/GpuProgram.h"

namespace nv {

// The compiled programs of a window and of the contexts that share its objects, one for each shader and
// variant: the driver keeps what it compiles for a drawing with the program object, so a program readied on
// one thread is the one that the window draws with.
class GpuPrograms {
public:
    // Compiled on the calling thread's context, unless another thread is compiling it: then waits for it.
    // Throws with the compiler's message.
    const GpuProgram& Get(const Shader& shader, GpuProgram::Variant variant);

private:
    using Key = std::pair<const Shader*, GpuProgram::Variant>;

    std::mutex m_mutex;
    std::condition_variable m_made;
    std::map<Key, std::unique_ptr<GpuProgram>> m_programs;  // null while a thread compiles it
};

}  // namespace nv
