/*
 * Reads the stored id on creation, then runs a routine that asks the server until the id is at
 * least 1. The routine first waits for an existing player to load, or marks a first run if there
 * is none. OnReply stores the id, which ends the loop, and the gathered lines are sent after that.
 * The id and the lines are static, while the reply flag belongs to the component.
 */
#include "game/net/Regist.h"

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/net/GoUtil.h"
#include "game/platform/JGPlugin.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr std::string_view kUidKey = "reguid";
constexpr std::string_view kNewPlayerKey = "newplayer";
constexpr std::string_view kStartRecordKey = "StartRecord";  // the first-steps statistics clear it
constexpr float kRetrySeconds = 5;

void SendExData(std::string& lines) {
    if (lines.empty()) return;
    RegInfo info = GoUtil::Get_RegInfo();
    // The exchange empties the buffer as it hands the lines over, so a second call doesn't send
    // them again.
    info.ExWhy = std::exchange(lines, {});
    GoUtil::TrySend({GoProtocol::reg, "ex", std::move(info)});
}

}  // namespace

NV_COMPONENT(Regist);

void Regist::OnCreate() {
    _uid = KeyValueStore::GetInt(kUidKey);
}

void Regist::OnStart() {
    StartRoutine(Register());
}

// On disk at once: a device that forgot its id would leave its cloud copy behind.
void Regist::SetUID(int uid) {
    _uid = uid;
    KeyValueStore::SetInt(kUidKey, uid);
    KeyValueStore::Save();
}

bool Regist::IsNewPlayerPending() {
    return KeyValueStore::GetInt(kNewPlayerKey) == 1;
}

Routine Regist::Register() {
    if (Files::Exists(UserInfo::RootPath())) {
        co_await Until([] { return UserInfo::LoadEnd; });
    } else {
        KeyValueStore::SetInt(kNewPlayerKey, 1);
        KeyValueStore::SetInt(kStartRecordKey, 1);
    }

    while (_uid < 1) {
        if (Log::GO) Log::Info("---try regist---{}", DateTime::Now().ToString());
        // Cleared before the send, since clearing it afterwards could wipe out a reply that had
        // already come.
        _bRegOnceEnd = false;
        GoUtil::UnCheckSend({GoProtocol::reg, "regv2", GoUtil::Get_RegInfo(), Bind(this, &Regist::OnReply)});
        // The two waits together keep tries at least 5 seconds apart and hold back the next one
        // until the last is answered.
        co_await Seconds(kRetrySeconds);
        co_await Until([this] { return _bRegOnceEnd; });
        co_await NextFrame();
    }
    CheckExData();
}

void Regist::OnReply(bool ok, const GoReply& reply) {
    _bRegOnceEnd = true;
    // A failed or empty reply counts as id 0, which stores nothing and lets the loop try again.
    const int uid = ok && reply ? ToInt(*reply) : 0;
    if (Log::GO) Log::Info("RegistUID:{}", uid);
    if (uid < 1) return;

    // Goes before SetUID, whose save then covers both the cleared mark and the new id.
    KeyValueStore::SetInt(kNewPlayerKey, 0);
    SetUID(uid);
    CloudFile::OnRegistered();
    JGPlugin::AddTag(DateTime::Now().ToString("yyyy.M.d"));
}

void Regist::ExDataIn(const std::string& strExMsg) {
    (UserInfo::LoadEnd ? sbSave : sbLoad) += strExMsg + '\n';
}

void Regist::CheckExData() {
    SendExData(sbLoad);
    SendExData(sbSave);
}

}  // namespace nv
