// The floating texts of the friends and the rankings: red for a refusal, green for what went well.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/WexoUtil.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv::FloatingTexts {

inline constexpr Color kRefused = Color::Hex(0xff4a3d);
inline constexpr Color kDone = Color::Hex(0x5ee86a);

// `key` is a text key.
template <class... Args>
void Red(std::string_view key, const Args&... args) {
    WexoUtil::Msg(LocalizationFish::Get(key, args...), kRefused);
}
template <class... Args>
void Green(std::string_view key, const Args&... args) {
    WexoUtil::Msg(LocalizationFish::Get(key, args...), kDone);
}

}  // namespace nv::FloatingTexts
