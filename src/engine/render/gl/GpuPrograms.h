#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/render/gl/GpuProgram.h"

namespace nv {

// The compiled programs of a context, one for each shader and variant.
class GpuPrograms {
public:
    // Compiled the first time. Throws with the compiler's message.
    const GpuProgram& Get(const Shader& shader, GpuProgram::Variant variant);

private:
    using Key = std::pair<const Shader*, GpuProgram::Variant>;

    std::map<Key, std::unique_ptr<GpuProgram>> m_programs;
};

}  // namespace nv
