/*
 * Gives the cameras a framebuffer and blits what they drew to a texture or the window, which can
 * also be read back as an image. With multisampling, the samples are first resolved at equal size
 * into a texture, and that copy is what gets stretched or shown. Without it, framebuffer 0 is the
 * source and Finish has nothing to copy.
 */
#include "engine/render/gl/GpuScreen.h"

#include <algorithm>

#include "engine/render/gl/GpuTextures.h"

namespace nv {
namespace {

constexpr int kSamples = 4;  // what every OpenGL ES 3 driver has

void Stretch(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    // A blit is cut to the scissor box while the test is on. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

GpuScreen::Multisampled::Multisampled(glm::ivec2 size) : resolved(size.x, size.y, false) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GpuScreen::GpuScreen(glm::ivec2 size, bool multisampled, GpuTextures& textures)
    : m_size(size), m_textures(textures) {
    if (multisampled) m_multisampled.emplace(size);
}

GLuint GpuScreen::Resolve() {
    if (!m_multisampled) return 0;
    const GLuint resolved = m_textures.FramebufferOf(m_multisampled->resolved);
    Stretch(m_multisampled->framebuffer, m_size, resolved, m_size);
    return resolved;
}

// Leaves other framebuffers bound, so further drawing has to bind Framebuffer() again.
void GpuScreen::CopyTo(const RenderTexture& texture) {
    Stretch(Resolve(), m_size, m_textures.FramebufferOf(texture), {texture.Width(), texture.Height()});
}

void GpuScreen::Finish() {
    if (m_multisampled) Stretch(Resolve(), m_size, 0, m_size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With multisampling, the window holds the picture only after Finish.
Image GpuScreen::ReadWindow() const {
    const std::size_t rowSize = std::size_t(m_size.x) * Image::kChannels;
    Image image{m_size.x, m_size.y, std::vector<std::uint8_t>(rowSize * m_size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    std::uint8_t* const rows = image.pixels.data();
    // GL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < m_size.y / 2; ++y) {
        std::swap_ranges(rows + y * rowSize, rows + (y + 1) * rowSize, rows + (m_size.y - 1 - y) * rowSize);
    }
    // Makes the image opaque, whatever alpha the drawing left in the window.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kChannels) rows[alpha] = 255;
    return image;
}

}  // namespace nv
