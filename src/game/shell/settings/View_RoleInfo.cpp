/*
 * Writes the player's level into a label when created and again on each level change, when it also
 * refreshes the globe if there is one.
 */
#include "game/shell/settings/View_RoleInfo.h"

#include "engine/core/Format.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

NV_COMPONENT(View_RoleInfo);

void View_RoleInfo::OnCreate() {
    Instance = this;
    UserInfo::UserData().OnLevelChange.Add(this, &View_RoleInfo::_OnChangeLv);
    RefreshRoleInfo();
}

void View_RoleInfo::RefreshRoleInfo() {
    m_lblLevel->SetText(_FormatLvStr(UserInfo::UserData().Level()));
}

std::string View_RoleInfo::_FormatLvStr(int num) {
    // A space pads one digit to the length of two: "Lv 7", "Lv12".
    return Format(num < 10 ? "Lv {0}" : "Lv{0}", num);
}

void View_RoleInfo::_OnChangeLv(int num) {
    m_lblLevel->SetText(_FormatLvStr(num));
    if (const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance()) globe->RefreshPlaces();
}

}  // namespace nv
