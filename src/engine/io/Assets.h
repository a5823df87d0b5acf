// The baked, read-only files that ship with the game, by their path under one root, extension included:
// Assets::Read("config/sdk.txt"). A bundle is a folder of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv::Assets {

// "assets" beside the program, unless the host or a test sets another.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// The file on disk, for a library that opens files itself. Empty for a path that leads out of the root.
std::filesystem::path PathOf(std::string_view path);

// True for a file and for a folder.
bool Exists(std::string_view path);

// For an asset that must be there: a missing one is reported, and gives nothing.
std::optional<std::string> Read(std::string_view path);
// For an asset that may be absent.
std::optional<std::string> TryRead(std::string_view path);

// Logs the error "missing asset: <path>", for loaders that search on their own.
void ReportMissing(std::string_view path);

// The names of the files directly in a folder, with their extensions, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace nv::Assets
