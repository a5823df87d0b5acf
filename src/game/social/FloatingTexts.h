// The floating texts of the friends and the rankings: red for a refusal, green for what went well.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/WexoUtil.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv::FloatingTexts {

inline constexpr Color kRefused = Color::Hex(0xff4a3d);
inline constexpr Color kDone = Color::Hex(0x5ee86a);
inline constexpr int kFontSize = 30;  // a message of a line fits the narrower screens

// `key` is a text key.
template <class... Args>
void Red(std::string_view key, const Args&... args) {
    WexoUtil::Msg(LocalizationFish::Get(key, args...), kRefused, nullptr, {}, kFontSize);
}
template <class... Args>
void Green(std::string_view key, const Args&... args) {
    WexoUtil::Msg(LocalizationFish::Get(key, args...), kDone, nullptr, {}, kFontSize);
}

}  // namespace nv::FloatingTexts
