#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace nv {

// Keeps a label equal to the player's level.
class View_RoleInfo : public Component {
public:
    static inline Ref<View_RoleInfo> Instance;

    void RefreshRoleInfo();
    static std::string _FormatLvStr(int num);

private:
    void OnCreate() override;
    void _OnChangeLv(int num);

    Slot<Label> m_lblLevel{this, "m_lblLevel"};
};

}  // namespace nv
