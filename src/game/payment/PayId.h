// The gift packs that the Apple store's product list holds besides the jewel packs.
#pragma once

#include <array>

namespace nv::PayId {

inline constexpr std::array m_arrPayIdStr{"gift_super_ol",      "gift_jewel_ol",     "gift_failed_1_ol",
                                          "gift_failed_16_ol",  "gift_failed_31_ol", "gift_cheap_ol",
                                          "gift_Experience_ol", "gift_Tenglong_ol"};

}  // namespace nv::PayId
