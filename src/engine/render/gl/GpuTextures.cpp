#include "engine/render/gl/GpuTextures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFile.h"
#include "engine/scene/Time.h"

namespace nv {
namespace {

constexpr unsigned kRepeatU = 1;
constexpr unsigned kRepeatV = 2;
// What a scene draws in its first second after it is shown is taken for all it draws.
constexpr double kSecondsToShowAScene = 1;

// Enough rows at a time to keep the calls few, without a second copy of a whole picture.
constexpr std::size_t kChunkBytes = 256 * 1024;

int RowsAtATime(std::size_t rowSize) {
    return static_cast<int>(std::max<std::size_t>(1, kChunkBytes / std::max<std::size_t>(rowSize, 1)));
}

int LevelsOf(int width, int height) {
    return PixelFile::LevelsOf({width, height});
}

void DrawWithLevels(int levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

void MakeSmallerLevels(int levels) {
    DrawWithLevels(levels);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// The storage of all levels at once. Storage made for one level and given smaller ones later would be made
// again beside the first, for a while holding the picture twice.
void Allocate(GLenum internalFormat, int width, int height, int levels = 1) {
    glTexStorage2D(GL_TEXTURE_2D, levels, internalFormat, width, height);
}

// Rows of a picture, [first, end) counted from the top.
struct RowBand {
    int first;
    int end;
};

// GL wants the bottom row first. The rows are turned over a chunk at a time, and colours can be multiplied by
// their alpha on the way.
void UploadRows(GLenum format, std::span<const std::uint8_t> topRowFirst, int width, int height,
                bool premultiply, RowBand band) {
    if (height == 0 || band.first >= band.end) return;
    const std::size_t rowSize = topRowFirst.size() / height;
    const int rowsAtATime = RowsAtATime(rowSize);
    const int bottom = height - band.end;
    const int top = height - band.first;
    std::vector<std::uint8_t> chunk(std::min(rowsAtATime, top - bottom) * rowSize);
    for (int first = bottom; first < top; first += rowsAtATime) {
        const int rows = std::min(rowsAtATime, top - first);
        for (int row = 0; row < rows; ++row) {
            std::copy_n(&topRowFirst[(height - 1 - first - row) * rowSize], rowSize, &chunk[row * rowSize]);
        }
        if (premultiply) PremultiplyAlpha(std::span(chunk).first(rows * rowSize));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, format, GL_UNSIGNED_BYTE, chunk.data());
    }
}

// A texture written again keeps its storage, and takes only the rows written since.
void UploadRgba(std::span<const std::uint8_t> straight, int width, int height, bool hasStorage,
                RowBand band) {
    if (!hasStorage) Allocate(GL_RGBA8, width, height);
    UploadRows(GL_RGBA, straight, width, height, true, band);
}

void UploadAlpha(std::span<const std::uint8_t> coverage, int width, int height, bool hasStorage,
                 RowBand band) {
    if (!hasStorage) Allocate(GL_R8, width, height);
    UploadRows(GL_RED, coverage, width, height, false, band);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

// Decoded straight into the driver's copy, with its smaller levels.
void UploadEncoded(std::string_view bytes, const std::string& name) {
    static const std::array<std::uint8_t, Image::kChannels> kClear{};
    const std::optional<DecodedPixels> decoded = DecodedPixels::Decode(bytes);
    if (!decoded && !bytes.empty()) Log::Warning("the picture \"{}\" is damaged", name);
    const int width = decoded ? decoded->Width() : 1;
    const int height = decoded ? decoded->Height() : 1;
    const int levels = LevelsOf(width, height);
    Allocate(GL_RGBA8, width, height, levels);
    UploadRows(GL_RGBA, decoded ? decoded->Pixels() : kClear, width, height, true, {0, height});
    MakeSmallerLevels(levels);
}

// A baked picture's bytes, from memory or read from its file a band of rows at a time. A file mapped whole
// would be resident beside the driver's copy that it becomes, for the largest pages 16 MB more at the
// moment the water's window goes up, the game's highest. Bytes missing from a file cut short since it was
// loaded read as clear.
class BakedBytes {
public:
    explicit BakedBytes(std::span<const std::uint8_t> bytes) : m_bytes(bytes), m_size(bytes.size()) {}
    explicit BakedBytes(const std::filesystem::path& path)
        : m_descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status{};
        if (m_descriptor >= 0 && fstat(m_descriptor, &status) == 0) m_size = std::size_t(status.st_size);
    }
    ~BakedBytes() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    BakedBytes(const BakedBytes&) = delete;
    BakedBytes& operator=(const BakedBytes&) = delete;

    std::size_t Size() const { return m_size; }
    // How many of a level's rows to take at once: those in memory all, where they are; those of a file a
    // band at a time.
    int BandOf(std::size_t rowSize, int rows) const {
        return m_descriptor < 0 ? rows : std::min(rows, RowsAtATime(rowSize));
    }
    // `count` bytes from `offset`, and how many of them there were. Good until the next read.
    std::pair<const std::uint8_t*, std::size_t> Read(std::size_t offset, std::size_t count) {
        if (m_descriptor < 0 && offset + count <= m_bytes.size()) return {m_bytes.data() + offset, count};
        m_buffer.assign(count, 0);
        std::size_t got = 0;
        if (m_descriptor < 0) {
            got = offset < m_bytes.size() ? std::min(count, m_bytes.size() - offset) : 0;
            if (got) std::copy_n(m_bytes.data() + offset, got, m_buffer.begin());
        } else {
            while (got < count) {
                const ssize_t read =
                    pread(m_descriptor, m_buffer.data() + got, count - got, off_t(offset + got));
                if (read <= 0) break;
                got += std::size_t(read);
            }
        }
        return {m_buffer.data(), got};
    }

private:
    std::span<const std::uint8_t> m_bytes;
    int m_descriptor = -1;
    std::size_t m_size = 0;
    std::vector<std::uint8_t> m_buffer;
};

// With the smaller levels that the file holds, each level in one piece: its rows are stored as the driver
// takes them. The driver makes the levels that the file does not hold. Rows missing from a file cut short
// since it was loaded are left clear.
void UploadBaked(BakedBytes& file, const std::string& path, int width, int height) {
    const glm::ivec2 size(width, height);
    const auto [start, inHeader] = file.Read(0, PixelFile::kHeaderSize);
    const std::optional<PixelFile::Shape> shape =
        PixelFile::ShapeInHeader({reinterpret_cast<const char*>(start), inHeader});
    const bool headerFits = shape && shape->size == size;
    bool whole = headerFits;
    if (!whole) Log::Warning("the picture \"{}\" is damaged", path);
    const int levels = LevelsOf(width, height);
    const int stored = whole ? shape->levels : 1;
    Allocate(GL_RGBA8, width, height, levels);
    std::size_t offset = PixelFile::kHeaderSize;
    for (int level = 0; level < stored; ++level) {
        const glm::ivec2 side = PixelFile::SizeOfLevel(size, level);
        const std::size_t rowSize = std::size_t(side.x) * Image::kChannels;
        const int rowsAtATime = file.BandOf(rowSize, side.y);
        for (int first = 0; first < side.y; first += rowsAtATime) {
            const int rows = std::min(rowsAtATime, side.y - first);
            const std::size_t bytes = rows * rowSize;
            // A header that does not fit says nothing of where the rows are: the picture is left clear.
            const auto [pixels, got] = file.Read(headerFits ? offset : file.Size(), bytes);
            if (got < bytes && whole) Log::Warning("the picture \"{}\" is damaged", path);
            whole = whole && got == bytes;
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, side.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            offset += bytes;
        }
    }
    stored == levels ? DrawWithLevels(levels) : MakeSmallerLevels(levels);
}

}  // namespace

// Uploads pictures from their files on a thread of its own, in a context that shares the window's objects,
// one at a time in the order they were handed over. The driver's storage for a page (it clears what it makes,
// in memory new to the process: 8 to 22 ms for a page of 2048 x 1480 with its levels) and the copying of
// its rows then take no frame's time; a frame only takes over the finished copy.
class GpuTextures::Loader {
public:
    struct Job {
        const void* key;
        unsigned serial;
        std::filesystem::path file;
        std::string name;  // the asset's path, for what a damaged file logs
        bool baked;
        int width;
        int height;
    };
    struct Done {
        const void* key;
        unsigned serial;
        GLuint texture;
        GLsync uploaded;
    };

