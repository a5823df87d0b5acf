#pragma once

#include "game/shell/Lang.h"
#include "game/shell/LocalizationFish.h"
#include "game/shell/OtherBundle.h"

namespace nv {

// Chooses a language and loads the shipped texts, as start-up does.
inline void LoadShippedTexts(Language language) {
    if (!Lang::Instance()) Node::Create("Lang")->AddComponent<Lang>();
    Lang::SetLan(language);
    OtherBundle::TryFontData(LocalizationFish::LoadFont);
}

}  // namespace nv
