#include "game/aquarium/windows/Manager_AquaUI.h"

#include "engine/core/NotYet.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

NV_COMPONENT(Manager_AquaUI);

void Manager_AquaUI::OnSceneEscape() {
    NotYet("Manager_AquaUI::OnSceneEscape");
}

void Manager_AquaUI::Exit() {
    NotYet("Manager_AquaUI::Exit");
}

void Manager_AquaUI::OnStart() {
    NotYet("Manager_AquaUI::OnStart");
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
}

}  // namespace nv