    explicit Loader(LoaderContext context)
        : m_context(std::move(context)),
          m_thread(Threads::Start("the pictures' loader", [this] { Run(); })) {}
    ~Loader() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void Hand(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_changed.notify_all();
    }

    // What is finished; with a key, once that picture is (and with kEverything once all are).
    static inline const void* const kEverything = &kEverything;
    std::vector<Done> TakeDone(const void* waitFor = nullptr) {
        std::unique_lock lock(m_mutex);
        const auto isWaiting = [&](const void* key) {
            return m_working == key ||
                   std::ranges::any_of(m_jobs, [&](const Job& job) { return job.key == key; });
        };
        if (waitFor == kEverything) m_changed.wait(lock, [&] { return m_jobs.empty() && !m_working; });
        if (waitFor && waitFor != kEverything) m_changed.wait(lock, [&] { return !isWaiting(waitFor); });
        return std::exchange(m_done, {});
    }

    bool IsBusy() {
        const std::lock_guard lock(m_mutex);
        return !m_jobs.empty() || m_working || !m_done.empty();
    }

private:
    void Run() {
        m_context(true);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) break;
            const Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_working = job.key;
            lock.unlock();
            const Done done = Upload(job);
            lock.lock();
            m_done.push_back(done);
            m_working = nullptr;
            m_changed.notify_all();
        }
        lock.unlock();
        m_context(false);
    }

