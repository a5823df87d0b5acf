// Gzip for what the game exchanges with its servers, and the unpacking of downloaded archives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nv::Compress {

// These four never throw: a failure is logged, and the answer is empty.
std::string CompressIt(std::string_view data);
std::string CompressStrToByte(std::string_view str);
std::string Decompress(std::string_view data);
// The second argument only picks this form, whose data is Base64 text.
std::string Decompress(std::string_view data, bool isStr);

// Gunzips a text that holds one byte in each character into another such. Throws CompressionError.
std::string UnZip(std::string_view value);

inline std::optional<std::string> DecompressByte() {
    return std::nullopt;
}

}  // namespace nv::Compress

namespace nv::ZipCompression {

// Unpacks an archive into a folder, skipping entries that would land outside it. After a failure, which is
// logged, the entries before it stay on disk.
bool SaveZip(const std::filesystem::path& path, std::string_view ZipByte, const std::string& password = {});

}  // namespace nv::ZipCompression
