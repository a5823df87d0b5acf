#include "game/tutorial/WeXo_LeadTutorial.h"

#include "engine/core/NotYet.h"
#include "game/foundation/Singleton.h"
#include "game/shell/home/ViewTiny_LevelUp.h"

namespace nv {

NV_COMPONENT(WeXo_LeadTutorial);

Ref<WeXo_LeadTutorial> WeXo_LeadTutorial::Instance() {
    NotYet("WeXo_LeadTutorial::Instance");
    return SingleMono<WeXo_LeadTutorial>::Instance();
}

void WeXo_LeadTutorial::PreInit6ji() {
    NotYet("WeXo_LeadTutorial::PreInit6ji");
    ViewTiny_LevelUp::qiangzhiyindao6 = false;
}

void WeXo_LeadTutorial::PreInit6() {
    NotYet("WeXo_LeadTutorial::PreInit6");
}

void WeXo_LeadTutorial::PreInit6jihou() {
    NotYet("WeXo_LeadTutorial::PreInit6jihou");
}

void WeXo_LeadTutorial::WeXo_Original() {
    NotYet("WeXo_LeadTutorial::WeXo_Original");
}

}  // namespace nv