    static Done Upload(const Job& job) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        if (job.baked) {
            BakedBytes file(job.file);
            UploadBaked(file, job.name, job.width, job.height);
        } else {
            const std::optional<std::string> bytes = Files::Read(job.file);
            if (!bytes) Assets::ReportMissing(job.name);
            UploadEncoded(bytes.value_or(""), job.name);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        const GLsync uploaded = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        return {job.key, job.serial, texture, uploaded};
    }

    LoaderContext m_context;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::vector<Done> m_done;
    const void* m_working = nullptr;  // the key of the picture going up
    bool m_stopping = false;
    std::thread m_thread;  // last, so that it starts once all above are made
};

GpuTextures::GpuTextures(LoaderContext loaderContext) : m_white(Texture::Create(1, 1)) {
    m_white->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (unsigned i = 0; i < m_samplers.size(); ++i) {
        glSamplerParameteri(m_samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_S, i & kRepeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_T, i & kRepeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (loaderContext) m_loader = std::make_unique<Loader>(std::move(loaderContext));
}

GpuTextures::~GpuTextures() {
    if (!m_loader) return;
    for (const Loader::Done& done : m_loader->TakeDone(Loader::kEverything)) {
        glDeleteSync(done.uploaded);
        glDeleteTextures(1, &done.texture);
    }
    m_loader.reset();
}

bool GpuTextures::IsLoading() const {
    return m_loader && m_loader->IsBusy();
}

bool GpuTextures::HandToTheLoader(const Texture& texture) {
    const bool fromAFile = texture.GetFormat() == Texture::Format::Rgba && texture.m_pixels.empty() &&
                           !texture.m_assetPath.empty();
    if (!m_loader || !fromAFile) return false;
    const void* key = texture.m_identity.get();
    if (const auto loading = m_loading.find(key);
        loading != m_loading.end() && loading->second.revision == texture.m_revision)
        return true;
    const unsigned serial = ++m_loadsHanded;
    m_loading[key] = {texture.m_identity, texture.m_revision, serial};
    m_loader->Hand({.key = key,
                    .serial = serial,
                    .file = Assets::PathOf(texture.m_assetPath),
                    .name = texture.m_assetPath,
                    .baked = texture.m_assetPath.ends_with(".pixels"),
                    .width = texture.Width(),
                    .height = texture.Height()});
    return true;
}

// A copy is taken only for the picture that it was made for, if that still lives and has none of its own.
void GpuTextures::TakeLoaded(const void* waitFor) {
    if (!m_loader || m_loading.empty()) return;
    for (const Loader::Done& done : m_loader->TakeDone(waitFor)) {
        glClientWaitSync(done.uploaded, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(done.uploaded);
        const auto loading = m_loading.find(done.key);
        const bool current = loading != m_loading.end() && loading->second.serial == done.serial;
        const std::shared_ptr<const void> owner = current ? loading->second.owner.lock() : nullptr;
        const auto copy = m_copies.find(done.key);
        if (!owner || (copy != m_copies.end() && copy->second.revision)) {
            glDeleteTextures(1, &done.texture);
        } else {
            Copy& taken = m_copies[done.key];
            taken.texture.Adopt(done.texture);
            taken.owner = owner;
            taken.revision = loading->second.revision;
            taken.lastDrawnFrame = m_frame;
            taken.kept = true;
        }
        if (current) m_loading.erase(loading);
    }
}

void GpuTextures::Bind(int unit, const Texture* texture, glm::bvec2 repeat) {
    glActiveTexture(GL_TEXTURE0 + unit);
    BindCurrentCopy(texture ? *texture : *m_white);
    glBindSampler(unit, m_samplers[(repeat.x ? kRepeatU : 0) | (repeat.y ? kRepeatV : 0)]);
}

GpuState::Sampling GpuTextures::SamplingOf(const Texture* texture, glm::bvec2 repeat) const {
    const Texture& bound = texture ? *texture : *m_white;
    const int width = bound.Width();
    const int height = bound.Height();
    // As Upload makes them: a picture from a file or from encoded bytes has smaller levels, one made in
    // memory or drawn into has none.
    const bool levels =
        bound.GetFormat() == Texture::Format::Rgba && bound.m_pixels.empty() && LevelsOf(width, height) > 1;
    return {.alpha = bound.GetFormat() == Texture::Format::Alpha,
            .levels = levels,
            .powerOfTwoWidth = std::has_single_bit(unsigned(width)),
            .powerOfTwoHeight = std::has_single_bit(unsigned(height)),
            .repeatU = repeat.x,
            .repeatV = repeat.y};
}

void GpuTextures::PrepareShape(int shape) {
    // Large enough for as many levels as any larger picture has.
    constexpr int kPowerOfTwo = 16;
    constexpr int kOther = 12;
    const int width = shape & 1 ? kOther : kPowerOfTwo;
    const int height = shape & 2 ? kOther : kPowerOfTwo;
    glActiveTexture(GL_TEXTURE0);
    const GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    const int levels = LevelsOf(width, height);
    Allocate(GL_RGBA8, width, height, levels);
    MakeSmallerLevels(levels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

std::vector<std::vector<std::uint8_t>> GpuTextures::SmallerLevelsOf(glm::ivec2 size,
                                                                    std::span<const std::uint8_t> full) {
    const int levels = LevelsOf(size.x, size.y);
    const GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Allocate(GL_RGBA8, size.x, size.y, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, full.data());
    MakeSmallerLevels(levels);
    std::vector<std::vector<std::uint8_t>> smaller;
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (int level = 1; level < levels; ++level) {
        const glm::ivec2 side = PixelFile::SizeOfLevel(size, level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        std::vector<std::uint8_t>& pixels =
            smaller.emplace_back(std::size_t(side.x) * side.y * Image::kChannels);
        glReadPixels(0, 0, side.x, side.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return smaller;
}

void GpuTextures::Prepare(const Texture& texture) {
    if (IsCurrent(texture)) return;
    glActiveTexture(GL_TEXTURE0);
    BindCurrentCopy(texture);
}

GLuint GpuTextures::FramebufferOf(const RenderTexture& texture) {
    Copy& copy = BindCurrentCopy(texture);
    if (copy.framebuffer) return *copy.framebuffer;

    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    if (texture.HasDepth()) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depth);
    }
    return *copy.framebuffer;
}

void GpuTextures::DropUnused() {
    ++m_frame;
    if (m_keepRequestsSeen != Texture::s_keepRequests) {
        m_keepRequestsSeen = Texture::s_keepRequests;
        for (auto& [identity, copy] : m_copies) copy.kept = copy.lastDrawnFrame == m_frame - 1;
        m_keptFromFrame = m_frame;
    }
    if (m_builtRequestsSeen != Texture::s_builtRequests) {
        m_builtRequestsSeen = Texture::s_builtRequests;
        LetGoOfWhatNothingWants();
    }
    if (m_letGoRequestsSeen != Texture::s_letGoRequests) {
        m_letGoRequestsSeen = Texture::s_letGoRequests;
        m_letGoFromFrame = m_frame;
        m_letGoAt = Time::RealExact() + kSecondsToShowAScene;
    }
    if (m_letGoAt && Time::HasReachedReal(*m_letGoAt)) LetGoOfTheRest();
    TakeLoaded();
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.owner.expired(); });
    UploadOneAskedFor();
}

bool GpuTextures::IsCurrent(const Texture& texture) const {
    const auto copy = m_copies.find(texture.m_identity.get());
    return copy != m_copies.end() && copy->second.revision == texture.m_revision;
}

// A picture asked for by the new scene's windows is kept through the next letting go, drawn in the scene's
// first second or not: a window built behind the screen and shown later, as the gauges of a fight, would
// otherwise read its page again in its first frame. Those from files go to the loader, all at once; the
// others go up here, one a frame.
void GpuTextures::UploadOneAskedFor() {
    std::vector<std::weak_ptr<Texture>>& asked = Texture::s_toUpload;
    while (!asked.empty()) {
        const TexturePtr texture = asked.front().lock();
        asked.erase(asked.begin());
        if (!texture) continue;
        if (IsCurrent(*texture)) {
            m_copies[texture->m_identity.get()].kept = true;
            continue;
        }
        if (HandToTheLoader(*texture)) continue;
        glActiveTexture(GL_TEXTURE0);
        BindCurrentCopy(*texture).kept = true;
        return;
    }
}

// Behind a loading screen, before the new scene's pictures go up: the scene left keeps what it drew in the
// frame before the screen, and the screen and the new scene what they drew since and what they asked for.
// Without this, the pages of every window opened in the scene left would be held beside the new scene's
// until a second after the screen, the game's highest moment of memory.
void GpuTextures::LetGoOfWhatNothingWants() {
    for (const std::weak_ptr<Texture>& asked : Texture::s_toUpload) {
        const TexturePtr texture = asked.lock();
        const auto copy = texture ? m_copies.find(texture->m_identity.get()) : m_copies.end();
        if (copy != m_copies.end()) copy->second.kept = true;
    }
    std::erase_if(m_copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        return !copy.kept && !copy.framebuffer && copy.lastDrawnFrame < m_keptFromFrame;
    });
    // The heap's pages that the scene left and the start's loading left empty go back to the system before
    // the new scene's pictures go up, at the game's highest moment of memory (3 ms, behind the screen).
#ifdef M_MMAP_THRESHOLD
    malloc_trim(0);
#endif
}

void GpuTextures::LetGoOfTheRest() {
    m_letGoAt.reset();
    std::erase_if(m_copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        return !copy.kept && !copy.framebuffer && copy.lastDrawnFrame < m_letGoFromFrame;
    });
    for (auto& [identity, copy] : m_copies) copy.kept = false;
    std::ranges::move(Texture::s_toUploadAfterTheLetGo, std::back_inserter(Texture::s_toUpload));
    Texture::s_toUploadAfterTheLetGo.clear();
}

// A picture drawn while the loader still has it waits for it: it is on its way already, and likely nearly up.
GpuTextures::Copy& GpuTextures::BindCurrentCopy(const Texture& texture) {
    if (m_loading.contains(texture.m_identity.get()) && !IsCurrent(texture))
        TakeLoaded(texture.m_identity.get());
    Copy& copy = m_copies[texture.m_identity.get()];
    copy.lastDrawnFrame = m_frame;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.revision != texture.m_revision) {
        const bool hasStorage = copy.revision.has_value();
        const bool onlyRowsWritten = hasStorage && copy.revision == texture.m_rowsWrittenAfter &&
                                     texture.m_firstRowWritten < texture.m_endOfRowsWritten;
        copy.owner = texture.m_identity;
        copy.revision = texture.m_revision;
        Upload(texture, hasStorage, onlyRowsWritten);
        texture.m_firstRowWritten = texture.m_endOfRowsWritten = 0;
    }
    return copy;
}

void GpuTextures::Upload(const Texture& texture, bool hasStorage, bool onlyRowsWritten) {
    const int width = texture.Width();
    const int height = texture.Height();
    const RowBand band =
        onlyRowsWritten ? RowBand{texture.m_firstRowWritten, texture.m_endOfRowsWritten} : RowBand{0, height};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (texture.GetFormat() == Texture::Format::Target) {
        const std::vector<std::uint8_t> clear(std::size_t(width) * height * Image::kChannels);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    } else if (texture.GetFormat() == Texture::Format::Alpha) {
        UploadAlpha(texture.m_pixels, width, height, hasStorage, band);
    } else if (!texture.m_pixels.empty()) {
        UploadRgba(texture.m_pixels, width, height, hasStorage, band);
    } else if (texture.m_assetPath.ends_with(".pixels")) {
        BakedBytes file(Assets::PathOf(texture.m_assetPath));
        UploadBaked(file, texture.m_assetPath, width, height);
    } else if (!texture.m_assetPath.empty()) {
        UploadEncoded(Assets::Read(texture.m_assetPath).value_or(""), texture.m_assetPath);
    } else if (const std::string baked = texture.TakeDecoded(); !baked.empty()) {
        // Decoded on a thread of its own since it was made. A copy let go is decoded again below.
        BakedBytes bytes({reinterpret_cast<const std::uint8_t*>(baked.data()), baked.size()});
        UploadBaked(bytes, texture.Name(), width, height);
    } else {
        UploadEncoded(texture.m_encoded, texture.Name());
    }
}

}  // namespace nv
