// The baked, read-only files that ship with the game, by their path under one root, extension included:
// Assets::Read("config/sdk.txt"). A bundle is a folder of them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace nv::Assets {

// "assets" beside the program, unless the host or a test sets another.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// The file on disk, for a library that opens files itself. Empty for a path that leads out of the root.
std::filesystem::path PathOf(std::string_view path);

// True for a file and for a folder.
bool Exists(std::string_view path);

// Why an asset that must be there was not read: it is missing (or damaged), or it is there and cannot be
// opened now, as when the process has no file descriptor left. That one is no fault of the game's: it is said
// as such, as a warning, and a later try may read it, so nothing that failed this way is remembered as
// absent.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::error_code why);
    bool IsMissing() const { return m_missing; }
    // Whether this is the first failure of the file since it was last read: one that cannot be opened now is
    // said once until then, as it may be tried every frame meanwhile.
    bool IsNews() const { return m_news; }

private:
    bool m_missing;
    bool m_news;
};

// For an asset that must be there: the bytes, or an AssetError.
std::string Load(std::string_view path);
// For an asset that must be there: a missing one is reported as an error, one that cannot be opened now as a
// warning, and either gives nothing.
std::optional<std::string> Read(std::string_view path);
// For an asset that may be absent. One that is there but cannot be opened now gives nothing too, with a
// warning.
std::optional<std::string> TryRead(std::string_view path);

// Whether an asset is there but cannot be opened now, for loaders that open files on their own; says so once,
// as Read does.
bool CannotBeOpenedNow(std::string_view path);

// Logs the error "missing asset: <path>", for loaders that search on their own.
void ReportMissing(std::string_view path);

// The names of the files directly in a folder, with their extensions, sorted.
std::vector<std::string> List(std::string_view folder);

// Hands `recorder` every path that is asked of the assets, by any call above, on the thread that asks, until
// it is set again (empty for none): to learn what the game reads. Set it while no other thread reads assets.
void Record(std::function<void(std::string_view path)> recorder);

// Files that the code asks for by names of its own, which no other file names. The code that asks declares
// them beside itself, at namespace scope, and the bake fails where one of them is not made:
//   const Assets::Needed kKeyFile({"config/rsa_public_key.xml"}, "the socket channel's key");
// The names may be worked out, from a list of the code's own, when the bake asks for them.
class Needed {
public:
    Needed(std::vector<std::string> paths, std::string why);
    Needed(std::function<std::vector<std::string>()> paths, std::string why);

    struct Entry {
        std::function<std::vector<std::string>()> paths;
        std::string why;  // what the game takes it for
    };
    static const std::vector<Entry>& All();
};

}  // namespace nv::Assets
