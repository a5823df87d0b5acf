#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuMeshes.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuPrograms.h"
#include "engine/render/gl/GpuReadier.h"
#include "engine/render/gl/GpuScreen.h"
#include "engine/render/gl/GpuStage.h"
#include "engine/render/gl/GpuTextures.h"

namespace nv {

// Executes draw lists with OpenGL ES 3. It knows nothing of the scene, and must not outlive its context.
class GpuDevice {
public:
    // Starts readying a list of ways of drawing away from the frames, for a screen that is multisampled or
    // not; null when it cannot.
    using StartReadier =
        std::function<std::unique_ptr<GpuReadier>(std::vector<GpuState> list, bool multisampledScreen)>;

    // With a loader context, pictures asked for ahead go up on a thread of their own (GpuTextures); with a
    // readier, the ways of drawing are compiled away from the frames (docs/rendering.md).
    GpuDevice(glm::ivec2 size, bool multisampled, GpuTextures::LoaderContext loaderContext = {},
              StartReadier startReadier = {});

    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;
    ~GpuDevice();

    // For a window that is played in, before its first frame: has the driver compile, before play needs it,
    // what it would otherwise compile in the middle of a frame: every way of drawing of
    // content/shaders/draws.txt away from the frames, and here what belongs to this context.
    void PrepareForPlay();
    // The ways that frames drew with since the last call which had not been readied before the frame that
    // drew them, each once, as lines of content/shaders/draws.txt.
    std::vector<std::string> TakeDrawsNotReady();
    // Waits for the frame before to be drawn first, so that the driver never holds the work of several
    // frames.
    void DrawFrame(std::span<const DrawList> lists);
    Image ReadWindow() const { return m_screen.ReadWindow(); }
    bool IsLoadingPictures() const { return m_textures.IsLoading(); }
    // Until every way of drawing is ready, once PrepareForPlay has begun it.
    bool IsPreparing() const { return m_preparing; }

private:
    void UploadNewPictures(std::span<const DrawList> lists);
    void DrawCamera(const DrawList& list);
    void BindTarget(const View& view);
    void Blur(const View& view);

    void Execute(const QuadBatch& batch, const View& view);
    void Execute(const ScreenDraw& draw, const View& view);
    void Execute(const MeshDraw& draw, const View& view);
    void Execute(const BlitDraw& draw, const View& view);

    void DrawQuads(const QuadBatch& batch, const Mat4& toWorld, const Mat4& toClip);
    GpuState WayOf(const QuadBatch& batch, GpuState::Target target) const;
    std::set<GpuState> WaysOfTheBlur() const;
    // Of the list's ways, one that this device's frames cannot draw with.
    bool NeverDrawsWith(const GpuState& state) const;
    // All but the texture; false when nothing of the batch would show.
    bool SetUpQuads(const QuadBatch& batch, const Mat4& toWorld, const Mat4& toClip);
    void Blit(const Texture* source, const RenderTexture& destination, const Shader& shader);
    void FillTarget(const Texture* source, const Shader& shader);
    const GpuProgram& ProgramFor(const MeshDraw& draw);
    const GpuProgram& ProgramFor(const Shader& shader, GpuProgram::Variant variant);
    const GpuProgram& UseShader(const Shader& shader, GpuProgram::Variant variant, bool depthTest);
    const GpuProgram& Use(const GpuProgram& program, const Shader& shader, bool depthTest);
    void SetMaterial(const GpuProgram& program, const Material& material, const Mesh& mesh);
    void Note(GpuState state);
    void PrepareSomeOfThisContext();
    // Whether ways of the first place, or of the rest, are still to be readied or drawn here once.
    bool HasLeft(bool ofTheFirstPlace) const;
    // Of the first place's ways that the readier has not given, the last in the list's order, no longer its.
    std::optional<GpuState> TakeLastOfTheFirstPlace();

    GpuTextures m_textures;
    GpuMeshes m_meshes;
    GpuScreen m_screen;
    GpuPrograms m_programs;
    StartReadier m_startReadier;
    std::unique_ptr<GpuReadier> m_readier;
    std::set<GpuState> m_notReadiedElsewhere;  // of the list, what the readier has not given
    std::vector<GpuState> m_list;              // the ways that this device draws, in the list's order
    std::set<GpuState> m_ofTheFirstPlace;      // of those, what a new player's first place waits for
    bool m_preparing = false;           // this device readies the ways of drawing, and the start waits for it
    bool m_takesFromTheReadier = true;  // until something that it compiled took it too long
    int m_contextWorkLeft = 0;          // what PrepareSomeOfThisContext has yet to do
    std::unique_ptr<GpuStage> m_stage;
    std::deque<GpuState> m_readiedElsewhere;  // by the readier, or wanted of this context: to draw here once
    std::vector<GpuState> m_heldBack;         // readied here once wanted: not a new player's first place's
    std::set<GpuState> m_ready;
    std::set<GpuState> m_drawnNotReady;
    GpuState::Target m_target = GpuState::Target::Screen;
    std::vector<GpuState::Sampling> m_samplings;
    RenderTexture m_halfSize;
    RenderTexture m_quarterSize;
    std::vector<Mat4> m_joints;
    GLsync m_lastFrameDrawn = nullptr;
};

}  // namespace nv
