/*
 * Fills one gear place in layers: the slot is blanked, the table row for the last equipped ID
 * gives icon, star and node name, and the owned item found by UID gives upgrade, count and
 * warning. The two lookups are independent, so a lure that has run out can keep its icon while its
 * count reads "x0". Rods and reels end in ShowWear, lines and lures in ShowSupply.
 */
#include "game/items/windows/EquipItem.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(EquipItem);

void EquipItem::SetEquipIt(const std::string& iconName, int star) {
    if (!iconName.empty()) return ShowIcon(iconName, star, PropCommon::HavePropLure(iconName));
    SetDurationText({});
    SetUpgradeText({});
}

void EquipItem::SetUpgradeText(std::string value) {
    m_upgrade->SetText(std::move(value));
}

void EquipItem::SetDurationText(std::string value) {
    m_duration->SetText(std::move(value));
}

void EquipItem::ShowEquipped(PropType place) {
    const SaveData_EquipOnEquip& equipped = UserInfo::UserData().m_EquipOnEquip;
    const auto showRow = [this](const auto* row) {
        if (!row) return;
        SetEquipIt(row->m_strIcon, row->m_nStar);
        GetNode().SetName(row->m_strID);
    };
    const auto showGear = [&](const auto* row, const std::string& starterIcon, int64_t uid) {
        m_nPropUID = uid;
        // The starter's icon goes in first and is replaced only if the row exists, so an unknown
        // ID still leaves a picture.
        SetEquipIt(starterIcon, 1);
        showRow(row);
        if (row) ShowWear(row->m_bRepairable, row->m_nMaxNaiJiu);
    };
    const auto showSupply = [&](const auto* row, int64_t uid) {
        // Set before ShowSupply, which finds the item by this UID.
        m_nPropUID = uid;
        showRow(row);
        ShowSupply();
    };

    // Clears what the last item left, because the early returns further down write nothing.
    SetEquipIt({}, 1);
    SetWarning(false);
    switch (place) {
        case PropType::PT_Rod:
            return showGear(PropCommon::GetPropRod(equipped.m_strLastRodID), "Rod_0001_01",
                            equipped.m_nRodUID);
        case PropType::PT_Reel:
            return showGear(PropCommon::GetPropReel(equipped.m_strLastReelID), "Sr_0001_01",
                            equipped.m_nReelUID);
        case PropType::PT_Line:
            return showSupply(PropCommon::GetPropLine(equipped.m_strLastLineID), equipped.m_nLineUID);
        default: return showSupply(PropCommon::GetPropLure(equipped.m_strLastBaitID), equipped.m_nBaitUID);
    }
}

void EquipItem::ShowWear(bool repairable, int fullDurability) {
    const GeneralProp* item = UserInfo::Instance().GetProp(m_nPropUID);
    if (!item) return;
    if (item->m_nUpgrade > 0) SetUpgradeText(Format("+{0}", item->m_nUpgrade));
    if (!PropCommon::IsXiaoHaoPin(item->m_strPropID)) return;
    SetWarning(item->m_nCount < 1);
    // With 12 left of 40, a repairable item reads "12/40" and any other reads "12".
    SetDurationText(Format(repairable ? "{0}/{1}" : "{0}", item->m_nCount, fullDurability));
}

void EquipItem::ShowSupply() {
    const GeneralProp* item = UserInfo::Instance().GetProp(m_nPropUID);
    if (item && !PropCommon::IsXiaoHaoPin(item->m_strPropID)) return;
    // A missing item counts as 0, which gives "x0" and the warning.
    const int count = item ? item->m_nCount : 0;
    SetWarning(count < 1);
    SetDurationText(Format("x{0}", count));
}

}  // namespace nv
