#include "engine/io/Assets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace nv::Assets {
namespace {

namespace fs = std::filesystem;

fs::path& StoredRoot() {
    static fs::path root = Files::ProgramDirectory() / "assets";
    return root;
}

}  // namespace

const fs::path& Root() {
    return StoredRoot();
}

void SetRoot(fs::path root) {
    StoredRoot() = std::move(root);
}

fs::path PathOf(std::string_view path) {
    // Servers and save files name pictures too.
    return Files::StaysInside(path) ? Root() / path : fs::path();
}

bool Exists(std::string_view path) {
    return Files::Exists(PathOf(path));
}

std::optional<std::string> Read(std::string_view path) {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) {
        ReportMissing(path);
    }
    return bytes;
}

std::optional<std::string> TryRead(std::string_view path) {
    return Files::Read(PathOf(path));
}

void ReportMissing(std::string_view path) {
    Log::Error("missing asset: {}", path);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), noSuchFolder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace nv::Assets
