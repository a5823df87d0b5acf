#include "standin/server/ServerConfig.h"

#include <algorithm>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"

namespace nv::standin {
namespace {

// Nothing but the record that ends an archive.
std::string EmptyZip() {
    constexpr size_t kEndRecordBytes = 22;
    std::string zip = "PK\5\6";
    zip.resize(kEndRecordBytes);
    return zip;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

// A folder's files, in the order of their names, or the archive that the path names.
std::string PictureArchive(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return ReadWhole(path);
    std::vector<ZipEntry> entries;
    for (const auto& file : std::filesystem::directory_iterator(path)) {
        if (file.is_regular_file())
            entries.push_back({file.path().filename().string(), ReadWhole(file.path())});
    }
    std::ranges::sort(entries, {}, &ZipEntry::name);
    return WriteZip(entries);
}

}  // namespace

std::filesystem::path ServerConfig::ShippedFile() {
    return Assets::PathOf("config/server.jsonc");
}

std::filesystem::path ServerConfig::QuietFile() {
    return Assets::PathOf("config/quiet.jsonc");
}

const JsonValue& ServerConfig::Section(std::string_view name) const {
    static const JsonValue kNone;
    const auto found = document.find(name);
    return found == document.end() ? kNone : *found;
}

ServerConfig ServerConfig::Load(const std::filesystem::path& file) {
    const std::string text = ReadWhole(file);
    ServerConfig config;
    try {
        config.document =
            JsonValue::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        FromJson(config.document, config);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    config.folder = file.parent_path();
    config.pictureArchive =
        config.boardPictures.empty() ? EmptyZip() : PictureArchive(file.parent_path() / config.boardPictures);
    return config;
}

}  // namespace nv::standin
