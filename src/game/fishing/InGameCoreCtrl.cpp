#include "game/fishing/InGameCoreCtrl.h"

#include "engine/core/NotYet.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {

NV_COMPONENT(InGameCoreCtrl);

Ref<InGameCoreCtrl> InGameCoreCtrl::Instance() {
    NotYet("InGameCoreCtrl::Instance");
    return nullptr;
}

void InGameCoreCtrl::PlayEnvirSound() {
    NotYet("InGameCoreCtrl::PlayEnvirSound");
}

void InGameCoreCtrl::OnStart() {
    NotYet("InGameCoreCtrl::OnStart");
    View_Loading::Instance()->ValueTo(1);
    After(1, [] { UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main); });
}

}  // namespace nv
