#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Assets.h"

namespace nv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that can be drawn. Its size is known at once and needs no graphics context; a file is
// decoded and uploaded only when it is first drawn. Texture coordinates have (0, 0) at the bottom left,
// while rows of pixels are always given top row first.
class Texture {
public:
    enum class Format {
        Rgba,   // four bytes a pixel, straight alpha
        Alpha,  // one byte a pixel, drawn as white with that coverage
        Target  // drawn into by a camera, see RenderTexture
    };

    // The picture at an asset path (".png" may be left out), shared by all who hold it. Null when
    // there is no such picture.
    // `notNow` tells a picture that is there but cannot be opened now (no descriptor left), which is said
    // once and not remembered: a later call tries again.
    static TexturePtr Load(std::string_view path, bool* notNow = nullptr);
    // The file that Load reads for a path: ".png" is added where it is left out.
    static std::string FileOf(std::string_view path);
    // A picture from the bytes of a PNG or JPEG file, as a model holds its own. Null when they are neither.
    // It is decoded at once on a thread of its own, into the form the driver takes, so that its first
    // upload need not decode. Pictures decoded so and not yet uploaded hold at most kDecodedAheadBytes: a
    // model is drawn within a minute of its loading, one at a time, so those that have waited longest give
    // way to a new one, and are decoded at their upload instead.
    static TexturePtr FromEncoded(std::string bytes, std::string name = {});
    static constexpr std::size_t kDecodedAheadBytes = 8 << 20;
    // Whether it holds pixels decoded ahead that no upload has taken yet.
    bool IsDecodedAhead() const { return m_baked.valid(); }
    // A transparent picture to be filled with Write.
    static TexturePtr Create(int width, int height, Format format = Format::Rgba);

    virtual ~Texture() { TakeDecoded(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The file's name without folder and extension.
    const std::string& Name() const { return m_name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Format GetFormat() const { return m_format; }

    // Replaces a block of a created texture; x and y count from the top left.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    // For a change of scene behind a loading screen. When the screen comes up: the pictures drawn in the
    // frame before, those of the scene being left, are kept for a way back to it.
    static void KeepWhatIsShown();
    // When it has gone: the driver lets go of its copies of the other pictures that the new scene does not
    // draw in its first second, as those of windows and scenes left earlier and of the loading screen itself.
    // A picture drawn again later is decoded again. Pictures that cameras draw into are kept.
    static void LetGoOfTheRest();
    // Once the new scene's window is built behind the screen: the pictures asked for since the screen came up
    // are decoded and uploaded, one a frame, ahead of their first draw, so that the window's first frame does
    // not wait for them. They are the new scene's, and are kept when the rest is let go, drawn yet or not.
    // Before they go up, the driver lets go of the copies that nothing wants any more: those neither drawn
    // since the frame before the screen nor asked for, as the pages of windows the scene left had opened.
    static void UploadWhatWasAskedFor();
    // For a change of scene without a loading screen, in the frames before the new scene shows: uploaded one
    // a frame from the next on, ahead of its first draw, so that the scene's first frame does not read them
    // all at once. The caller holds the picture until then.
    static void UploadAhead(const TexturePtr& texture) {
        if (texture) s_toUpload.push_back(texture);
    }
    // As UploadAhead, but only once the copies that LetGoOfTheRest lets go are gone: for a scene that comes
    // without a loading screen, so that its windows' pictures never stand beside those of the scene left.
    static void UploadAfterTheLetGo(const TexturePtr& texture) {
        if (texture) s_toUploadAfterTheLetGo.push_back(texture);
    }
    // For whatever finds a picture for a widget it builds, as the atlas does for each sprite. The scene's own
    // pictures are not asked for: they are drawn under the loading screen already.
    static void NoteAskedFor(const TexturePtr& texture) {
        if (s_askedFor && texture) s_askedFor->push_back(texture);
    }

protected:
    Texture(std::string name, int width, int height, Format format);

private:
    friend class GpuTextures;

    std::string m_name;
    int m_width;
    int m_height;
    Format m_format;

    // The pixels come from one of these three.
    std::string m_assetPath;
    std::string m_encoded;
    std::vector<std::uint8_t> m_pixels;
    // The encoded ones as a baked file, until the first upload takes them.
    mutable std::future<std::string> m_baked;
    std::size_t m_bakedBytes = 0;
    static inline std::atomic<std::size_t> s_decodedAheadBytes = 0;
    // Those decoded ahead, the oldest first.
    static inline std::deque<std::weak_ptr<Texture>> s_decodedAhead;
    // The baked file decoded ahead, once; empty when there is none.
    std::string TakeDecoded() const;

    unsigned m_revision = 0;
    // The rows written since the last upload, [first, end) from the top, and the revision before the first
    // of those writes: a copy of that revision takes only these rows, as a glyph page does for a new glyph.
    // Uploading a copy starts them afresh.
    mutable unsigned m_rowsWrittenAfter = 0;
    mutable int m_firstRowWritten = 0;
    mutable int m_endOfRowsWritten = 0;
    // Uploaded copies are kept for as long as this is alive.
    std::shared_ptr<const void> m_identity = std::make_shared<char>();

    static inline unsigned s_keepRequests = 0;
    static inline unsigned s_letGoRequests = 0;
    static inline unsigned s_builtRequests = 0;
    // Asked for since the loading screen came up, while it is up.
    static inline std::optional<std::vector<std::weak_ptr<Texture>>> s_askedFor;
    static inline std::vector<std::weak_ptr<Texture>> s_toUpload;
    static inline std::vector<std::weak_ptr<Texture>> s_toUploadAfterTheLetGo;
};

// For template attributes: an asset path.
bool FromText(std::string_view text, TexturePtr& texture);

// Pictures that the code loads by paths of its own, declared beside it at namespace scope:
//   const NeededPictures kHall({"Texture/Chest/Hall"}, "the chest's hall");
class NeededPictures : public Assets::Needed {
public:
    NeededPictures(std::vector<std::string> paths, std::string why);
    NeededPictures(std::function<std::vector<std::string>()> paths, std::string why);
};

}  // namespace nv
