// Gzip data and zip archives. Both come from the network, so unpacking has a limit.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Data that is damaged or cut short, a wrong password, or more bytes than the limit allows.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What would unpack to more than the caller's limit: the data may be sound, but is too large to take.
class UnpackLimitError : public CompressionError {
public:
    using CompressionError::CompressionError;
};

inline constexpr size_t kDefaultUnpackLimit = 64 * 1024 * 1024;

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view packed, size_t limit = kDefaultUnpackLimit);

struct ZipEntry {
    std::string name;  // as the archive gives it, so not to be trusted; a folder's ends in "/"
    std::string bytes;
};

// An archive of the entries as they are, uncompressed.
std::string WriteZip(const std::vector<ZipEntry>& entries);

// Hands over the entries in the archive's order. The limit is for all of them together.
void ReadZip(std::string_view archive, const std::string& password,
             const std::function<void(const ZipEntry&)>& onEntry, size_t limit = kDefaultUnpackLimit);

}  // namespace nv
