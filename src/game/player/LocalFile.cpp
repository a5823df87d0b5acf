#include "game/player/LocalFile.h"

#include "engine/core/Log.h"
#include "engine/core/ScopedFlag.h"
#include "engine/core/Text.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "game/net/Regist.h"
#include "game/player/DataProtect.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr const char* kBindStateKey = "bind_wechat";

// False when the preferences held no counter that reads.
bool _ReadLocalSaveVer() {
    const bool kept = KeyValueStore::HasKey(LocalFile::StrLocalSaveVer);
    const std::string stored = KeyValueStore::GetString(LocalFile::StrLocalSaveVer, "0");
    if (const std::optional<int64_t> version = ParseLong(stored)) {
        LocalFile::SetVer(*version);
        return kept;
    }
    Log::Warning("localFileVer Parse Error : {}", stored);
    return false;
}

// The main part as the load will find it: its previous generation when the file cannot be read.
JSONObject MainAsLoaded() {
    SaveFile::Reading main = SaveFile::Read(SaveFile::kMain);
    if (main.state != LFileState::Ok) main = SaveFile::ReadPrevious(SaveFile::kMain);
    return main.state == LFileState::Ok ? main.json : JSONObject::obj();
}

// The player's server id and the save version counter live in the device's preferences, and the save holds
// them too. A lost or damaged preferences file must not make the player a new one, whose order ids and cloud
// copy are not theirs, nor put the save back to version 0.
void _KeepWhatThePreferencesLost(bool versionKept) {
    const JSONObject main = MainAsLoaded();
    if (Regist::UID() < 1) {
        int id = main["t172"].i();
        if (id < 1) id = SaveFile::Read(SaveFile::kSet).json["t8"].i();
        if (id >= 1 && !KeyValueStore::IsRead()) {
            // Nothing was forgotten: the file stands, and is read again before it is written.
            Log::Warning("the device's preferences cannot be opened now; the save says the player is {}", id);
            Regist::SetUID(id);
        } else if (id >= 1) {
            Log::Warning("the device had forgotten its player; the save says {}", id);
            UserInfo::ExEvt(fmt::format("Load:player id from the save>{}", id));
            Regist::SetUID(id);
        }
    }
    if (!versionKept) {
        if (const int64_t version = main["t171"].l(); version > LocalFile::Ver()) LocalFile::SetVer(version);
    }
    LocalFile::PlayerKnownAtStart = Regist::UID() >= 1;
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
    _KeepWhatThePreferencesLost(_ReadLocalSaveVer());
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
