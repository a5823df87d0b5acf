/*
 * Fills the gear and drink slots from the save and turns a tap on one of them into a single event
 * that carries that slot's entry. A widget is tied to its place by its index alone: the same index
 * picks the equipment place to show and the entry to report, so the tables below must keep the
 * order of the slots.
 */
#include "game/items/windows/BagSideBar.h"

#include <array>

#include "game/fishing_ui/InGameActionEntry.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/windows/DrugItem.h"
#include "game/items/windows/EquipItem.h"
#include "game/player/UserInfo.h"

namespace nv {

namespace {

using enum InGameActionEntry;

constexpr std::array kEquipPlaces{PropType::PT_Rod, PropType::PT_Reel, PropType::PT_Line, PropType::PT_Lure};
constexpr std::array kEquipEntries{OpenByRod, OpenReel, OpenByLine, OpenByLure};
constexpr std::array kSodaEntries{OpenBySoda1, OpenBySoda2, OpenBySoda3};

}  // namespace

NV_COMPONENT(BagSideBar);

void BagSideBar::OnCreate() {
    const auto report = [this](InGameActionEntry entry) {
        return Bind(this, [this, entry] { onTap(entry); });
    };
    for (int i = 0; i < m_equipArr.Count(); ++i) m_equipArr[i]->m_callBack = report(kEquipEntries.at(i));
    for (int i = 0; i < m_sodaArr.Count(); ++i) m_sodaArr[i]->m_callBack = report(kSodaEntries.at(i));
}

void BagSideBar::UpdateEquipItem() {
    UserInfo& user = UserInfo::Instance();
    for (int i = 0; i < m_equipArr.Count(); ++i) m_equipArr[i]->ShowEquipped(kEquipPlaces.at(i));
    // Drink places count from 1 in the save but from 0 in the slot array: place 3 fills
    // m_sodaArr[2].
    for (int place = 1; place <= m_sodaArr.Count(); ++place) {
        m_sodaArr[place - 1]->ShowDrink(user.GetEquipSodaID(place), user.GetEquipSodaCount(place));
    }
}

}  // namespace nv
