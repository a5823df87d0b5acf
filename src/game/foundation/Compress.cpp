/*
 * Wraps the engine's gzip and zip routines for the game. The gzip functions run their work through
 * OrEmpty, which turns a CompressionError into an empty answer, except UnZip, which lets it
 * through. SaveZip hands each archive entry to SaveEntry and stops at the first that cannot be
 * written.
 */
#include "game/foundation/Compress.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Compression.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace nv {
namespace {

std::string OrEmpty(auto work) {
    try {
        return work();
    } catch (const CompressionError& error) {
        Log::Warning("Exception : {}", error.what());
        return {};
    }
}

void SaveEntry(const std::filesystem::path& folder, const ZipEntry& entry) {
    // Comes first, so that the folder check and the trailing slash test also hold for names
    // written with backslashes.
    const std::string name = Replace(entry.name, "\\", "/");
    if (name.empty() || !Files::StaysInside(name)) return;
    if (name.ends_with('/')) {
        std::filesystem::create_directories(folder / name);
    } else if (!Files::WriteAtomic(folder / name, entry.bytes)) {
        // Thrown to break off ReadZip; SaveZip catches it and returns false.
        throw std::runtime_error("cannot unpack " + name);
    }
}

}  // namespace

std::string Compress::CompressIt(std::string_view data) {
    return OrEmpty([&] { return Gzip(data); });
}

std::string Compress::CompressStrToByte(std::string_view str) {
    return CompressIt(str);
}

std::string Compress::Decompress(std::string_view data) {
    return OrEmpty([&] { return Gunzip(data); });
}

std::string Compress::Decompress(std::string_view data, bool /*isStr*/) {
    return OrEmpty([&] {
        const std::optional<std::string> bytes = Base64Decode(data);
        // Uses the exception type that OrEmpty catches, so bad Base64 also ends as an empty
        // answer.
        if (!bytes) throw CompressionError("the text is not Base64");
        return Gunzip(*bytes);
    });
}

std::string Compress::UnZip(std::string_view value) {
    std::string packed;
    // Each character becomes one byte: U+00E9 becomes 0xE9.
    for (const char16_t unit : ToUtf16(value)) packed += static_cast<char>(unit);
    std::string text;
    // Unsigned, so that bytes from 0x80 up become the characters U+0080 to U+00FF and not negative
    // values.
    for (const unsigned char byte : Gunzip(packed)) AppendChar(text, byte);
    return text;
}

bool ZipCompression::SaveZip(const std::filesystem::path& path, std::string_view ZipByte,
                             const std::string& password) {
    try {
        ReadZip(ZipByte, password, [&](const ZipEntry& entry) { SaveEntry(path, entry); });
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace nv
