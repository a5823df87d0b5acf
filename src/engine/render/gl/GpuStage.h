/*
 * Issues a draw of six indices through a viewport of one pixel for each GpuState it is given. The
 * constructor makes what can be made ahead: two vertex arrays over the same index pattern, four
 * samplers and the targets. Draw then binds the target, program, fixed state, textures and
 * geometry that the state names, making a texture the first time its shape comes up. The context
 * current at construction must be current for Draw too.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/PixelFile.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuMeshes.h"
#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuState.h"

namespace nv {

// What a context needs to draw the ways of a list, each into a target of a pixel like the one it stands for,
// with a small texture of each shape it names: what the driver compiles depends on those, not on sizes,
// places or values. Its vertex arrays, targets, samplers and textures are its own, made in the context that
// draws.
class GpuStage {
    static constexpr int kSamples = 4;  // as the window's multisampled screen
    // One side that is a power of two and one that is not, which is all that a Sampling tells
    // about size.
    static constexpr int kPowerOfTwoSide = 16;
    static constexpr int kOtherSide = 12;
    static constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

public:
    explicit GpuStage(bool multisampledScreen) {
        // Four identical vertices are enough, since the draw call counts and not what it paints.
        Describe(m_quads, std::array<QuadVertex, 4>{}, GpuMeshes::DescribeQuadLayout);
        Describe(m_meshes, std::array<Mesh::Vertex, 4>{}, GpuMeshes::DescribeMeshLayout);
        for (unsigned i = 0; i < m_samplers.size(); ++i) {
            glSamplerParameteri(m_samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            // Bit 0 of the index repeats U and bit 1 repeats V, so sampler 2 clamps U and repeats
            // V. Draw builds its index the same way.
            glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_S, i & 1 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_T, i & 2 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        if (multisampledScreen) {
            m_screen.emplace();
            const auto attach = [](GLuint buffer, GLenum format, GLenum attachment) {
                glBindRenderbuffer(GL_RENDERBUFFER, buffer);
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, 1, 1);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
            };
            glBindFramebuffer(GL_FRAMEBUFFER, m_screen->framebuffer);
            attach(m_screen->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
            attach(m_screen->depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        }
        // As GpuTextures makes a render texture's.
        for (Picture* picture : {&m_picture, &m_pictureWithoutDepth}) {
            glBindTexture(GL_TEXTURE_2D, picture->color);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->color, 0);
        }
        // Only m_picture gets depth storage and a depth attachment, which is how the two pictures
        // differ.
        glBindRenderbuffer(GL_RENDERBUFFER, m_picture.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, m_picture.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_picture.depth);
        // Takes the last picture off its unit, so that a later draw does not sample a texture that
        // it may be drawing into.
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // The driver compiles in the draw call; `finish` waits for the drawing too.
    void Draw(const GpuState& state, const GpuProgram& program, const Shader& shader, bool finish) {
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(state.target));
        glViewport(0, 0, 1, 1);
        program.Use();
        UseDrawingState(shader, state.depthTest);
        for (std::size_t unit = 0; unit < state.textures.size(); ++unit) {
            const GpuState::Sampling& sampling = state.textures[unit];
            // Made active before TextureFor, which binds a new texture to the active unit while
            // filling it. The position in state.textures is the unit, matching how GpuProgram
            // numbers its samplers.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, TextureFor(sampling));
            glBindSampler(unit, m_samplers[(sampling.repeatU ? 1 : 0) | (sampling.repeatV ? 2 : 0)]);
        }
        glBindVertexArray(state.geometry == GpuState::Geometry::Quads ? m_quads.layout : m_meshes.layout);
        glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, nullptr);
        // Unbound so that a later element buffer binding does not land in this layout.
        glBindVertexArray(0);
        if (finish) glFinish();
    }

private:
    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };
    struct Picture {
        GlFramebuffer framebuffer;
        GlTexture color;
        GlRenderbuffer depth;
    };
    struct Multisampled {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    // The vertex array records the element buffer binding, and the attribute pointers record the
    // array buffer bound as describe runs, so both buffers are bound between the layout and
    // describe. Vertices has to be a std::array: sizeof would not count the elements of a vector.
    template <class Vertices>
    static void Describe(const Geometry& geometry, const Vertices& vertices, void (*describe)()) {
        glBindVertexArray(geometry.layout);
        glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
        glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kQuadIndices), kQuadIndices.data(), GL_STATIC_DRAW);
        describe();
        glBindVertexArray(0);
    }

    GLuint Framebuffer(GpuState::Target target) const {
        switch (target) {
            // Without a multisampled screen this is 0, the context's own framebuffer.
            case GpuState::Target::Screen: return m_screen ? GLuint(m_screen->framebuffer) : 0;
            case GpuState::Target::Picture: return m_picture.framebuffer;
            case GpuState::Target::PictureWithoutDepth: return m_pictureWithoutDepth.framebuffer;
        }
        return 0;
    }

    // Made as GpuTextures makes a copy of that kind: its storage, its levels and its channels.
    GLuint TextureFor(const GpuState::Sampling& sampling) {
        // The repeat flags are left out because the samplers carry them: two samplings that differ
        // in repeatU alone share a texture. Four flags allow at most 16 textures.
        const auto key =
            std::array{sampling.alpha, sampling.levels, sampling.powerOfTwoWidth, sampling.powerOfTwoHeight};
        const auto [entry, isNew] = m_textures.try_emplace(key);
        if (!isNew) return entry->second;
        const int width = sampling.powerOfTwoWidth ? kPowerOfTwoSide : kOtherSide;
        const int height = sampling.powerOfTwoHeight ? kPowerOfTwoSide : kOtherSide;
        const int levels = sampling.levels ? PixelFile::LevelsOf({width, height}) : 1;
        glBindTexture(GL_TEXTURE_2D, entry->second);
        // Storage made by glTexStorage2D is immutable, so this may run once per texture, which the
        // isNew test ensures.
        glTexStorage2D(GL_TEXTURE_2D, levels, sampling.alpha ? GL_R8 : GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        if (sampling.alpha) {
            // Green, blue and alpha read the single stored channel: a red of 0.5 samples as 0.5 in
            // all four.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        return entry->second;
    }

    Geometry m_quads;
    Geometry m_meshes;
    std::array<GlSampler, 4> m_samplers;
    std::optional<Multisampled> m_screen;
    Picture m_picture;
    Picture m_pictureWithoutDepth;
    std::map<std::array<bool, 4>, GlTexture> m_textures;
};

}  // namespace nv
