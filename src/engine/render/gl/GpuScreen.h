#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlName.h"

namespace nv {

class GpuTextures;

// Where the cameras draw: straight into the window, or into a multisampled buffer that is resolved into it.
class GpuScreen {
public:
    GpuScreen(glm::ivec2 size, bool multisampled, GpuTextures& textures);

    glm::ivec2 Size() const { return m_size; }
    GLuint Framebuffer() const { return m_multisampled ? GLuint(m_multisampled->framebuffer) : 0; }

    // Stretches what has been drawn so far over a whole texture.
    void CopyTo(const RenderTexture& texture);
    // Puts what has been drawn into the window.
    void Finish();
    Image ReadWindow() const;

private:
    struct Multisampled {
        explicit Multisampled(glm::ivec2 size);

        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
        // Samples can only be resolved into the same size and format.
        RenderTexture resolved;
    };

    GLuint Resolve();

    glm::ivec2 m_size;
    GpuTextures& m_textures;
    std::optional<Multisampled> m_multisampled;
};

}  // namespace nv
