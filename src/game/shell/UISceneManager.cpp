/*
 * Passes each call to NotYet under the method's name; after that Instance asks SingleMono for the
 * component and IViewTiny yields null.
 */
#include "game/shell/UISceneManager.h"

#include "engine/core/NotYet.h"
#include "game/foundation/Singleton.h"

namespace nv {

Ref<UISceneManager> UISceneManager::Instance() {
    NotYet("UISceneManager::Instance");
    return SingleMono<UISceneManager>::Instance();
}

Ref<Node> UISceneManager::IViewTiny() {
    NotYet("UISceneManager::IViewTiny");
    return nullptr;
}

void UISceneManager::ChangeScene(SCENEType) {
    NotYet("UISceneManager::ChangeScene");
}

}  // namespace nv
