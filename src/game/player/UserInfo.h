#pragma once

#include <cstdint>

#include "game/foundation/Singleton.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"

namespace nv {

// The player's state: it owns the save records.
class UserInfo : public Singleton<UserInfo> {
public:
    // The owned item with this unique id, or null.
    GeneralProp* GetProp(int64_t nPropUID);

    SaveData_UserInfo UserData;
    SettingData SetData;
    int m_iMapIdx = 0;
};

}  // namespace nv
