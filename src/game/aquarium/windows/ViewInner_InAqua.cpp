/*
 * Rebuilds the drawer's cells for the tank being viewed and slides the drawer between three
 * resting places: open, shut and aside. Every slide goes through SetOpen, which changes the open
 * flag at once but swaps the two handle buttons only when the slide ends. Select sets the
 * information bar, the close-up and the check mark together, and ClearSelection undoes them. Cells
 * know their fish only by slot, so UpdateItem has to run after the tank's fish change.
 */
#include "game/aquarium/windows/ViewInner_InAqua.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/AquaFishInfoCamera.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InformaBar.h"
#include "game/aquarium/windows/ViewInner_QiPao.h"
#include "game/aquarium/windows/ViewTiny_BuyAqua.h"
#include "game/aquarium/windows/View_InAquaItem.h"
#include "game/shell/framework/SingleView.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/FishCell"}, "a fish's cell of a tank");

constexpr float kOpenX = -248;
constexpr float kAsideX = 50;
constexpr float kMoveSeconds = 0.3f;
constexpr int kNoSlot = -1;

}  // namespace

NV_COMPONENT(ViewInner_InAqua);

void ViewInner_InAqua::OnCreate() {
    IViewInner::OnCreate();
    Instance = this;
    openButton->onClick.Set(this, &ViewInner_InAqua::OpenButtonClick);
    closeButton->onClick.Set(this, [this] {
        SingleView<ViewInner_QiPao>::Instance()->ShowIt();
        CloseButtonClick();
    });
    m_btnExpand->onClick.Set(this, [] {
        AquaWindows::ReportTank(ViewedTank::Id(), "扩充");
        ViewTiny_BuyAqua::Offer(ViewedTank::Id());
    });
}

void ViewInner_InAqua::UpdateItem() {
    ClearSelection();
    m_lblCount->SetText(TankId::Occupancy(ViewedTank::Id()));
    m_btnExpand->GetNode().SetActive(TankId::CanExpand(ViewedTank::Id()));

    m_Grid->GetNode().DestroyChildrenNow();
    // The larger number wins, so no fish is left without a cell: a size of 10 gives 10 cells, but
    // 12 fish in it give 12.
    const int cells = std::max(UserAquaData::GetAquaMaxSize(ViewedTank::Id()), ViewedTank::Count());
    for (int slot = 0; slot < cells; ++slot) {
        Instantiate<View_InAquaItem>("UI/Aquarium/FishCell", m_Grid->GetNode())->Init(slot);
    }
    m_Grid->Reposition();
}

void ViewInner_InAqua::OpenButtonClick() {
    Data_AquaCur::m_bShowArrow = false;
    ViewInner_Aquarium::Instance->ScaningOtherItemsBtn();
    scrollView->ResetPosition();
    SetOpen(true, kOpenX, kMoveSeconds);
    viewInner_Btn->Show();
}

void ViewInner_InAqua::CloseButtonClick() {
    SetOpen(false, 0, kMoveSeconds);
}

void ViewInner_InAqua::FullScreenOut() {
    SetOpen(false, kAsideX, ViewInner_Aquarium::kSlideSeconds);
}

void ViewInner_InAqua::SetOpen(bool open, float x, float seconds) {
    m_open = open;
    if (!open) ClearSelection();
    // Reads m_open when the slide ends, so a drawer reversed on the way shows the button that fits
    // its latest state.
    TweenX(GetNode(), x, seconds).OnComplete(Bind(this, [this] {
        openButton->GetNode().SetActive(!m_open);
        closeButton->GetNode().SetActive(m_open);
    }));
}

// The slot must hold a fish, as both the bar and the close-up look one up.
void ViewInner_InAqua::Select(int slot) {
    Data_AquaCur::m_nCurSel = slot;
    SingleView<ViewInner_InformaBar>::Instance()->Show(slot);
    AquaFishInfoCamera::Instance->ShowFishInfo(*ViewedTank::Fish().at(slot));
    EnableItemCheck(slot);
}

void ViewInner_InAqua::ReturnTo(int slot) {
    OpenButtonClick();
    Select(slot);
}

void ViewInner_InAqua::ClearSelection() {
    // The bar reads its slot again on each update, so it has to go at once, before a changed tank
    // leaves that slot empty or with another fish.
    if (const auto bar = SingleView<ViewInner_InformaBar>::Existing()) bar->GetNode().DestroyNow();
    if (AquaFishInfoCamera::Instance) AquaFishInfoCamera::Instance->HideFishInfo();
    EnableItemCheck(kNoSlot);
}

void ViewInner_InAqua::EnableItemCheck(int slot) {
    // A cell's sibling index equals its slot because UpdateItem removes the old cells at once and
    // adds the new ones in order. kNoSlot matches no index and so unchecks them all.
    for (const Ref<Node>& cell : m_Grid->GetNode().Children()) {
        cell->GetComponent<View_InAquaItem>()->IsChecked(cell->SiblingIndex() == slot);
    }
}

}  // namespace nv
