/*
 * Fills one cell of the drawer from its slot, either as an empty place or with the fish's details.
 * A tap passes the slot back to the drawer, which does the selecting.
 */
#include "game/aquarium/windows/View_InAquaItem.h"

#include <array>

#include "engine/core/Format.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewInner_QiPao.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr std::array kGradeSprites{"D", "C", "B", "A", "S", "SS"};
constexpr int kStars = 5;
constexpr float kTapLockSeconds = 0.5f;

}  // namespace

NV_COMPONENT(View_InAquaItem);

void View_InAquaItem::Init(int slot) {
    m_nID = slot;
    GetNode().SetName(Format("slot{0}", slot));
    const bool filled = slot < ViewedTank::Count();
    NullItem->SetActive(!filled);
    m_button->GetNode().SetActive(filled);
    // Slots from the fish count upwards have no fish to read, so an empty cell must stop here.
    if (!filled) return;

    const FishingAquaFish& fish = *ViewedTank::Fish()[slot];
    AquaWindows::ShowFishName(*nameLabel, fish);
    weightLabel->SetText(LocalizationFish::GetFishWeight(fish.m_fFishWeight, true));
    if (GameData::IsFish(fish.m_strFishID)) m_icon->SetSprite(fish.m_strFishID);
    // Grades start at 1: grade 1 gives "D" and 6 gives "SS". Grade 0 wraps round to a huge
    // unsigned number, so the one comparison below rejects both ends.
    const std::size_t grade = fish.m_iGradeFish - 1;
    if (grade < kGradeSprites.size()) gradeSprite->SetSprite(kGradeSprites[grade]);
    // Despite its name, m_nAquaFishUID is used as the number of stars: 3 lights the first three.
    for (int star = 1; star <= kStars; ++star)
        m_stars->Find(Format("star{0}", star))->SetActive(star <= fish.m_nAquaFishUID);
    maxSprite->SetActive(UserInfo::AquaData().IsMaxFish(ViewedTank::Id(), slot));
    m_button->onClick.Set(this, &View_InAquaItem::ItemClick);
}

void View_InAquaItem::ItemClick() {
    // The drawer counts as shut from the start of its closing slide, so taps on cells still
    // sliding away are ignored, as are taps on the selected one.
    if (selectSp->IsActive() || !ViewInner_InAqua::Instance->IsOpen()) return;
    ViewMask::LockSecond(kTapLockSeconds);
    SingleView<ViewInner_QiPao>::Instance()->ShowIt();
    ViewInner_InAqua::Instance->Select(m_nID);
}

}  // namespace nv
