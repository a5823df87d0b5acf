/*
 * Lists a tank's places as rows, the fish first and the empty places after them. Init rebuilds the
 * rows, and a click travels from a row's button through its m_ItemClickCall to the list's
 * m_itemClickCall, with the slot as its argument. The number of rows comes from the id given to
 * Init but the fish from ViewedTank, so both must mean the same tank.
 */
#include "game/aquarium/widgets/UI_InAquarium.h"

#include <array>
#include <cstddef>

#include "engine/core/Format.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/widgets/View_AquaCommon.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/InAquarium/UI_InAquariumItem"}, "a fish's row in a tank");

constexpr std::array kGrades{"D", "C", "B", "A", "S", "SS", "SSS"};
constexpr int kStars = 5;
// Grades count from 1, so D is 1 and A is 4.
constexpr int kFirstGoldGrade = 4;  // from A on, the badge is gold

}  // namespace

NV_COMPONENT(UI_InAquariumItem);
NV_COMPONENT(UI_InAquarium);

// ---- A place

void UI_InAquariumItem::OnCreate() {
    m_nullItem->Find<Label>("Label")->SetKey("*EmptySlot");
    m_button->onClick.Set(this, [this] {
        // Looked up at the click, so the list can set it after the row is created.
        if (m_ItemClickCall) m_ItemClickCall(m_nID);
    });
}

void UI_InAquariumItem::Init(int slot) {
    m_nID = slot;
    const bool filled = slot < ViewedTank::Count();
    m_item->SetActive(filled);
    m_nullItem->SetActive(!filled);
    // An empty place has no record to read, so nothing below may run for it.
    if (!filled) return;

    const FishingAquaFish& fish = *ViewedTank::Fish()[slot];
    m_name->SetKey(fish.m_strFishID);
    m_length->SetText(LocalizationFish::GetFishWeight(fish.m_fFishWeight, true));
    // A value of 3 lights the first three stars.
    for (int star = 1; star <= kStars; ++star)
        m_item->FindDescendant(Format("Star{0}", star))->SetActive(fish.m_nAquaFishUID >= star);
    // Lights the one letter whose position, counted from 1, is the grade; a grade outside 1 to 7
    // lights none.
    for (std::size_t grade = 0; grade < kGrades.size(); ++grade)
        m_item->FindDescendant(Format("Grade{0}", kGrades[grade]))
            ->SetActive(static_cast<int>(grade) + 1 == fish.m_iGradeFish);
    m_item->FindDescendant("GradeIconBk_King")->SetActive(fish.m_iGradeFish >= kFirstGoldGrade);
    m_item->FindDescendant("GradeIconBk_Silver")->SetActive(fish.m_iGradeFish < kFirstGoldGrade);
    m_bGrown = UserInfo::AquaData().IsMaxFish(ViewedTank::Id(), slot);
    // Has to follow m_bGrown, which decides whether the max mark shows.
    EnableChecked(false);
}

void UI_InAquariumItem::EnableChecked(bool bCheck) {
    m_selected->SetActive(bCheck);
    // The max mark gives way while the row is selected.
    m_max->SetActive(m_bGrown && !bCheck);
}

// ---- The list

void UI_InAquarium::Init(const std::string& strAquaID) {
    m_strAquaID = strAquaID;
    AddItemList();
    const Ref<View_AquaCommon> summary =
        GetNode().FindDescendant("View_AquaCommon")->GetComponent<View_AquaCommon>();
    summary->Init(ViewedTank::Id());
    summary->ShowIcon(false);
}

void UI_InAquarium::AddItemList() {
    // The old rows go at once, so that Reposition lays out only the new ones.
    m_grid->GetNode().DestroyChildrenNow();
    const int places = UserAquaData::GetAquaMaxSize(m_strAquaID);
    for (int slot = 0; slot < places; ++slot) {
        const Ref<UI_InAquariumItem> cell =
            Instantiate<UI_InAquariumItem>("UI/Aquarium/InAquarium/UI_InAquariumItem", m_grid->GetNode());
        cell->Init(slot);
        cell->m_ItemClickCall = Bind(this, [this](int place) {
            // The row counts as chosen only if the owner's handler accepts the place by returning
            // true.
            if (m_itemClickCall && m_itemClickCall(place)) EnableItemCheck(place);
        });
    }
    m_grid->Reposition();
}

void UI_InAquarium::Show() {
    In();
    StartRoutine(ResetScroll());
}

Routine UI_InAquarium::ResetScroll() {
    m_scroll->ResetPosition();
    // The second reset, a frame later, acts on the layout as it is by then.
    co_await NextFrame();
    m_scroll->ResetPosition();
}

void UI_InAquarium::SetCloseBtnCall(Callback<bool> callback) {
    // The marks work as a switch: pressing the one that is showing swaps them and reports the new
    // value, so the true mark reports false.
    m_trueMark->onClick.Set(this, [this, callback] {
        ShowCloseBtn(false);
        if (callback) callback(false);
    });
    m_falseMark->onClick.Set(this, [this, callback] {
        ShowCloseBtn(true);
        if (callback) callback(true);
    });
}

void UI_InAquarium::ShowCloseBtn(bool bShow) {
    // One mark shows at a time. Calling this directly changes the marks without telling the
    // callback.
    m_true->SetActive(bShow);
    m_false->SetActive(!bShow);
}

void UI_InAquarium::EnableItemCheck(int /*nCurSel*/) {}

Vec2 UI_InAquarium::GetSize() const {
    return m_bgCollider->Size();
}

Vec2 UI_InAquarium::GetPos() const {
    return Vec2(m_bgCollider->GetNode().Position());
}

}  // namespace nv
