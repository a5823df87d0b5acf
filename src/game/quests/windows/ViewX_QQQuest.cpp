#include "game/quests/windows/ViewX_QQQuest.h"

#include "engine/core/NotYet.h"

namespace nv {

void ViewX_QQQuest::goto_OpenDaily() {
    NotYet("ViewX_QQQuest::goto_OpenDaily");
}

}  // namespace nv
