#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuState.h"

namespace nv {

// The uploaded copies of textures: made at the first draw, and dropped once their texture is gone, or when
// they are asked to let go of those not drawn. They are premultiplied by alpha, so that filtering leaves no
// dark fringe around a sprite.
class GpuTextures {
public:
    // Makes a context that shares the window's objects current on the calling thread (true), or lets it go
    // with all that the window's library keeps for that thread, as the thread ends (false).
    using LoaderContext = std::function<void(bool)>;

    // With a loader context, pictures asked for ahead of their first draw go up on a thread of their own.
    explicit GpuTextures(LoaderContext loaderContext = {});
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // Null binds white.
    void Bind(int unit, const Texture* texture, glm::bvec2 repeat = {false, false});
    GLuint FramebufferOf(const RenderTexture& texture);
    // How the driver reads a texture bound so (null for white): its channels, levels and shape.
    GpuState::Sampling SamplingOf(const Texture* texture, glm::bvec2 repeat) const;
    // Uploads a picture that has no current copy, ahead of the frame's first draw.
    void Prepare(const Texture& texture);
    // The driver compiles its way of making a picture's smaller levels for each shape, by whether each side
    // is a power of two, when it first meets it: in software, 100 to 200 ms in the middle of the frame that
    // first draws such a picture. This has it compile one of the four (0 to kShapes - 1), in the first
    // frames of a window that is played in. Its way of making them belongs to the context, so the window's
    // own is readied here.
    static constexpr int kShapes = 4;
    void PrepareShape(int shape);
    // At the start of each frame; also uploads a picture asked for ahead of its first draw.
    void DropUnused();
    // Whether pictures asked for ahead are still on their way up, on the loader's thread.
    bool IsLoading() const;

    // The smaller levels that the driver makes of a picture, from its full size premultiplied and bottom row
    // first, each laid out the same way: for baking them into its file. Needs a current context.
    static std::vector<std::vector<std::uint8_t>> SmallerLevelsOf(glm::ivec2 size,
                                                                  std::span<const std::uint8_t> full);

private:
    class Loader;
    struct Loading {
        std::weak_ptr<const void> owner;
        unsigned revision = 0;
        unsigned serial = 0;
    };

    struct Copy {
        std::weak_ptr<const void> owner;
        GlTexture texture;
        std::optional<unsigned> revision;
        std::optional<GlFramebuffer> framebuffer;
        std::optional<GlRenderbuffer> depth;
        int lastDrawnFrame = 0;
        bool kept = false;
    };

    Copy& BindCurrentCopy(const Texture& texture);
    bool IsCurrent(const Texture& texture) const;
    void UploadOneAskedFor();
    // False when the picture cannot go up on the loader's thread: it is none of a file's, or there is no
    // loader.
    bool HandToTheLoader(const Texture& texture);
    // Takes the copies that the loader has finished; with a key, once that picture's is among them.
    void TakeLoaded(const void* waitFor = nullptr);
    void LetGoOfWhatNothingWants();
    void LetGoOfTheRest();
    // A copy that has its storage and was current before the last rows were written takes only those.
    static void Upload(const Texture& texture, bool hasStorage, bool onlyRowsWritten);

    std::unordered_map<const void*, Copy> m_copies;
    std::unique_ptr<Loader> m_loader;
    std::unordered_map<const void*, Loading> m_loading;
    unsigned m_loadsHanded = 0;
    std::array<GlSampler, 4> m_samplers;  // one for each way of repeating in u and v
    TexturePtr m_white;
    int m_frame = 0;  // of those drawn
    unsigned m_keepRequestsSeen = 0;
    unsigned m_letGoRequestsSeen = 0;
    unsigned m_builtRequestsSeen = 0;
    int m_keptFromFrame = 0;
    int m_letGoFromFrame = 0;
    std::optional<double> m_letGoAt;  // in real time
};

}  // namespace nv
