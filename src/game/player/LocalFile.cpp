#include "game/player/LocalFile.h"

#include "engine/core/Log.h"
#include "engine/core/ScopedFlag.h"
#include "engine/core/Text.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "game/player/DataProtect.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr const char* kBindStateKey = "bind_wechat";

void _ReadLocalSaveVer() {
    const std::string stored = KeyValueStore::GetString(LocalFile::StrLocalSaveVer, "0");
    if (const std::optional<int64_t> version = ParseLong(stored)) {
        LocalFile::SetVer(*version);
    } else {
        Log::Warning("localFileVer Parse Error : {}", stored);
    }
}

void _ReadMainInfo() {
    const JSONObject main = SaveFile::Read(SaveFile::kMain).json;
    LocalFile::Lv = main["t1"].i();
    LocalFile::Exp = main["t2"].i();
    LocalFile::Jewel = main["t3"].i();
    LocalFile::Gold = main["t4"].i();
}

}  // namespace

NV_COMPONENT(LocalFile);

void LocalFile::ReadAtStart() {
    bReadEnd = false;
    // A save that a crash cut off is finished, or taken back, before the files are looked at.
    SaveFile::FinishInterruptedSet();
    CheckFile();
    _ReadLocalSaveVer();
    if (State == LFileState::Ok) _ReadMainInfo();
    bReadEnd = true;
    SetBindState(KeyValueStore::GetInt(kBindStateKey));
}

void LocalFile::CheckFile() {
    State = LFileState::Ok;
    for (const char* name : {SaveFile::kMain, SaveFile::kAqua, SaveFile::kSet}) {
        const LFileState state = SaveFile::Read(name).state;
        if (state != LFileState::Ok) State = state;
        if (state == LFileState::NotExist) return;
    }
}

// As the parts stand once what is on its way to the disk is there.
std::optional<std::string> LocalFile::GetSaveData(std::string_view fileName) {
    DiskWriter::WaitForAll();
    const std::optional<std::string> stored = Files::Read(SaveFile::PathOf(fileName));
    return stored ? DataProtect::DecryptTextStr(*stored) : std::nullopt;
}

void LocalFile::SetVer(int64_t version) {
    _ver = version;
    KeyValueStore::SetString(StrLocalSaveVer, std::to_string(version));
    KeyValueStore::Save();
}

void LocalFile::SetBindState(int state) {
    _bindState = state;
    KeyValueStore::SetInt(kBindStateKey, state);
    KeyValueStore::Save();
}

void LocalFile::Lock(int64_t version, const Action& action) {
    const ScopedFlag locked(IsLock);
    action();
    if (version == 0 && _ver != 0)
        UserInfo::ExEvt(fmt::format("Err： LocalFile Ver = {} but new ver = 0", _ver));
    SetVer(version);
}

}  // namespace nv
