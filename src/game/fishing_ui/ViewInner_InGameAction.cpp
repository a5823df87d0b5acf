#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewInner_InGameAction);

void ViewInner_InGameAction::Exit() {
NotYet("ViewInner_InGameAction::Exit");
}

void ViewInner_InGameAction::DailyVitRewardBtnAppearOrNot() {
NotYet("ViewInner_InGameAction::DailyVitRewardBtnAppearOrNot");
}

}  // namespace nv
