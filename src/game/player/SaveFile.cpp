#include "game/player/SaveFile.h"

#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/player/DataProtect.h"
#include "game/player/UserInfo.h"

namespace nv::SaveFile {
namespace {

// Damaged files that could not be moved. Each write tries again first.
std::set<std::string> g_inTheWay;

bool MoveAside(const std::string& path) {
    std::string kept;
    int number = 0;
    do {
        kept = fmt::format("{}.damaged{}", path, ++number);
    } while (Files::Exists(kept));

    std::error_code error;
    std::filesystem::rename(path, kept, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("cannot set {} aside: {}", path, error.message());
        g_inTheWay.insert(path);
        return false;
    }
    if (!error) Log::Warning("a damaged save file is kept as {}", kept);
    g_inTheWay.erase(path);
    return true;
}

}  // namespace

std::string PathOf(std::string_view name) {
    return UserInfo::RootPath().append(name);
}

Reading Read(std::string_view name) {
    const std::string path = PathOf(name);
    if (!Files::Exists(path)) return {.state = LFileState::NotExist};
    const std::string stored = Files::Read(path).value_or("");
    if (stored.empty()) return {.state = LFileState::ErrRead, .reason = "Read-Nil"};
    const std::string plain = DataProtect::DecryptTextStr(stored).value_or("");
    if (plain.empty()) return {.state = LFileState::ErrDecrypt, .reason = "Decrypt-Nil"};
    try {
        JSONObject json(plain);
        if (json.type() != JSONObject::Type::OBJECT) throw JsonError("not an object");
        return {.json = std::move(json)};
    } catch (const JsonError& error) {
        return {.state = LFileState::ErrJson, .reason = error.what()};
    }
}

void SetAside(std::string_view name) {
    MoveAside(PathOf(name));
}

bool Write(std::string_view name, std::string_view text) {
    const std::string path = PathOf(name);
    if (g_inTheWay.contains(path) && !MoveAside(path)) return false;
    return Files::WriteAtomic(path, text);
}

}  // namespace nv::SaveFile
