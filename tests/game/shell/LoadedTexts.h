#pragma once

#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/resources/OtherBundle.h"

namespace nv {

// Chooses a language and loads the shipped texts, as start-up does.
inline void LoadShippedTexts(Language language) {
    if (!Lang::Instance()) Node::Create("Lang")->AddComponent<Lang>();
    Lang::SetLan(language);
    OtherBundle::TryFontData(LocalizationFish::LoadFont);
}

}  // namespace nv
