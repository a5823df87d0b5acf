/*
 * Shows the window of running events: Show plays the opening effect and hands it CreatItemList,
 * which builds a cell for each entry of Commondata_Activitys::NewActivityData or shows a notice
 * when there are none. Close runs the action left by the board and refreshes the house menu after
 * the closing effect is started, while SimpleClose does neither.
 */
#include "game/activities/windows/ViewTiny_Activity.h"

#include "engine/scene/Template.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ActivityItem.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/ActivityItem"}, "a row of the events");

}  // namespace

NV_COMPONENT(ViewTiny_Activity);

void ViewTiny_Activity::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // Kept for InstantiateItem, which places cells by hand and needs the height of a row.
    grid_height = grid->CellSize().y;
    XinChunCommon::InitXinChunActivity();
    // Hidden at the start, since CreatItemList only ever turns the notice on.
    NoActivityLb->SetActive(false);
    CloseBtn->onClick.Set(this, &ViewTiny_Activity::Close);
    LocalizationFish::SetLabel(*NoActivityLb->Find("text"), "暂时没有活动！");
}

void ViewTiny_Activity::Show(bool isopenfromcallboard) {
    isopenfromcallboard_ = isopenfromcallboard;
    ViewMask::Lock(false);
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, &ViewTiny_Activity::CreatItemList), 0.2f);
}

void ViewTiny_Activity::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_Activity::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The action is taken out of the member before it runs, so a second Close, even one made by
    // the action itself, does not run it again.
    if (m_actFromBoardClose) std::exchange(m_actFromBoardClose, nullptr)();
    // The house menu may not exist at that moment, so its instance is tested before the refresh.
    ViewEffectCtrl::Close_TinyA1(this, [] {
        if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->InitActivityNew();
    });
}

void ViewTiny_Activity::SimpleClose() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_Activity::CreatItemList() {
    m_mainScrollView->ResetPosition();
    // Old cells go at once, so that Reposition lays out only those built below.
    grid->GetNode().DestroyChildrenNow();
    if (Commondata_Activitys::NewActivityData.empty()) {
        NoActivityLb->SetActive(true);
        LocalizationFish::SetLabel(*NoActivityLb->Find("text"), "_Activity_NoThing");
        return;
    }
    int index = 0;
    for (const ActivityItemData& entry : Commondata_Activitys::NewActivityData) {
        const Ref<ActivityItem> cell =
            Instantiate<ActivityItem>("UI/Activities/ActivityItem", grid->GetNode());
        cell->GetNode().SetName(std::to_string(index));
        // The same number names the cell and is passed to it, so the increment must stay in this
        // last use.
        cell->Init(entry, index++);
    }
    grid->Reposition();
}

void ViewTiny_Activity::InstantiateItem(bool) {
    const auto& cells = grid->GetNode().Children();
    // The first four cells keep their places. The fifth, index 4, lies one row height below
    // lastanimpos: at a height of 100 it gets y = -425, and the sixth gets -525.
    for (std::size_t i = 4; i < cells.size(); ++i)
        cells[i]->SetLocalPosition({0, lastanimpos - (static_cast<float>(i) - 3) * grid_height, 0});
}

}  // namespace nv
