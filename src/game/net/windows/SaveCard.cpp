/*
 * Writes a save's numbers as plain decimals; the header's template picks the fields and calls this
 * overload.
 */
#include "game/net/windows/SaveCard.h"

#include "engine/ui/Label.h"

namespace nv {

NV_COMPONENT(SaveCard);

void SaveCard::Show(int level, int gold, int jewels) {
    m_lblLv->SetText(std::to_string(level));
    m_lblGold->SetText(std::to_string(gold));
    m_lblJewel->SetText(std::to_string(jewels));
}

}  // namespace nv
