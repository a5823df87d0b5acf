/*
 * Loads and saves the player's settings and profile through one table of JSON keys, and announces
 * changes of name, avatar and player id through events. Loading fills the fields directly, so no
 * event fires then; the setters store the new value first and then raise the event. The player id
 * is settled lazily, when it is asked for.
 */
#include "game/player/SettingData.h"

#include <array>

#include "engine/core/Random.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/GoDoor.h"
#include "game/net/GoUtil.h"
#include "game/net/socket/NetManager.h"
#include "game/player/RecordKeys.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/settings/NickNameData.h"

namespace nv {
namespace {

constexpr int kAvatars = 14;
// Stands in for the fish avatars of older saves.
constexpr const char* kFishAvatarStandIn = "009";

}  // namespace

// Read and Write share this table, so a renamed key no longer finds the value in existing saves.
// The return type is deduced, so the definition must stay above both.
const auto& SettingData::Keys() {
    static constexpr std::array kKeys{
        Stored<&SettingData::m_bBgMusic>("t1"),     Stored<&SettingData::m_bEffect>("t2"),
        Stored<&SettingData::m_bVIB>("t3"),         Stored<&SettingData::m_bAccel>("t4"),
        Stored<&SettingData::m_strAvatar>("t6"),    Stored<&SettingData::m_strName>("t7"),
        Stored<&SettingData::m_iID>("t8"),          Stored<&SettingData::m_iTimesChangeName>("t9"),
        Stored<&SettingData::m_iPayVersion>("t10"), Stored<&SettingData::IconLink>("t11"),
    };
    return kKeys;
}

void SettingData::Read(const JSONObject& json) {
    ReadKeys(*this, json, Keys());
    // An avatar saved as "F03", for example, becomes "009" here, after the keys are read and
    // before anyone sees it.
    if (m_strAvatar.starts_with('F')) m_strAvatar = kFishAvatarStandIn;
    if (m_strName.empty()) m_strName = RandomName();
}

void SettingData::Write(JSONObject& json) const {
    WriteKeys(*this, json, Keys());
}

void SettingData::SetDefalutData() {
    // Padded to three digits: a draw of 7 gives "007".
    SetAvatar(fmt::format("{:03}", Random::Range(1, kAvatars + 1)));
    SetName(RandomName());
}

std::string SettingData::RandomName() {
    return NickNameData::Instance().ThreePartName();
}

void SettingData::SetName(std::string name) {
    if (name == m_strName) {
        if (DebugSwitch::bOn) Log::Info("SettingData Change Name Failed {}", name);
        return;
    }
    m_strName = std::move(name);
    OnNameChange(m_strName);
}

void SettingData::SetAvatar(std::string avatar) {
    if (avatar == m_strAvatar) {
        if (DebugSwitch::bOn) Log::Info("Repeat set _iAvatar idx {}", avatar);
        return;
    }
    m_strAvatar = std::move(avatar);
    OnAvatarChange(m_strAvatar);
}

// A getter that can change the id and fire its event. With 5 stored, a server id of 0 keeps 5,
// while 8 replaces it.
int SettingData::IPlayerID() {
    const int serverId = GoUtil::UID();
    if (m_iID < 1) {
        SetIPlayerID(GoDoor::Indonesia || BetaMode::IsBeta ? serverId : NetManager::GetUserId());
    } else if (serverId >= 1 && m_iID != serverId) {
        Log::Warning("读取存档的UID ： {}新UID ： {}", m_iID, serverId);
        SetIPlayerID(serverId);  // whoever follows the id, such as the order pool, learns of it
    }
    return m_iID;
}

// An id below 1 is dropped, so the stored one stays. Unlike the name and avatar, setting the same
// id again still fires the event.
void SettingData::SetIPlayerID(int id) {
    if (id < 1) {
        if (DebugSwitch::bOn) Log::Info("Set PlayerId to SettingData Fail.");
        return;
    }
    m_iID = id;
    EvtOnPlayerIdChange(id);
}

}  // namespace nv
