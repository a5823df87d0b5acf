#pragma once

#include <string_view>

namespace nv {

enum class BuyType { Energy, Gold, Jewel };

// Opens the windows that sell energy, gold and jewels.
class UIBuyManager {
public:
    static void ShowChargeUI(BuyType eType, std::string_view strEventParam = {});
};

}  // namespace nv
