#include "game/shell/startup/UISceneManager.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(UISceneManager);

void UISceneManager::ChangeScene(SCENEType) {
    NotYet("UISceneManager::ChangeScene");
}

}  // namespace nv
