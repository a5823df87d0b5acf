#pragma once

namespace nv {

// The player's settings and identity.
class SettingData {
public:
    int IPlayerID() const;
};

}  // namespace nv
