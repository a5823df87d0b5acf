#pragma once

namespace nv::EquipUtil {

// Turns the equipment's totals into the factors of a fight, in EquipInfo, and sets the gauge to half.
void SetEquipInfo();

}  // namespace nv::EquipUtil
