/*
 * Makes pictures from asset files, from encoded bytes or as blank pixels, settling their size at
 * once and leaving the upload for later. Load shares one object a file through weak pointers and
 * prefers a whole baked file to the PNG. FromEncoded decodes in the background within a byte
 * budget, which TakeDecoded gives back. Around a change of scene, KeepWhatIsShown,
 * UploadWhatWasAskedFor and LetGoOfTheRest are called in that order and leave their requests in
 * static counters and lists.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Assets.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFile.h"

namespace nv {
namespace {

constexpr int kMaxSide = 8192;
// Just enough to reach the end of the height, which takes bytes 20 to 23.
constexpr std::size_t kPngHeaderSize = 24;

std::optional<glm::ivec2> SizeInPngHeader(std::string_view bytes) {
    if (bytes.size() < kPngHeaderSize || !bytes.starts_with("\x89PNG")) return std::nullopt;
    const auto number = [&](std::size_t offset) {
        std::uint32_t value = 0;
        // The highest byte comes first: 0, 0, 2, 0 gives 2 << 8, which is 512.
        for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
        return static_cast<int>(value);
    };
    return glm::ivec2(number(16), number(20));
}

std::optional<glm::ivec2> SizeOfEncoded(std::string_view bytes) {
    std::optional<glm::ivec2> size = SizeInPngHeader(bytes);
    if (!size) {
        // Without a PNG header the size is found only by decoding the whole picture, which is then
        // dropped.
        if (const std::optional<Image> image = Image::Decode(bytes))
            size.emplace(image->width, image->height);
    }
    // A header's number too large for an int turns negative, and is refused here along with zero.
    const bool usable = size && std::min(size->x, size->y) > 0 && std::max(size->x, size->y) <= kMaxSide;
    return usable ? size : std::nullopt;
}

std::optional<glm::ivec2> SizeOfAsset(const std::string& path) {
    std::string header(kPngHeaderSize, '\0');
    std::ifstream file(Assets::PathOf(path), std::ios::binary);
    if (!file.read(header.data(), kPngHeaderSize)) return std::nullopt;
    // A PNG is measured by its first 24 bytes alone; another kind of picture is read whole.
    return SizeOfEncoded(SizeInPngHeader(header) ? header : Assets::TryRead(path).value_or(""));
}

// A baked file is whole when it holds all the rows that its header promises.
std::optional<glm::ivec2> SizeOfBaked(const std::string& path) {
    std::string header(PixelFile::kHeaderSize, '\0');
    // Opened at its end, so that tellg gives the file's size. When the file did not open, the seek
    // below fails and the size is not used.
    std::ifstream file(Assets::PathOf(path), std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = file.tellg();
    if (!file.seekg(0) || !file.read(header.data(), PixelFile::kHeaderSize)) return std::nullopt;
    const std::optional<PixelFile::Shape> shape = PixelFile::ShapeInHeader(header);
    if (!shape || std::size_t(fileSize) != PixelFile::FileSize(*shape)) return std::nullopt;
    return shape->size;
}

int BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Alpha ? 1 : Image::kChannels;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, Format format)
    : m_name(std::move(name)), m_width(width), m_height(height), m_format(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs at least one pixel");
}

std::string Texture::FileOf(std::string_view path) {
    std::string file(path);
    // Only these two endings count, in lower case: "Hall.v2" becomes "Hall.v2.png".
    if (!file.ends_with(".png") && !file.ends_with(".jpg")) file += ".png";
    return file;
}

namespace {

std::vector<std::string> PictureFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) files.push_back(Texture::FileOf(path));
    return files;
}

}  // namespace

NeededPictures::NeededPictures(std::vector<std::string> paths, std::string why)
    : Assets::Needed(PictureFiles(paths), std::move(why)) {}

NeededPictures::NeededPictures(std::function<std::vector<std::string>()> paths, std::string why)
    : Assets::Needed([paths = std::move(paths)] { return PictureFiles(paths()); }, std::move(why)) {}

TexturePtr Texture::Load(std::string_view path, bool* notNow) {
    // Weak pointers, so the map keeps no picture alive: once its last holder lets go, the next
    // Load makes it anew.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;

    const std::string file = FileOf(path);
    if (TexturePtr texture = loaded[file].lock()) return texture;

    // Baked ready to upload beside its PNG, as the bake leaves every picture; a damaged one is passed over.
    std::string source = file;
    std::optional<glm::ivec2> size;
    if (const std::string baked = PixelFile::PathBeside(file);
        file.ends_with(".png") && Assets::Exists(baked)) {
        size = SizeOfBaked(baked);
        if (size) source = baked;
        // A baked file that cannot be opened just now is not taken for a damaged one. Returning
        // here keeps the PNG from being settled on and shared in its place.
        const bool unopened = !size && Assets::CannotBeOpenedNow(baked);
        if (notNow) *notNow = unopened;
        if (unopened) return nullptr;
        if (!size) Log::Warning("the picture \"{}\" is damaged, and its PNG is drawn in its place", baked);
    }
    if (!size) size = SizeOfAsset(file);
    if (!size) {
        // Not every path that returns a picture writes notNow, so a caller starts it at false.
        if (notNow) *notNow = Assets::CannotBeOpenedNow(file);
        return nullptr;
    }
    // The name comes from the picture's own file, while the asset path may be that of the baked
    // one. The constructor is protected, which rules out make_shared.
    TexturePtr texture(new Texture(std::filesystem::path(file).stem(), size->x, size->y, Format::Rgba));
    texture->m_assetPath = source;
    loaded[file] = texture;
    return texture;
}

void Texture::KeepWhatIsShown() {
    ++s_keepRequests;
    // From here NoteAskedFor records pictures, until one of the two methods below ends the list. A
    // second call starts an empty one.
    s_askedFor.emplace();
    s_toUploadAfterTheLetGo.clear();  // the scene they were for is being left
}

void Texture::LetGoOfTheRest() {
    ++s_letGoRequests;
    // What is still waiting is uploaded at its first draw, and counted for the new scene only if it is drawn.
    s_askedFor.reset();
    s_toUpload.clear();
}

void Texture::UploadWhatWasAskedFor() {
    if (!s_askedFor) return;
    // Once each. What an earlier screen asked for and no frame has uploaded yet is no longer wanted.
    const auto before = [](const auto& a, const auto& b) { return a.owner_before(b); };
    // Sorting by owner brings equal pointers together, as unique needs: A, B, A becomes A, A, B
    // and then A, B. Owners can be compared even when a picture is already gone. The order of
    // asking is lost.
    std::ranges::sort(*s_askedFor, before);
    const auto same = [&](const auto& a, const auto& b) { return !before(a, b) && !before(b, a); };
    s_askedFor->erase(std::unique(s_askedFor->begin(), s_askedFor->end(), same), s_askedFor->end());
    s_toUpload = std::move(*s_askedFor);
    s_askedFor.reset();
    ++s_builtRequests;
}

TexturePtr Texture::FromEncoded(std::string bytes, std::string name) {
    const std::optional<glm::ivec2> size = SizeOfEncoded(bytes);
    if (!size) return nullptr;
    TexturePtr texture(new Texture(std::move(name), size->x, size->y, Format::Rgba));
    texture->m_encoded = std::move(bytes);
    // Counted with all its levels, though Encode has no maker here and may store the full size
    // alone. A picture of 2048 by 2048 takes 16 MiB at full size, over the budget of 8, so it is
    // not decoded ahead.
    const std::size_t baked = PixelFile::FileSize({*size, PixelFile::LevelsOf(*size)});
    if (baked > kDecodedAheadBytes) return texture;
    // Pictures that are gone or already taken leave the queue first, since the loop below locks
    // the front without checking it.
    std::erase_if(s_decodedAhead, [](const std::weak_ptr<Texture>& ahead) {
        const TexturePtr held = ahead.lock();
        return !held || !held->IsDecodedAhead();
    });
    while (s_decodedAheadBytes + baked > kDecodedAheadBytes && !s_decodedAhead.empty()) {
        // Gives back that picture's share of the budget and drops its pixels, waiting for its
        // thread if it still runs. Its encoded bytes remain for a later decode.
        s_decodedAhead.front().lock()->TakeDecoded();
        s_decodedAhead.pop_front();
    }
    s_decodedAheadBytes += baked;
    s_decodedAhead.push_back(texture);
    try {
        // The thread sees the picture's own bytes through a view and does not keep the picture
        // alive. The destructor calls TakeDecoded, which waits for the thread, so the bytes
        // outlast it; they must not change meanwhile.
        texture->m_baked = std::async(std::launch::async, [encoded = std::string_view(texture->m_encoded)] {
            const std::optional<DecodedPixels> decoded = DecodedPixels::Decode(encoded);
            return decoded ? PixelFile::Encode(decoded->Width(), decoded->Height(), decoded->Pixels()) : "";
        });
    } catch (const std::system_error& error) {
        Threads::DoWithout("a model's pictures", error, "each is decoded as it is first drawn");
        // No thread started, so the share and the queue entry just added are undone. The picture
        // itself is still good.
        s_decodedAheadBytes -= baked;
        s_decodedAhead.pop_back();
        return texture;
    }
    texture->m_bakedBytes = baked;
    return texture;
}

std::string Texture::TakeDecoded() const {
    if (!m_baked.valid()) return {};
    // Taking the result leaves the future invalid, so a second call returns early and the share is
    // given back only once.
    s_decodedAheadBytes -= m_bakedBytes;
    return m_baked.get();
}

TexturePtr Texture::Create(int width, int height, Format format) {
    TexturePtr texture(new Texture({}, width, height, format));
    // The new bytes are zero, which is transparent in either format that holds pixels.
    texture->m_pixels.resize(std::size_t(width) * height * BytesPerPixel(format));
    return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelSize = BytesPerPixel(m_format);
    const std::size_t rowSize = width * pixelSize;
    const bool inside =
        std::min({x, y, width, height}) >= 0 && x + width <= m_width && y + height <= m_height;
    // Only a created texture has pixels here. The given rows are packed without gaps, and bytes
    // beyond the block are ignored.
    if (m_pixels.empty() || !inside || pixels.size() < rowSize * height) {
        throw std::out_of_range("the block does not fit the texture, or the texture cannot be written");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + row * rowSize, rowSize,
                    m_pixels.data() + (std::size_t(y + row) * m_width + x) * pixelSize);
    }
    // Equal ends mean no rows are waiting, so this write starts the range. Later ones only widen
    // it: rows 4 to 8 and then 10 to 12 give [4, 12), untouched rows between included, and the
    // revision noted stays the one before the first write.
    if (m_firstRowWritten == m_endOfRowsWritten) {
        m_rowsWrittenAfter = m_revision;
        m_firstRowWritten = y;
        m_endOfRowsWritten = y + height;
    } else {
        m_firstRowWritten = std::min(m_firstRowWritten, y);
        m_endOfRowsWritten = std::max(m_endOfRowsWritten, y + height);
    }
    ++m_revision;
}

bool FromText(std::string_view text, TexturePtr& texture) {
    texture = text.empty() ? nullptr : Texture::Load(text);
    // Empty text is a valid way to ask for no picture; a path that loads nothing is a failure.
    return texture || text.empty();
}

}  // namespace nv
