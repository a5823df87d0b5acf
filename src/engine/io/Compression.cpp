#include "engine/io/Compression.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

namespace nv {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapper
constexpr int kMemoryLevel = 8;

using Block = std::array<char, 16 * 1024>;

void AppendWithinLimit(std::string& bytes, std::string_view more, size_t limit) {
    if (bytes.size() + more.size() > limit)
        throw UnpackLimitError("the data unpacks to more than is allowed");
    bytes += more;
}

// Feeds all of `input` through deflate or inflate.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                 size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    Block block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw CompressionError(
                fmt::format("gzip: {}", stream.msg ? stream.msg : "the data ends too early"));
        }
        AppendWithinLimit(output, {block.data(), block.size() - stream.avail_out}, limit);
    }
    return output;
}

[[noreturn]] void ThrowZipError(const char* cause) {
    throw CompressionError(fmt::format("zip: {}", cause));
}

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

ZipArchive OpenZip(std::string_view bytes) {
    // The library would take no bytes for a new, empty archive.
    if (bytes.empty()) ThrowZipError("no data");
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorGuard(&error, zip_error_fini);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    ZipArchive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);
        ThrowZipError(zip_error_strerror(&error));
    }
    return archive;
}

ZipEntry ReadEntry(zip_t* archive, zip_uint64_t index, size_t limit) {
    const char* name = zip_get_name(archive, index, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!name || !file) ThrowZipError(zip_strerror(archive));
    ZipEntry entry{.name = name};
    Block block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) ThrowZipError(zip_file_strerror(file.get()));
        AppendWithinLimit(entry.bytes, {block.data(), static_cast<size_t>(count)}, limit);
    }
    return entry;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw CompressionError("gzip: out of memory");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> guard(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, SIZE_MAX);
}

std::string Gunzip(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw CompressionError("gzip: out of memory");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed, limit);
}

void ReadZip(std::string_view archive, const std::string& password,
             const std::function<void(const ZipEntry&)>& onEntry, size_t limit) {
    const ZipArchive zip = OpenZip(archive);
    if (!password.empty()) zip_set_default_password(zip.get(), password.c_str());
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const ZipEntry entry = ReadEntry(zip.get(), index, limit);
        limit -= entry.bytes.size();
        onEntry(entry);
    }
}

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out.push_back(static_cast<char>(value >> (8 * byte) & 0xff));
}

}  // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    constexpr uint32_t kLocal = 0x04034b50;
    constexpr uint32_t kCentral = 0x02014b50;
    constexpr uint32_t kEnd = 0x06054b50;
    constexpr int kVersion = 20;
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const auto crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                                     static_cast<uInt>(entry.bytes.size())));
        const auto size = static_cast<uint32_t>(entry.bytes.size());
        const auto offset = static_cast<uint32_t>(archive.size());
        // Version, flags, method (stored), time, date, then the sums and sizes.
        const auto common = [&](std::string& out) {
            Put(out, 0, 2);
            Put(out, 0, 2);
            Put(out, 0, 2);
            Put(out, 0, 2);
            Put(out, crc, 4);
            Put(out, size, 4);
            Put(out, size, 4);
            Put(out, static_cast<uint32_t>(entry.name.size()), 2);
            Put(out, 0, 2);
        };
        Put(archive, kLocal, 4);
        Put(archive, kVersion, 2);
        common(archive);
        archive += entry.name;
        archive += entry.bytes;

        Put(directory, kCentral, 4);
        Put(directory, kVersion, 2);
        Put(directory, kVersion, 2);
        common(directory);
        Put(directory, 0, 2);  // comment
        Put(directory, 0, 2);  // disk
        Put(directory, 0, 2);  // internal attributes
        Put(directory, 0, 4);  // external attributes
        Put(directory, offset, 4);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    Put(archive, kEnd, 4);
    Put(archive, 0, 2);
    Put(archive, 0, 2);
    Put(archive, static_cast<uint32_t>(entries.size()), 2);
    Put(archive, static_cast<uint32_t>(entries.size()), 2);
    Put(archive, static_cast<uint32_t>(directory.size()), 4);
    Put(archive, directoryOffset, 4);
    Put(archive, 0, 2);
    return archive;
}

}  // namespace nv
