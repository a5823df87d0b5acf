/*
 * Shows the totals of the worn equipment and keeps them current while the component is enabled.
 * Enabling draws once and subscribes to the equipment event; disabling unsubscribes. Both views
 * share ShowEquipment and differ in the formats they pass.
 */
#include "game/items/windows/ViewInner_UserBaseInfo.h"

#include <cmath>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/items/EquipAbilityInfo.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(ViewInner_UserBaseInfo);
NV_COMPONENT(ViewInner_MainUserBaseInfo);

void ViewInner_UserBaseInfo::OnEnable() {
    UpdateInfo();
    // UpdateInfo is virtual, so the event reaches the derived view's version although the base
    // method is named here.
    EquipInfo::EvtRefreshEquipAttr.Add(this, &ViewInner_UserBaseInfo::UpdateInfo);
}

void ViewInner_UserBaseInfo::OnDisable() {
    EquipInfo::EvtRefreshEquipAttr.Remove(this);
}

void ViewInner_UserBaseInfo::ShowEquipment(std::string_view damageFormat, std::string_view bonusFormat) {
    const EquipAbilityInfo& gear = EquipInfo::GetCurEquip();
    const float line =
        static_cast<float>(gear.m_nLineBaseLen) + GameData::GetLevelBonusLength(UserInfo::UserData().Level());
    // The rod and reel bonus is a fraction, while those of lure and bread are already percentages:
    // 0.05 * 100 + 3 + 2 gives 10.
    const float weight = gear.m_fRodReelWeightAdd * 100 + gear.m_fLureWeightAdd + gear.m_fBreadWeightAdd;
    const float rare = gear.m_fRodReelRareAdd * 100 + gear.m_fLureRareAdd + gear.m_fBreadRare;

    // Rounded up before the cast, so 12.1 shows as 13.
    m_lblDamage->SetText(Format(damageFormat, static_cast<int>(std::ceil(EquipInfo::CurrSelfDamage))));
    // In the unit in which the items and the fight show a line's length.
    m_lblLineLength->SetText(LocalizationFish::GetLengthOfLineDistanceInt(line));
    m_lblWeightAdd->SetText(Format(bonusFormat, weight));
    m_lblRareAdd->SetText(Format(bonusFormat, rare));
}

void ViewInner_MainUserBaseInfo::UpdateInfo() {
    ShowEquipment("{0:n0}", "+{0:0.#}%");
    m_lblBookCompletePercent->SetText(
        Format("{0}/{1}", HandBookInfo::Instance().GetCompleteNum(), HandBookInfo::GetAllCompleteAmount()));
}

}  // namespace nv
