/*
 * Ties the core's Enter and Exit to the life of the scene, and runs either the core or the session
 * in a frame, not both.
 */
#include "game/fishing/SceneCtrl_InGame.h"

#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"

namespace nv {

NV_COMPONENT(SceneCtrl_InGame);

void SceneCtrl_InGame::OnStart() {
    m_hasEntered = true;
    InGameCoreCtrl::Instance().Enter();
}

void SceneCtrl_InGame::OnUpdate() {
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    if (core.m_bLoadingEnd) {
        InGameStateCtrl::Instance().Update();
    } else {
        core.Update();
    }
}

void SceneCtrl_InGame::OnDestroy() {
    // A scene destroyed before OnStart has not entered the core, so it must not exit it.
    if (m_hasEntered) InGameCoreCtrl::Instance().Exit();
}

}  // namespace nv
