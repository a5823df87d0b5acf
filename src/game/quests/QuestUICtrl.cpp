#include "game/quests/QuestUICtrl.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(QuestUICtrl);

void QuestUICtrl::TryShow() {
    NotYet("QuestUICtrl::TryShow");
}

void QuestUICtrl::SetReEnterScene(bool) {
    NotYet("QuestUICtrl::SetReEnterScene");
}

void QuestUICtrl::ClearCurrOnSceneLoad() {
    NotYet("QuestUICtrl::ClearCurrOnSceneLoad");
}

}  // namespace nv
