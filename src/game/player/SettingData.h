#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace nv {

class JSONObject;

// The player's settings and profile.
class SettingData {
public:
    void Read(const JSONObject& json);
    void Write(JSONObject& json) const;

    // Draws an avatar and a nickname.
    void SetDefalutData();
    static std::string RandomName();

    const std::string& Name() const { return m_strName; }
    void SetName(std::string name);
    const std::string& Avatar() const { return m_strAvatar; }  // "001" to "014"
    void SetAvatar(std::string avatar);
    // Reading it takes over the id that the server has given. Below 1 while there is none.
    int IPlayerID();
    void SetIPlayerID(int id);

    bool m_bBgMusic = true;
    bool m_bEffect = true;
    bool m_bVIB = true;
    bool m_bAccel = false;  // tilting the device steers the landing
    std::string IconLink;   // the picture of the bound account
    int m_iTimesChangeName = 0;
    int m_iPayVersion = 0;
    bool m_bShowCdkAndPingLun = false;  // the gift-code and review buttons; not saved

    Event<const std::string&> OnNameChange;
    Event<const std::string&> OnAvatarChange;
    Event<int> EvtOnPlayerIdChange;

private:
    static const auto& Keys();

    std::string m_strAvatar;
    std::string m_strName;
    int m_iID = -1;
};

}  // namespace nv
