/*
 * Shows one fraction, from 0 to 1, as both the bar's fill and a percentage, beside a status word
 * and the version.
 */
#include "game/shell/startup/TitleScreen.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

void TitleScreen::SetPercent(float f) {
    m_sprProgressFore->SetValue(f);
    // Cut, not rounded: 0.999 shows 99%, so 100% appears only once f reaches 1.
    m_lblProgress->SetText(Format("{0}%", TruncToInt(f * 100)));
}

void TitleScreen::ShowProgress(float f) {
    SetPercent(f);
    m_lblDesc->SetText(LocalizationFish::GetLoadingWord(f >= 1));
}

void TitleScreen::ShowVersion(std::string_view innerVersion) {
    m_lblVersion->SetText(Format("{0}: {1}{2}", LocalizationFish::GetVersionWord(false),
                                 BuildManager::GetVersion(), innerVersion));
}

}  // namespace nv
