/*
 * Fills the labels from the fish in one slot and keeps that slot for the two buttons.
 */
#include "game/aquarium/widgets/View_FishInfor.h"

#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/ViewedTank.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(View_FishInfor);

void View_FishInfor::Init(int slot, bool bCash, int nCurMoney) {
    m_nIndex = slot;
    // The slot has to hold a fish, as the entry is dereferenced right here.
    const FishingAquaFish& fish = *ViewedTank::Fish().at(slot);
    m_date->SetText(WexoUtil::SafeDate8Seprate(WexoUtil::SafeDateParse(fish.m_strFishMoveDate)));
    m_place->SetKey(fish.m_strWordMapID + "_Name");
    m_gain->SetText(
        LocalizationFish::Get("_GrowGlodFishValue", fish.m_iGoldFishNeedGrow, fish.m_iTimeFishNeedGrow));
    UpdateIt(bCash, nCurMoney);
}

void View_FishInfor::SetBtnClickCall(Callback<int> MoveCall, Callback<int> SaleCall) {
    // The handlers capture the view and not the slot, so after another Init they pass on the new
    // slot.
    TabPosBtn->onClick.Set(this, [this, MoveCall] { MoveCall(m_nIndex); });
    SaleBtn->onClick.Set(this, [this, SaleCall] { SaleCall(m_nIndex); });
}

}  // namespace nv
