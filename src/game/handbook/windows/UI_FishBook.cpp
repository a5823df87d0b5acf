#include "game/handbook/windows/UI_FishBook.h"

#include <algorithm>

#include "engine/core/NotYet.h"
#include "game/player/FishingRecord.h"
#include "game/player/UserInfo.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {

int UI_FishBook::PopBookNew() {
    return static_cast<int>(
        std::ranges::count_if(UserInfo::UserData().m_listRecord, [](const FishingRecord& record) {
            return record.m_strFishID.starts_with("Fish") && !record.m_bRewardDone;
        }));
}

NV_COMPONENT(UI_FishBook);

void UI_FishBook::Show(bool) {
    NotYet("UI_FishBook::Show");
    ViewInner_CommonTop::CancelEntry();
}

void UI_FishBook::Exit() {
    NotYet("UI_FishBook::Exit");
}

void UI_FishBook::_OnBack_Inner() {
    NotYet("UI_FishBook::_OnBack_Inner");
}

}  // namespace nv
